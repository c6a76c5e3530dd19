// The racing allies: their top speeds, the climb to them along the path, the gate touched first and what
// it costs the player, and the landing ally's win at its path's end.
#include "tests/game/allies/AlliesFixture.h"

using namespace kit;

// The start values, with and without mouse controls, and the path started one step after creation at
// 0.1 climbing by the acceleration to the top speed.
TEST_F(AlliesTest, ARacingAllyClimbsToItsTopSpeedAlongItsPath)
{
    struct Case {
        int32_t object;
        double mouse, acceleration, limit;
    };
    const Case cases[] = {{obj_Ally_Race, 1, 0.04, 6.4 * 0.9}, {obj_Ally_Race, 0, 0.04, 6.4},
                          {obj_Ally_Race_Land, 1, 0.02, 5.5 * 0.8}, {obj_Ally_Race_Land, 0, 0.02, 5.5}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value ally, path;
        double acc = -1, limit = -1, race = -1, onPath = -1, first = -1, later = -1, last = -1;
        int step = 0;
        OnCreate([&] {
            Squad();
            global.MOUSE_CONTROLS = c.mouse;
            path = path_add();
            path_add_point(path, 100, 100, 100);
            path_add_point(path, 100000, 100, 100);
            ally = instance_create(100, 100, c.object);
            of(ally)[my_path] = path;
            acc = Real(of(ally)[acceleration]), limit = Real(of(ally)[speed_limit]), race = Real(of(ally)[IS_RACE]);
        });
        OnStep([&] {
            ++step;
            if (step == 2) onPath = Real(of(ally)[path_index]), first = Real(of(ally)[path_speed]);
            if (step == 12) later = Real(of(ally)[path_speed]);
            if (step == 300) last = Real(of(ally)[path_speed]);
        });
        RunCatalogue(301);
        EXPECT_DOUBLE_EQ(acc, c.acceleration) << c.object << c.mouse;
        EXPECT_DOUBLE_EQ(limit, c.limit);
        EXPECT_EQ(race, 0);
        EXPECT_EQ(onPath, Real(path));
        EXPECT_NEAR(later - first, 10 * c.acceleration, 1e-5); // path speeds are single precision
        EXPECT_NEAR(last, c.limit, 1e-5);
    }
}

// A racing ally on a gate it has not just counted: a last gate the player has not passed loses the race
// with a taunt from Hammer (the landing ally reads no last gates), a gate the player has not passed that
// holds its point is a missed bonus; the same gate again counts nothing, and a non-racing ally nothing.
TEST_F(AlliesTest, ARacingAllyReachingAGateFirstCostsThePlayer)
{
    struct Case {
        int32_t object, gate;
        double race, lastGate, passed, point;
        double lost, missed, raceLost;
    };
    const Case cases[] = {
        {obj_Ally_Race, obj_Gate, 1, 1, 0, 0, 1, 0, 0},
        {obj_Ally_Race, obj_Gate_Small, 1, 1, 0, 1, 1, 1, 0},
        {obj_Ally_Race, obj_Gate, 1, 1, 1, 1, 0, 0, 0},
        {obj_Ally_Race, obj_Gate, 0, 1, 0, 1, 0, 0, 0},
        {obj_Ally_Race_Land, obj_Gate, 1, 1, 0, 1, 0, 1, 0},
        {obj_Ally_Race_Ai, obj_Gate_Small, 1, 1, 0, 0, 1, 0, 1},
    };
    const std::vector<std::string> taunts{"Yeah...I just won.", "You need more practice, rookie.", "Have you given up yet?",
                                          "Maybe you should fly frieghters", "Victory is mine.", "You were beaten by the best.",
                                          "I win, I wasn't even trying.", "Meh, I always win."};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value ally, gate;
        double lost = -1, missed = -1, raceLost = -1, hit = -1;
        std::vector<std::string> lines;
        std::string said;
        int step = 0;
        OnCreate([&] {
            Squad();
            gate = instance_create(400, 400, c.gate);
            of(gate)[mask_index] = spr_Cap_Turret_Target_Zones; // the gates' skeletons carry no mask here
            of(gate)[last_Gate] = c.lastGate;
            of(gate)[player_passed] = c.passed;
            of(gate)[HAS_POINT] = c.point;
            ally = instance_create(Real(of(gate)[x]), Real(of(gate)[y]), c.object);
            if (c.object != obj_Ally_Race_Ai) of(ally)[IS_RACE] = c.race;
            of(ally)[kit::vars::alarm][0] = -1; // stays on the gate
        });
        OnStep([&] {
            if (++step != 4) return;
            lost = Real(of(obj_Objective_Controller)[player_lost]);
            missed = Real(of(obj_Objective_Controller)[player_bonus_missed]);
            raceLost = Real(of(obj_Objective_Controller)[race_lost]);
            hit = Real(of(ally)[gate_hit]);
            lines = Lines();
            if (c.lost > 0) said = Value(of(ally)[win_text]).Text();
        });
        RunCatalogue(5);
        const std::string what = std::to_string(c.object) + "/" + std::to_string(&c - cases);
        EXPECT_EQ(lost, c.lost) << what << console;
        EXPECT_EQ(missed, c.missed) << what;
        EXPECT_EQ(raceLost, c.raceLost) << what;
        EXPECT_EQ(hit, c.race > 0 ? Real(gate) : 0) << what;
        if (c.lost > 0) {
            EXPECT_NE(std::find(taunts.begin(), taunts.end(), said), taunts.end()) << said;
            EXPECT_EQ(lines, std::vector<std::string>{"Hammer: " + said}) << what;
        } else {
            EXPECT_TRUE(lines.empty()) << what;
        }
    }
}

// At its path's end the landing ally says so on the console and wins 15 steps later; its landing trigger
// sets its landing flag.
TEST_F(AlliesTest, TheLandingAllyWinsFifteenStepsAfterItsPathEnds)
{
    Value ally;
    int step = 0, saidAt = -1, lostAt = -1;
    double landing = -1;
    OnCreate([&] {
        Squad();
        Value path = path_add();
        path_add_point(path, 100, 100, 100);
        path_add_point(path, 103, 100, 100);
        ally = instance_create(100, 100, obj_Ally_Race_Land);
        of(ally)[my_path] = path;
        of(ally)[speed_limit] = 1;
    });
    OnStep([&] {
        ++step;
        if (saidAt < 0 && console.find("Ally reached end of path\n") != std::string::npos) saidAt = step;
        if (lostAt < 0 && Real(of(obj_Objective_Controller)[player_lost]) == 1) lostAt = step;
        if (step == 40) {
            WITH(ally) { event_perform(ev_collision, obj_Ally_Landing_Trigger); }
            landing = Real(of(ally)[LANDING]);
        }
    });
    RunCatalogue(41);
    ASSERT_GT(saidAt, 0) << console;
    // The harness's step runs before the path moves the ally: it sees the line one step after it is
    // printed, and the loss in the step whose alarms end it, 15 steps after the line.
    EXPECT_EQ(lostAt - saidAt, 14);
    EXPECT_EQ(Times(console, "Ally reached end of path"), 1u);
    EXPECT_EQ(landing, 1);
}

// The racing ally is a body on its path: a rock it flies into loses hits at the touches (it pushes the rock
// on, and may break it), and one beside its path none.
TEST_F(AlliesTest, ARockTheRacingAllyFliesIntoLosesAHit)
{
    for (double off : {0.0, 200.0}) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value rock;
        double hitsLeft = 3;
        OnCreate([&] {
            Squad();
            global.player_pos_x = 2000; // the rocks' step reads where the ship is
            global.player_pos_y = 2000;
            Value path = path_add();
            path_add_point(path, 100, 300, 100);
            path_add_point(path, 600, 300, 100);
            rock = instance_create(300, 300 + off, obj_Little_Asteroid);
            Value ally = instance_create(100, 300, obj_Ally_Race);
            of(ally)[my_path] = path;
            of(ally)[acceleration] = 4; // at its top speed from the first step
        });
        OnStep([&] {
            if (instance_exists(rock)) hitsLeft = Real(of(rock)[hits]);
            else hitsLeft = 0;
        });
        RunCatalogue(61);
        if (off == 0)
            EXPECT_LT(hitsLeft, 3) << console;
        else
            EXPECT_EQ(hitsLeft, 3) << console;
    }
}
