// The hazards and obstacles: the pulse guard's damage, the rock dropper's rockfall and chain, the
// barricade's damage flow and path-grid strip, the bomb hole's opening, the drill wall's block and hits.
#include "tests/game/switches/SwitchesRoom.h"

#include <algorithm>

using namespace kit;

// A ship or crate held on a pulse guard loses a point a step, none while the game is paused.
TEST_F(SwitchesTest, APulseGuardTakesAPointAStepUnlessPaused)
{
    struct Case {
        bool crate;
        double paused, lost;
    };
    for (const Case& c : {Case{false, 0, 30}, Case{false, 1, 0}, Case{true, 0, 30}}) {
        Fresh();
        StandIns();
        StandIn(obj_Resource_Crate_Silver, {});
        Value victim;
        double before = 0, after = 0;
        OnCreate([&] {
            global.PAUSED = c.paused;
            global.parsys_above = part_system_create();
            global.part_Spark = part_type_create();
            instance_create(300, 300, obj_Pulse_Guard);
            victim = instance_create(300, 300, c.crate ? obj_Resource_Crate_Silver : obj_Player);
            of(victim)[damage] = 0;
            of(victim)[my_health] = 64;
        });
        // Thirty steps of contact: between what the harness sees in its first Step and its thirty-first.
        OnStep([&] {
            ++step;
            double now = c.crate ? -Real(of(victim)[my_health]) : Real(of(victim)[damage]);
            if (step == 1) before = now;
            if (step == 31) after = now;
        });
        EXPECT_EQ(RunCatalogue(31), 0) << console;
        EXPECT_EQ(after - before, c.lost) << "crate " << c.crate << " paused " << c.paused;
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Switched on, a dropper lets three rocks go at once and then one at a time until it has made 27; it
// starts its partner a second (plus up to 7 steps) later and, as an objective, leaves the list then.
TEST_F(SwitchesTest, ARockDropperDropsThreeThenTwentySevenInAllAndStartsItsPartner)
{
    PhysicsWorld();
    StandIns();
    SpyOn("instance_create");
    Value first, second;
    std::vector<double> counts;
    int partner_start = -1;
    bool listed_before = false, listed_after = true;
    OnCreate([&] {
        Controller();
        first = instance_create(200, 300, obj_Rock_Dropper);
        second = instance_create(2000, 300, obj_Rock_Dropper);
        of(first)[partner] = second;
        of(first)[AM_OBJ] = 1;
    });
    OnStep([&] {
        ++step;
        if (step == 2) SignalAlarm(first, 10, 1), listed_before = Listed(first);
        counts.push_back(Real(instance_number(obj_Boulder)));
        if (partner_start < 0 && Real(of(second)[kit::vars::alarm][0]) >= 0) partner_start = step;
        if (step == 34) listed_after = Listed(first);
    });
    EXPECT_EQ(RunCatalogue(400), 0) << console;
    ASSERT_EQ(counts.size(), 400u);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[3], 4);
    EXPECT_TRUE(listed_before);
    EXPECT_FALSE(listed_after);
    // The partner started by alarm 9 a second after the first.
    EXPECT_GE(partner_start, 33);
    EXPECT_LE(partner_start, 34);
    // The first dropper's rocks: 27, each of the nine kinds, on the slab's top edge within its margins.
    size_t rocks = 0;
    for (const harness::SpiedCall& call : SpiedCalls()) {
        if (call.name != "instance_create" || call.self != first.Int()) continue;
        ++rocks;
        EXPECT_GE(std::stod(call.args[0]), 212);
        EXPECT_LE(std::stod(call.args[0]), 315);
        EXPECT_EQ(std::stod(call.args[1]), 300);
        EXPECT_GE(std::stod(call.args[2]), obj_Drop_Rock_1);
        EXPECT_LE(std::stod(call.args[2]), obj_Drop_Rock_9);
    }
    EXPECT_EQ(rocks, 27u);
    EXPECT_TRUE(NoErrors()) << console;
}

// The straight barricade blocks the column of cells across its bar while it stands; shots through its hit
// point show frame 1, then 2 below 5 points, and 10 points break it: the hit point goes, the frame is 3
// and its cells are freed. Damage given to the barricade itself is thrown away.
TEST_F(SwitchesTest, ABarricadeTakesDamageThroughItsHitPointAndFreesItsStripWhenBroken)
{
    PhysicsWorld();
    Drawing();
    Value bar, point;
    double frame_after_5 = -1, frame_after_6 = -1, frame_end = -1, blocked = 0, freed = 1, health_after_own = -1;
    bool point_gone = false;
    OnCreate([&] {
        global.path_grid = mp_grid_create(0, 0, 40, 30, 32, 32);
        bar = instance_create(320, 320, obj_Barricade_2);
        point = of(bar)[hit_point];
    });
    OnStep([&] {
        ++step;
        if (step == 3) of(bar)[my_damage] = 50;
        if (step == 5) health_after_own = Real(of(bar)[my_health]), of(point)[my_damage] = 4;
        if (step == 8) frame_after_6 = Real(of(bar)[image_index]), of(point)[my_damage] = 2;
        if (step == 11) {
            frame_after_5 = Real(of(bar)[image_index]);
            blocked = Real(mp_grid_get_cell(global.path_grid, 10, 8));
            of(point)[my_damage] = 4;
        }
        if (step == 15) {
            frame_end = Real(of(bar)[image_index]);
            point_gone = !instance_exists(point);
            freed = Real(mp_grid_get_cell(global.path_grid, 10, 8));
        }
    });
    EXPECT_EQ(RunCatalogue(16), 0) << console;
    EXPECT_EQ(health_after_own, 10);
    EXPECT_EQ(frame_after_6, 1);
    EXPECT_EQ(frame_after_5, 2);
    EXPECT_EQ(blocked, -1);
    EXPECT_EQ(frame_end, 3);
    EXPECT_TRUE(point_gone);
    EXPECT_EQ(freed, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// A bomb hole blocks the cells under its box, each corner's column and row truncated toward zero from the
// grid's own corner; either signal opens it: the open frame, the body out of the world, the cells free,
// and every mover on its way set idle.
TEST_F(SwitchesTest, EitherSignalOpensABombHoleAndSendsMovingMoversIdle)
{
    for (int signal : {10, 9}) {
        Fresh();
        PhysicsWorld();
        StandIn(obj_Ai_Mover, {});
        Value hole, moving, other_state;
        std::vector<double> row_before, row_after;
        double frame = -1, active = -1, state_moving = -1, state_other = -1;
        OnCreate([&] {
            global.path_grid = mp_grid_create(10, 10, 12, 12, 32, 32);
            hole = instance_create(100, 100, obj_Bomb_Hole);
            moving = instance_create(900, 900, obj_Ai_Mover);
            other_state = instance_create(950, 900, obj_Ai_Mover);
            for (const Value& mover : {moving, other_state}) {
                of(mover)[IDLE] = 0;
                of(mover)[MOVE] = 1;
            }
            of(moving)[STATE] = 1;
            of(other_state)[STATE] = 2;
        });
        OnStep([&] {
            ++step;
            if (step == 3) {
                for (int column = 0; column < 9; ++column) row_before.push_back(Real(mp_grid_get_cell(global.path_grid, column, 3)));
                SignalAlarm(hole, signal, 1);
            }
            if (step == 5) {
                for (int column = 0; column < 9; ++column) row_after.push_back(Real(mp_grid_get_cell(global.path_grid, column, 3)));
                frame = Real(of(hole)[image_index]), active = Real(of(hole)[phy_active]);
                state_moving = Real(of(moving)[STATE]), state_other = Real(of(other_state)[STATE]);
            }
        });
        EXPECT_EQ(RunCatalogue(6), 0) << console;
        // The box runs from 100 to 227: columns (100 - 10) / 32 = 2 to (227 - 10) / 32 = 6.
        EXPECT_EQ(row_before, (std::vector<double>{0, 0, -1, -1, -1, -1, -1, 0, 0})) << signal;
        EXPECT_EQ(row_after, (std::vector<double>(9, 0))) << signal;
        EXPECT_EQ(frame, 1);
        EXPECT_EQ(active, 0);
        EXPECT_EQ(state_moving, 0);
        EXPECT_EQ(state_other, 2);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A placed drill wall builds its block of four; a segment shows its damage frames for three hits, each
// with a burst of 20 wall bits, and goes at the fourth without one: its emitter is freed by then, and the
// burst on it makes nothing.
TEST_F(SwitchesTest, ADrillWallBuildsItsBlockAndASegmentBreaksAtTheFourthHit)
{
    PhysicsWorld();
    SpyOn("part_emitter_burst");
    Value wall, segment;
    std::vector<double> frames, bases, particles;
    bool gone = false;
    OnCreate([&] {
        global.parsys_above = part_system_create();
        global.part_Wall_Bit = part_type_create();
        wall = instance_create(400, 100, obj_Drill_Wall);
    });
    OnStep([&] {
        ++step;
        if (step == 2) {
            WITH(obj_Drill_Wall) { bases.push_back(Real(image_index)); }
            segment = instance_position(400 + 32 * 2 + 16, 160, obj_Drill_Wall);
        }
        if (step >= 3 && step <= 6) {
            WITH(segment) { event_user(0); }
            if (instance_exists(segment)) frames.push_back(Real(of(segment)[image_index]));
            particles.push_back(Real(part_particles_count(global.parsys_above)));
        }
        if (step == 7) gone = !instance_exists(segment);
    });
    EXPECT_EQ(RunCatalogue(8), 0) << console;
    std::sort(bases.begin(), bases.end());
    EXPECT_EQ(bases, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(frames, (std::vector<double>{6, 10, 14}));
    EXPECT_TRUE(gone);
    EXPECT_EQ(particles, (std::vector<double>{20, 40, 60, 60}));
    for (const harness::SpiedCall& call : SpiedCalls()) {
        if (call.name == "part_emitter_burst") {
            EXPECT_EQ(std::stod(call.args[3]), 20);
        }
    }
    EXPECT_TRUE(NoErrors()) << console;
}
