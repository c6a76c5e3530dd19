// The supply crate and the weight, and the resource crates: credit on delivery and the found table, the
// room-start removal of found crates, wall hits of a carried, moving crate until it breaks, and the
// platform statistics every crate that ends updates.
#include "tests/game/cargo/CargoFixture.h"

using namespace kit;

TEST_F(CargoTest, ASupplyCrateLeavesTheCollectListOnlyWhenItIsAnObjective)
{
    PhysicsWorld();
    Value objective, plain, other;
    double size = 0, otherAt = -1;
    int step = 0;
    OnCreate([&] {
        Stands();
        objective = instance_create(200, 200, obj_Supply_Crate);
        plain = instance_create(300, 200, obj_Supply_Crate);
        other = instance_create(400, 200, obj_Supply_Crate);
        of(objective)[am_objective] = 1;
        Value list = of(obj_Objective_Controller)[objective_collect];
        ds_list_add(list, other);
        ds_list_add(list, objective);
    });
    OnStep([&] {
        ++step;
        if (step == 2) {
            WITH(objective) { instance_destroy(); }
            WITH(plain) { instance_destroy(); }
        }
        if (step == 3) {
            Value list = of(obj_Objective_Controller)[objective_collect];
            size = ds_list_size(list).Real();
            otherAt = ds_list_find_index(list, other).Real();
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(otherAt, 0);
}

// The chain comes down over a weight, but the hook never takes it.
TEST_F(CargoTest, TheChainComesDownOverAWeightButTheHookNeverTakesIt)
{
    PhysicsWorld();
    double target = 0, carrying = 1, hooks = 0, weightX = 0;
    int step = 0;
    Value weight;
    OnCreate([&] {
        Stands();
        weight = instance_create(400, 321, obj_Weight);
        instance_create(400, 300, obj_HookStart);
    });
    OnStep([&] {
        if (++step != 10) return;
        target = Real(global.hook_target), carrying = Real(global.player_carrying), hooks = Count(obj_Hook);
        weightX = Real(of(weight)[x]);
    });
    RunCatalogue(11);
    EXPECT_EQ(target, 1);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(carrying, 0);
    EXPECT_NEAR(weightX, 400, 0.5);
}

// The achievement monitor's own statistics, which it adds at every room end while the platform is on.
static bool MonitorStatistic(const std::string& name)
{
    return name == "pod_killed" || name == "bullets_fired_num" || name == "player_death_num";
}

// Delivered on a base: silver 2, gold and red 10 to the campaign's points and the crate recorded as
// found; with the statistics on, red counts as a silver crate.
TEST_F(CargoTest, ADeliveredResourceCrateCreditsItsPointsAndIsRecordedFound)
{
    struct Case {
        int object;
        double points;
        const char* statistic;
    } cases[] = {{obj_Resource_Crate_Silver, 2, "silver_crates_collected"},
                 {obj_Resource_Crate_Gold, 10, "gold_crates_collected"},
                 {obj_Resource_Crate_Red, 10, "silver_crates_collected"}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        SpyOn("steam_set_stat_int");
        double points = 0, found = 0, crates = 1;
        int step = 0;
        OnCreate([&] {
            Stands();
            global.STEAM_ON = 1;
            instance_create(400, 400, obj_Base);
            Value crate = instance_create(407, 392, c.object);
            of(crate)[crate_num] = 12;
        });
        OnStep([&] {
            if (++step != 3) return;
            points = Real(of(obj_ControlPanel)[resource_points]);
            found = Real(of(obj_ControlPanel)[resource_found][12]);
            crates = Count(obj_Resource_Crate_Silver);
        });
        RunCatalogue(4);
        EXPECT_EQ(points, c.points) << c.object;
        EXPECT_EQ(found, 1);
        EXPECT_EQ(crates, 0);
        std::vector<std::string> stats;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == "steam_set_stat_int" && !MonitorStatistic(call.args[0])) stats.push_back(call.args[0]);
        EXPECT_EQ(stats, (std::vector<std::string>{c.statistic, "total_crates"}));
    }
}

// At room start a found crate is gone without credit (still counted in the statistics); one that comes
// back every visit stays.
TEST_F(CargoTest, AFoundUniqueCrateIsGoneAtRoomStartWithoutCredit)
{
    struct Case {
        double unique;
        bool removed;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        SpyOn("steam_set_stat_int");
        double points = -1, crates = 0;
        int step = 0;
        OnCreate([&] {
            Stands();
            global.STEAM_ON = 1;
            of(obj_ControlPanel)[resource_found][1000] = 1;
            Value crate = instance_create(300, 300, obj_Resource_Crate_Gold); // numbered 1000: never set
            of(crate)[UNIQUE] = c.unique;
        });
        OnStep([&] {
            if (++step != 2) return;
            points = Real(of(obj_ControlPanel)[resource_points]);
            crates = Count(obj_Resource_Crate_Gold);
        });
        RunCatalogue(3);
        EXPECT_EQ(crates, c.removed ? 0 : 1) << c.unique;
        EXPECT_EQ(points, 0);
        size_t stats = 0;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == "steam_set_stat_int" && !MonitorStatistic(call.args[0])) ++stats;
        EXPECT_EQ(stats, c.removed ? 2u : 0u);
    }
}

// Begin Step: carried while the hook overlaps, vulnerable once moving more than 10 pixels from where it
// rested; each damaging wall contact while both costs 1 and tints it red, and 64 break it in a burst
// of shrapnel with no credit.
TEST_F(CargoTest, ACarriedMovingCrateLosesHealthOnDamagingWallsAndBreaksAfter64Hits)
{
    PhysicsWorld();
    SpyOn("part_emitter_burst");
    Value crate;
    std::vector<double> carried, vulnerable;
    double healthAfterIdle = 0, tint = 0, points = -1, goneAt = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        crate = instance_create(300, 300, obj_Resource_Crate_Silver);
    });
    OnStep([&] {
        ++step;
        if (!instance_exists(crate)) {
            if (!goneAt) goneAt = step, points = Real(of(obj_ControlPanel)[resource_points]);
            return;
        }
        if (step == 2) {
            // resting and not carried: a contact costs nothing
            WITH(crate) { event_perform(ev_collision, obj_Blockout_Col_Parent); }
            healthAfterIdle = Real(of(crate)[my_health]);
        }
        if (step == 3) instance_create(300, 300, obj_Hook);
        if (step >= 4 && step <= 8) of(crate)[phy_position_x] = 300 + (step - 3) * 4; // 4 px a step
        carried.push_back(Real(of(crate)[CARRIED]));
        vulnerable.push_back(Real(of(crate)[VULVERABLE]));
        if (step >= 10) {
            of(crate)[CARRIED] = 1;
            of(crate)[VULVERABLE] = 1;
            WITH(crate) { event_perform(ev_collision, obj_Blockout_Col_Parent); }
            if (step == 10) tint = Real(of(crate)[image_blend]);
        }
    });
    RunCatalogue(80);
    EXPECT_EQ(healthAfterIdle, 64);
    EXPECT_EQ(carried[2], 0); // step 3: the hook made after this Begin Step
    EXPECT_EQ(carried[3], 1);
    EXPECT_EQ(vulnerable[5], 0); // 8 px from its rest
    EXPECT_EQ(vulnerable[6], 1); // 12 px
    EXPECT_EQ(tint, 255);
    EXPECT_EQ(goneAt, 10 + 64); // the 64th hit in step 73, its End Step breaks it
    EXPECT_EQ(points, 0);
    size_t bursts = 0;
    for (const harness::SpiedCall& call : SpiedCalls())
        if (call.name == "part_emitter_burst" && call.args[3] == "9") ++bursts;
    EXPECT_EQ(bursts, 1u);
    EXPECT_TRUE(Printed(console, "Crate Impact"));
}
