// The allies that shoot: the target trials' rival that holds at a target in reach and in sight and shoots
// it for the ally's score, and the computer racer that keeps pace with the player by the race lights and
// shoots the rocks in its way.
#include "tests/game/allies/AlliesFixture.h"

#include <cmath>
#include <map>

using namespace kit;

namespace {

// A round the ally fired, as it stood on the step it was first seen.
struct AllyRound {
    int step;
    double tweakX, tweakY, targetX, targetY, player, fast;
};

// Every obj_Bullet not seen before, recorded once.
void NewAllyRounds(std::map<double, AllyRound>& rounds, int step)
{
    WITH(obj_Bullet) {
        if (rounds.count(Real(id))) continue;
        rounds[Real(id)] = {step,         Real(tweak_x),          Real(tweak_y), Real(target_x),
                            Real(target_y), Real(IS_PLAYER_BULLET), Real(phy_bullet)};
    }
}

} // namespace

// A target in reach and in sight: the rival holds and fires every 12 steps, each round aimed at the target
// with a whole-pixel scatter of at most 8, the ally's, not the player's; the first hit scores for the ally
// and leaves the wreck red (the armoured target's as the large one's). A wall between them, a target out of
// reach or the paused game: no round, and out of reach the rival closes in.
TEST_F(AlliesTest, TheTargetRivalShootsATargetInReachAndSightForTheAllysScore)
{
    struct Case {
        const char* what;
        int32_t object, wreck;
        double targetY;
        bool wall, paused, fires;
    };
    const Case cases[] = {{"in reach", obj_Target_Large, obj_Target_Dead_Large, 300, false, false, true},
                          {"armoured, in reach", obj_Target_Armoured, obj_Target_Armoured_Dead, 300, false, false, true},
                          {"behind a wall", obj_Target_Large, obj_Target_Dead_Large, 300, true, false, false},
                          {"out of reach", obj_Target_Large, obj_Target_Dead_Large, -100, false, false, false},
                          {"paused", obj_Target_Large, obj_Target_Dead_Large, 300, false, true, false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        DamageAccount();
        Value ally, target;
        std::map<double, AllyRound> rounds;
        double tx = 0, ty = 0, holding = -1, allyScore = -1, playerScore = -1, wrecks = -1, mark = -1;
        double firstGap = -1, lastGap = -1;
        int step = 0;
        OnCreate([&] {
            Squad();
            of(obj_Objective_Controller)[score_ally] = 0;
            of(obj_Objective_Controller)[score_player] = 0;
            global.PAUSED = c.paused ? 1 : 0;
            target = instance_create(400, c.targetY, c.object);
            tx = Real(of(target)[x]), ty = Real(of(target)[y]);
            if (c.wall) instance_create(400, 400, obj_Blockout_LargeSquare);
            ally = instance_create(400, 520, obj_Ally_Target);
            if (c.wall) of(ally)[my_speed] = 0; // it would fly round the wall to a clear line
        });
        OnStep([&] {
            ++step;
            NewAllyRounds(rounds, step);
            if (step == 8) firstGap = std::hypot(Real(of(ally)[x]) - tx, Real(of(ally)[y]) - ty);
            if (step == 20) holding = Real(of(ally)[path_index]);
            if (step == 60) {
                lastGap = std::hypot(Real(of(ally)[x]) - tx, Real(of(ally)[y]) - ty);
                allyScore = Real(of(obj_Objective_Controller)[score_ally]);
                playerScore = Real(of(obj_Objective_Controller)[score_player]);
                wrecks = Count(c.wreck);
                if (wrecks > 0) mark = Real(of(c.wreck)[sprite_num]);
            }
        });
        RunCatalogue(61);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(playerScore, 0) << console;
        if (!c.fires) {
            EXPECT_TRUE(rounds.empty());
            EXPECT_EQ(allyScore, 0);
            if (c.targetY < 0) {
                EXPECT_LT(lastGap, firstGap - 40);
            }
            continue;
        }
        ASSERT_FALSE(rounds.empty()) << console;
        EXPECT_LT(holding, 0); // held where it stands, off any path
        int previous = -1;
        for (const auto& [round, r] : rounds) {
            EXPECT_EQ(r.targetX, tx);
            EXPECT_EQ(r.targetY, ty);
            for (double tweak : {r.tweakX, r.tweakY}) {
                EXPECT_EQ(tweak, std::floor(tweak));
                EXPECT_LE(std::fabs(tweak), 8);
            }
            EXPECT_EQ(r.player, 0);
            EXPECT_EQ(r.fast, 1);
            if (previous >= 0) {
                EXPECT_EQ(r.step - previous, 12);
            }
            previous = r.step;
        }
        EXPECT_EQ(allyScore, 1);
        EXPECT_EQ(wrecks, 1);
        EXPECT_EQ(mark, 2);
        EXPECT_EQ(Times(console, "Scores - player: 0 ally: 1\n"), 1u);
    }
}

// Each look at the lights: behind the player (a lower number on the light nearest the racer) it raises its
// target speed by 0.4 up to a quarter over its top speed, ahead it lowers it down to half the top speed,
// level it keeps it; the path speed follows the target speed down as well as up.
TEST_F(AlliesTest, TheComputerRacerKeepsPaceByTheRaceLights)
{
    struct Case {
        double own, player;
        int looks;
        double limit;
        const char* said;
    };
    const Case cases[] = {{2, 5, 1, 6.8, "Speeding up"}, {2, 5, 10, 8.0, "Speeding up"},
                          {5, 2, 1, 6.0, "Slowing down"}, {5, 2, 20, 3.2, "Slowing down"},
                          {3, 3, 4, 6.4, nullptr}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value ally;
        double limit = -1, top = -1, settled = -1;
        int step = 0;
        OnCreate([&] {
            Squad();
            global.MOUSE_CONTROLS = 0;
            Value mine = instance_create(100, 100, obj_Race_Light);
            of(mine)[race_pos] = c.own;
            Value theirs = instance_create(900, 100, obj_Race_Light);
            of(theirs)[race_pos] = c.player;
            global.player_pos_x = 890;
            global.player_pos_y = 110;
            Value path = path_add();
            path_add_point(path, 100, 100, 100);
            path_add_point(path, 100000, 100, 100);
            ally = instance_create(100, 100, obj_Ally_Race_Ai);
            of(ally)[my_path] = path;
            of(ally)[kit::vars::alarm][2] = -1;
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                top = Real(of(ally)[speed_limit]);
                WITH(ally) { of(id)[path_speed] = top; }
                for (int i = 0; i < c.looks; ++i) WITH(ally) { event_perform(ev_alarm, 2); }
                of(ally)[kit::vars::alarm][2] = -1; // each look sets the next a second on
                limit = Real(of(ally)[speed_limit]);
            }
            if (step == 150) settled = Real(of(ally)[path_speed]);
        });
        RunCatalogue(151);
        SCOPED_TRACE(c.own - c.player);
        EXPECT_DOUBLE_EQ(top, 6.4) << console;
        EXPECT_NEAR(limit, c.limit, 1e-9);
        EXPECT_NEAR(settled, c.limit, 1e-5);
        EXPECT_EQ(Times(console, "Speeding up\n"), c.said && std::string(c.said) == "Speeding up" ? size_t(c.looks) : 0u);
        EXPECT_EQ(Times(console, "Slowing down\n"), c.said && std::string(c.said) == "Slowing down" ? size_t(c.looks) : 0u);
    }
}

// The racer shoots the rock nearest it within 240 pixels, small rocks before big ones, and none further off
// (the round strikes a rock so near before a step sees it: its making and its aim are read as it is made).
TEST_F(AlliesTest, TheComputerRacerShootsTheRocksInItsWay)
{
    struct Case {
        int32_t rock;
        double distance;
        bool fires;
    };
    const Case cases[] = {{obj_Little_Asteroid, 150, true}, {obj_Medium_Asteroid, 200, true}, {obj_Little_Asteroid, 400, false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        SpyOn("instance_create");
        SpyOn("point_direction");
        Value ally, rock;
        double rx = 0, ry = 0;
        int step = 0;
        OnCreate([&] {
            Squad();
            global.player_pos_x = 2000; // the rocks' step reads where the ship is
            global.player_pos_y = 2000;
            rock = instance_create(300 + c.distance, 300, c.rock);
            ally = instance_create(300, 300, obj_Ally_Race_Ai);
            of(ally)[kit::vars::alarm][0] = -1;
            of(ally)[kit::vars::alarm][2] = -1;
        });
        OnStep([&] {
            if (++step == 1) rx = Real(of(rock)[x]), ry = Real(of(rock)[y]);
        });
        RunCatalogue(14);
        SCOPED_TRACE(c.distance);
        int made = 0;
        std::vector<std::pair<double, double>> aims;
        for (const auto& call : SpiedCalls()) {
            if (call.name == "instance_create" && call.self == Real(ally) && call.args.size() == 3 &&
                std::stod(call.args[2]) == obj_Bullet)
                ++made;
            if (call.name == "point_direction" && call.self != Real(ally) && call.args.size() == 4)
                aims.emplace_back(std::stod(call.args[2]), std::stod(call.args[3]));
        }
        if (!c.fires) {
            EXPECT_EQ(made, 0) << console;
            continue;
        }
        EXPECT_EQ(made, 1) << console; // once in 13 steps: every 12
        ASSERT_FALSE(aims.empty());
        EXPECT_LE(std::fabs(aims.front().first - rx), 9);
        EXPECT_LE(std::fabs(aims.front().second - ry), 9);
    }
}
