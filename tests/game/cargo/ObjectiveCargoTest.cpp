// The objective cargo: pick-up and release with the arrow list, the pointer and the trigger signals; wall
// damage and leaks; the power unit into a node; the fuels into a reactor, lost or taken; the memory
// chip's bases; and freed queue indices handed out again lowest first.
#include "tests/game/cargo/CargoFixture.h"

using namespace kit;

TEST_F(CargoTest, AFreedQueueIndexIsHandedOutAgainLowestFirst)
{
    double a = 0, b = 0, c = 0, again = 0, next = 0;
    OnCreate([&] {
        Stands();
        a = ds_queue_create().Real();
        b = ds_queue_create().Real();
        c = ds_queue_create().Real();
        ds_queue_destroy(c);
        ds_queue_destroy(a);
        again = ds_queue_create().Real();
        next = ds_queue_create().Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(again, a);
    EXPECT_EQ(next, c);
    EXPECT_LT(a, b);
}

// Hooked: off the arrow list and alarm 10 to each target (an instance and an object's instances) at the
// end of that step, the pointer on the destination from the next; let go: back on the list, alarm 9 to
// the targets and the pointer on the cargo. Hooked again: the same, and no second radio line.
TEST_F(CargoTest, PickingUpAndLettingGoSignalsTheTargetsAndSteersThePointer)
{
    PhysicsWorld();
    Value unit, zone, spawn, destination, hook;
    struct Seen {
        double arrows, zoneOn, spawnPoint, primary, carried, active;
    };
    std::vector<Seen> seen;
    int step = 0;
    OnCreate([&] {
        Stands();
        zone = instance_create(900, 100, obj_Object_Drop);
        spawn = instance_create(900, 200, obj_Spawn);
        of(obj_Objective_Controller)[spawn_Point] = noone;
        destination = instance_create(900, 300, obj_Object_Drop);
        unit = instance_create(300, 300, obj_Power_Unit);
        of(unit)[AM_OBJ] = 1;
        of(unit)[primary_target] = destination;
        ds_queue_enqueue(of(unit)[target], zone);
        ds_queue_enqueue(of(unit)[target], obj_Spawn);
        ds_list_add(of(obj_Objective_Controller)[objective_arrow_list], unit);
        global.primary_objective = unit;
    });
    OnStep([&] {
        ++step;
        if (step == 2) hook = instance_create(300, 300, obj_Hook);
        if (step == 6) WITH(hook) { instance_destroy(); }
        seen.push_back({double(OnArrows(unit)), Real(of(zone)[AM_OBJ]),
                        Real(of(obj_Objective_Controller)[spawn_Point]), Real(global.primary_objective),
                        Real(of(unit)[CARRIED]), Real(of(unit)[ACTIVE])});
    });
    RunCatalogue(9);
    // step 3: the first Begin Step with the hook: carried, active, not yet steering
    EXPECT_EQ(seen[1].arrows, 1);
    EXPECT_EQ(seen[2].carried, 1);
    EXPECT_EQ(seen[2].active, 1);
    EXPECT_EQ(seen[2].primary, Real(unit));
    EXPECT_EQ(seen[3].arrows, 0);  // left at the end of step 3
    EXPECT_EQ(seen[3].zoneOn, 1);  // alarm 10, run in step 4
    EXPECT_EQ(seen[3].spawnPoint, Real(spawn));
    EXPECT_EQ(seen[3].primary, Real(destination));
    EXPECT_EQ(seen[6].carried, 0); // the hook gone in step 6: step 7's Begin Step
    EXPECT_EQ(seen[6].primary, Real(unit));
    EXPECT_EQ(seen[7].arrows, 1);
    EXPECT_EQ(seen[7].zoneOn, 0);  // alarm 9
}

// Wall hits while carried and vulnerable: 1 health each, leaks by the table, the unit held at 0 with 5
// leaks; a uranium is lost at 0 with 9 debris particles; a cog goes below 0 and stays.
TEST_F(CargoTest, WallHitsOpenLeaksUntilThePowerUnitStopsAtZeroAndTheUraniumIsLost)
{
    struct Case {
        int object;
        int hits;
        double health;
        bool lost;
        std::vector<std::pair<int, double>> leaksAfter; // hits, leaks
    } cases[] = {
        {obj_Power_Unit, 45, 0, false, {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {33, 5}}},
        {obj_Uranium, 48, 0, true, {{8, 0}, {9, 1}, {19, 2}, {38, 3}, {39, 4}}},
        {obj_Cog, 55, -7, false, {{8, 0}, {9, 1}}},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        SpyOn("part_emitter_burst");
        Value cargo;
        std::vector<double> leaks;
        double health = 99, idleBlend = 0, hitBlend = 0;
        int step = 0, hits = 0;
        OnCreate([&] {
            Stands();
            cargo = instance_create(300, 300, c.object);
        });
        OnStep([&] {
            ++step;
            if (!instance_exists(cargo)) return;
            if (step == 2) {
                of(cargo)[image_blend] = 0;
                WITH(cargo) { event_perform(ev_collision, obj_Blockout_Col_Parent); } // not carried
                idleBlend = Real(of(cargo)[image_blend]);
            }
            if (step >= 3 && hits < c.hits) {
                leaks.push_back(Real(of(cargo)[num_leak]));
                of(cargo)[CARRIED] = 1;
                of(cargo)[VULVERABLE] = 1;
                WITH(cargo) { event_perform(ev_collision, obj_Blockout_Col_Parent); }
                ++hits;
                if (hits == 1) hitBlend = Real(of(cargo)[image_blend]);
                health = Real(of(cargo)[my_health]);
            }
        });
        RunCatalogue(c.hits + 6);
        EXPECT_EQ(health, c.health) << c.object;
        EXPECT_EQ(idleBlend, 16777215);
        EXPECT_EQ(hitBlend, c.object == obj_Power_Unit ? 255 : 32768);
        for (auto [after, want] : c.leaksAfter)
            if (size_t(after) < leaks.size()) {
                EXPECT_EQ(leaks[size_t(after)], want) << c.object << " after " << after;
            }
        size_t debris = 0;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == "part_emitter_burst" && call.args[3] == "9") ++debris;
        EXPECT_EQ(debris, c.lost ? 1u : 0u) << c.object;
    }
}

// A power unit into a node without power: the node is powered, its light gone, its alarms set; a
// powered node refuses; a base never takes a power unit.
TEST_F(CargoTest, APowerUnitPlugsIntoAnUnpoweredNodeOnly)
{
    struct Case {
        int into;
        double hasPower;
        bool taken;
    } cases[] = {{obj_Power, 0, true}, {obj_Power, 1, false}, {obj_Base, 0, false}};
    // The node without its events (its own light, alarms and looks), so that what the unit does stands.
    StandIn(obj_Power, {});
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value node, unit, blink;
        double units = 1, powered = 0, lightOn = 1, blinks = 1, nine = -1, zero = -1, detach = 0, onList = 1;
        int step = 0;
        OnCreate([&] {
            Stands();
            node = instance_create(400, 400, c.into);
            if (c.into == obj_Power) {
                blink = instance_create(400, 380, obj_Blink_Red);
                of(node)[HAS_POWER] = c.hasPower;
                of(node)[LIGHT_ON] = 1;
                of(node)[light] = blink;
                of(node)[parent] = noone;
                ds_list_add(of(obj_Objective_Controller)[objective_monitor_list], node);
            }
            unit = instance_create(405, c.into == obj_Power ? 385 : 375, obj_Power_Unit);
        });
        OnStep([&] {
            if (++step != 3) return;
            units = Count(obj_Power_Unit), detach = Real(global.player_detach);
            if (c.into == obj_Power) {
                powered = Real(of(node)[HAS_POWER]), lightOn = Real(of(node)[LIGHT_ON]);
                blinks = Count(obj_Blink_Red);
                nine = Real(of(node)[kit::vars::alarm][9]), zero = Real(of(node)[kit::vars::alarm][0]);
                onList = OnMonitor(node);
            }
        });
        RunCatalogue(4);
        EXPECT_EQ(units, c.taken ? 0 : 1) << c.into << " " << c.hasPower;
        EXPECT_EQ(detach, c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(powered, 1);
            EXPECT_EQ(lightOn, 0);
            EXPECT_EQ(blinks, 0);
            EXPECT_EQ(nine, 1); // the node has no alarm events here: the values stand
            EXPECT_EQ(zero, 1);
            EXPECT_EQ(onList, 0);
        }
    }
}

// Fuel lying against a reactor that still takes it is taken and starts it; a started reactor refuses.
TEST_F(CargoTest, FuelIsTakenByAReactorThatStillTakesFuel)
{
    struct Case {
        int fuel;
        double canDrop;
    } cases[] = {{obj_Uranium, 1}, {obj_Cog, 1}, {obj_Uranium, 0}};
    // The reactor without its events, so that the alarm the fuel sets stands to be read.
    StandIn(obj_Objective_Reactor, {});
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value reactor, fuel;
        double fuels = 1, started = -1, detach = 0, primary = 0;
        int step = 0;
        OnCreate([&] {
            Stands();
            reactor = instance_create(400, 400, obj_Objective_Reactor);
            of(reactor)[CAN_DROP_U] = c.canDrop;
            fuel = instance_create(400, 380, c.fuel);
            global.primary_objective = fuel;
        });
        OnStep([&] {
            if (++step != 3) return;
            fuels = Count(c.fuel), started = Real(of(reactor)[kit::vars::alarm][0]);
            detach = Real(global.player_detach), primary = Real(global.primary_objective);
        });
        RunCatalogue(4);
        bool taken = c.canDrop == 1;
        EXPECT_EQ(fuels, taken ? 0 : 1) << c.fuel << " " << c.canDrop;
        EXPECT_EQ(started, taken ? 1 : -1);
        EXPECT_EQ(detach, taken ? 1 : 0);
        EXPECT_EQ(primary, taken ? -4 : Real(fuel));
    }
}

// A placed cog that is an objective is on both lists from room start and leaves both when it goes; a
// uranium joins the objective list by its Alarm 0.
TEST_F(CargoTest, AnObjectiveCogEnrolsAtRoomStartAndTheUraniumByItsAlarm)
{
    PhysicsWorld();
    Value cog, uranium;
    bool cogMonitor = false, cogArrows = false, cogGone = true, uraniumBefore = true, uraniumAfter = false;
    int step = 0;
    OnCreate([&] {
        Stands();
        cog = instance_create(300, 300, obj_Cog);
        of(cog)[AM_OBJ] = 1;
        uranium = instance_create(500, 300, obj_Uranium);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            cogMonitor = OnMonitor(cog), cogArrows = OnArrows(cog);
            uraniumBefore = OnMonitor(uranium);
            of(uranium)[kit::vars::alarm][0] = 1;
            WITH(cog) { instance_destroy(); }
        }
        if (step == 3) cogGone = OnMonitor(cog) || OnArrows(cog), uraniumAfter = OnMonitor(uranium);
    });
    RunCatalogue(4);
    EXPECT_TRUE(cogMonitor);
    EXPECT_TRUE(cogArrows);
    EXPECT_FALSE(cogGone);
    EXPECT_FALSE(uraniumBefore);
    EXPECT_TRUE(uraniumAfter);
}

TEST_F(CargoTest, AMemoryChipIsDeliveredOnlyOnABaseThatTakesAllCargo)
{
    for (double canDrop : {0.0, 1.0}) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        double chips = 0;
        int step = 0;
        OnCreate([&] {
            Stands();
            Value base = instance_create(400, 400, obj_Base);
            of(base)[CAN_DROP] = canDrop;
            instance_create(407, 392, obj_Memory_Collect);
        });
        OnStep([&] {
            if (++step == 3) chips = Count(obj_Memory_Collect);
        });
        RunCatalogue(4);
        EXPECT_EQ(chips, canDrop ? 0 : 1);
    }
}
