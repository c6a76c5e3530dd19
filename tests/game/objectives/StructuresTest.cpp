// The settlement buildings, the objective base and the solar panels: damage once a step in the End Step,
// collapse, registration and removal, damage levels and their skeleton tracks.
#include "tests/game/objectives/ObjectivesFixture.h"

#include <map>

using namespace kit;

// Damage per step on a fresh building (health 3): the step of the collapse (0: standing), the counters.
TEST_F(ObjectivesTest, ABuildingCollapsesWhenItsHealthReachesZeroAndCountsOnce)
{
    struct Case {
        std::vector<double> damage; // added in steps 1, 2, ...
        int collapse;
    };
    const Case cases[] = {
        {{3}, 1},            // all at once
        {{1, 1, 1}, 3},      // a point a step: the third
        {{2.5, 0.5}, 2},     // exactly 0
        {{1, 1}, 0},         // health 1 left
        {{5, 5, 5, 5}, 1},   // damage to a ruin is thrown away and counts no more
    };
    for (const Case& c : cases) {
        Fresh();
        SpyOn("part_emitter_burst");
        Value building;
        int collapsed = 0;
        double frame = -1, health = 0, dead = -1, total = -1, flash = -1;
        std::string debrisType;
        OnCreate([&] {
            Stands();
            building = instance_create(400, 300, obj_Dest_Building_3);
            instance_create(600, 300, obj_Dest_Tower_1b);
            debrisType = Value(global.part_Building).Text();
        });
        OnStep([&] {
            ++step;
            if (!collapsed && Real(of(building)[ALIVE]) == 0) {
                collapsed = step - 1; // the End Step of the step before
                frame = Real(of(building)[image_index]);
                flash = Real(of(building)[hit_count]);
            }
            if (step <= int(c.damage.size())) of(building)[my_damage] += c.damage[size_t(step - 1)];
            health = Real(of(building)[my_health]);
            dead = Real(of(obj_ControlPanel)[dead_dest_buildings]);
            total = Real(of(obj_ControlPanel)[total_dest_buildings]);
        });
        RunCatalogue(8);
        EXPECT_EQ(collapsed, c.collapse);
        EXPECT_EQ(total, 2);
        EXPECT_EQ(dead, c.collapse ? 1 : 0);
        if (c.collapse) {
            EXPECT_EQ(frame, 1);
            EXPECT_EQ(flash, 6); // the collapse step's damage still flashes
            EXPECT_LE(health, 0);
            // The debris: nine part_Building over the bounding box, in the step after the collapse.
            size_t debris = 0;
            for (const auto& call : CallsOf("part_emitter_burst"))
                if (call[2] == debrisType && call[3] == "9") ++debris;
            EXPECT_EQ(debris, 1u);
        } else {
            EXPECT_EQ(health, 1);
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// Four markers at the corners of the bounding box; the ruin smokes in its first unpaused step and then
// every ten, and not while the game is paused.
TEST_F(ObjectivesTest, ABuildingMarksItsCornersAndItsRuinSmokesEveryTenUnpausedSteps)
{
    std::vector<int> puffs;
    Value building;
    double tl_x = 0, tl_y = 0, br_x = 0, br_y = 0, left = 0, top = 0, right = 0, bottom = 0, counted = 0;
    SpyOn("part_emitter_burst", [&] { puffs.push_back(step); });
    OnCreate([&] {
        Stands();
        building = instance_create(400, 300, obj_Dest_Col_1);
        tl_x = Real(of(of(building)[pf_t_tl])[x]), tl_y = Real(of(of(building)[pf_t_tl])[y]);
        br_x = Real(of(of(building)[pf_t_br])[x]), br_y = Real(of(of(building)[pf_t_br])[y]);
        left = Real(of(building)[bbox_left]), top = Real(of(building)[bbox_top]);
        right = Real(of(building)[bbox_right]), bottom = Real(of(building)[bbox_bottom]);
        counted = Count(obj_pf_tweaker_small);
    });
    OnStep([&] {
        ++step;
        if (step == 1) of(building)[my_damage] = 3; // collapses in step 1's End Step
        global.PAUSED = step >= 20 && step < 40 ? 1 : 0;
    });
    RunCatalogue(52);
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(tl_x, left);
    EXPECT_EQ(tl_y, top);
    EXPECT_EQ(br_x, right);
    EXPECT_EQ(br_y, bottom);
    // Seen as the harness's count, one behind (the building's Step runs before the harness's): the debris
    // burst in step 2's alarm pass and the first puff in step 2's Step, then step 12 and, the pause holding
    // steps 21 to 40 back, 42 and 52.
    EXPECT_EQ(puffs, (std::vector<int>{1, 1, 11, 41, 51})) << console.substr(0, 2000);
}

// An objective base marked by its creation code is in both lists after Room Start; 20 damage destroys it
// in that End Step and takes it out; an unmarked one never enters; the bar's scale follows the health.
TEST_F(ObjectivesTest, AnObjectiveBaseRegistersTakesDamageAndGoes)
{
    for (double marked : {1.0, 0.0}) {
        Fresh();
        Value base, strong;
        bool listedAtStart = false, arrowAtStart = false, existsAfter = true, listedAfter = true;
        double inc = 0, inc40 = 0, health = 0;
        OnCreate([&] {
            Stands();
            base = instance_create(400, 300, obj_Objective_Base);
            of(base)[AM_OBJ] = marked;
            strong = instance_create(700, 300, obj_Objective_Base);
            of(strong)[my_health] = 40;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                listedAtStart = OnMonitor(base);
                arrowAtStart = OnArrows(base);
                inc = Real(of(base)[hbar_inc]);
                inc40 = Real(of(strong)[hbar_inc]);
                of(base)[my_damage] = 12;
                of(base)[my_damage] += 8; // two hits in one step add up
                of(strong)[my_damage] = 1;
            }
            if (step == 2) {
                existsAfter = Exists(base);
                listedAfter = OnMonitor(base) || OnArrows(base);
                health = Real(of(strong)[my_health]);
            }
        });
        RunCatalogue(3);
        EXPECT_EQ(listedAtStart, marked == 1);
        EXPECT_EQ(arrowAtStart, marked == 1);
        EXPECT_NEAR(inc, 2.7, 1e-9);
        EXPECT_NEAR(inc40, 1.35, 1e-9);
        EXPECT_FALSE(existsAfter);
        EXPECT_FALSE(listedAfter);
        EXPECT_EQ(health, 39);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The panel's damage level for the health left (start 20), one level a step at most.
TEST_F(ObjectivesTest, ASolarPanelsLevelFollowsItsHealth)
{
    const std::map<double, double> levels = {{19, 0}, {18, 1}, {16, 1}, {15, 2}, {13, 2}, {12, 3}, {9, 3},
                                             {8, 4}, {6, 4}, {5, 5}, {3, 5}, {2, 6}, {1, 6}, {0, 7}, {-3, 7}};
    std::map<double, Value> panels;
    std::map<double, double> seen;
    OnCreate([&] {
        Stands();
        int at = 100;
        for (const auto& [left, level] : levels) {
            panels[left] = instance_create(at, 500, obj_Solar_Panel);
            at += 70;
        }
    });
    OnStep([&] {
        ++step;
        if (step == 1)
            for (auto& [left, panel] : panels) of(panel)[my_damage] = 20 - left;
        if (step == 9)
            for (auto& [left, panel] : panels) seen[left] = Real(of(panel)[damage_level]);
    });
    RunCatalogue(10);
    for (const auto& [left, level] : levels) EXPECT_EQ(seen[left], level) << "health " << left;
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// A hit of 20: "die1" to "die7" on tracks 1 to 7 in consecutive steps, each track back to "base" 14 steps
// after its start; the panel dies 21 steps after the hit, leaves the lists and folds its arm, and lies
// "dead" 69 steps later. The dry dock, with a plain sprite, leaves the lists in the same step.
TEST_F(ObjectivesTest, ASolarPanelPlaysItsLevelsAndDiesAfterTheSeventh)
{
    std::vector<std::pair<int, bool>> made; // the step of each call and whether the panel made it
    Value panel, dock;
    int panelOut = 0, dockOut = 0;
    double alive = 1, dockAlive = 1, present = 0;
    SpyOn("skeleton_animation_set_ext", [&] { made.push_back({step + 1, Value(id) == panel}); });
    OnCreate([&] {
        Stands();
        panel = instance_create(300, 400, obj_Solar_Panel);
        of(panel)[AM_OBJ] = 1;
        dock = instance_create(700, 400, obj_Objective_Dry_Dock);
        of(dock)[AM_OBJ] = 1;
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            of(panel)[my_damage] = 20; // applied in the End Step of step 1
            of(dock)[my_damage] = 25;
        }
        if (!panelOut && !OnMonitor(panel) && !OnArrows(panel)) panelOut = step;
        if (!dockOut && !OnMonitor(dock) && !OnArrows(dock)) dockOut = step;
        if (step == 30) alive = Real(of(panel)[ALIVE]), dockAlive = Real(of(dock)[ALIVE]);
        if (step == 95) present = Count(obj_Solar_Panel); // the panel and the dock never destroy themselves
    });
    RunCatalogue(95);
    std::map<std::string, std::vector<int>> steps; // "name@track" on the panel: the steps it was set
    size_t i = 0;
    for (const harness::SpiedCall& call : SpiedCalls()) {
        if (call.name != "skeleton_animation_set_ext") continue;
        ASSERT_LT(i, made.size());
        if (made[i].second) steps[call.args[0] + "@" + call.args[1]].push_back(made[i].first);
        ++i;
    }
    for (int level = 1; level <= 7; ++level) {
        std::string track = std::to_string(level);
        EXPECT_EQ(steps["die" + track + "@" + track], (std::vector<int>{1 + level})) << level;
        EXPECT_EQ(steps["base@" + track], (std::vector<int>{1 + level + 14})) << level;
    }
    EXPECT_EQ(steps["die_arm@0"], (std::vector<int>{22}));
    EXPECT_EQ(steps["dead@0"], (std::vector<int>{91}));
    EXPECT_EQ(panelOut, 22);
    EXPECT_EQ(dockOut, 22);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(dockAlive, 0);
    EXPECT_EQ(present, 2);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// A trigger's off signal (alarm 9) on a standing panel puts track 0 into "dead" at once, and nothing else.
TEST_F(ObjectivesTest, ATriggersOffSignalOnASolarPanelIsItsDeadPose)
{
    Value panel;
    double level = -1, alive = -1, count = 0;
    SpyOn("skeleton_animation_set_ext");
    OnCreate([&] {
        Stands();
        panel = instance_create(300, 400, obj_Solar_Panel);
    });
    OnStep([&] {
        if (++step == 1) SignalAlarm(panel, 9, 1);
        level = Real(of(panel)[damage_level]);
        alive = Real(of(panel)[ALIVE]);
        count = Count(obj_Solar_Panel);
    });
    RunCatalogue(4);
    auto calls = CallsOf("skeleton_animation_set_ext");
    ASSERT_EQ(calls.size(), 3u); // idle and base in Create, then the signal
    EXPECT_EQ(calls[2], (std::vector<std::string>{"dead", "0"}));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(count, 1);
}
