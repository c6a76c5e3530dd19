// The wall climber: with no wall beside it, it turns back every step without moving; its probe above
// names a unit in the way; and every step writes its col-states line.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

// The climber at (600, 300) has the box 487 .. 600 by 273 .. 327; the unit probe climbing up covers the band
// 218 .. 273 above it, climbing down the climber's own height.
TEST_F(MinerTest, WallClimberTurnsWhereNoWallHoldsItAndWritesItsProbeStates)
{
    struct Case {
        bool unitAbove;
    };
    for (const Case& c : std::vector<Case>{{false}, {true}}) {
        Fresh();
        Value climber, unit = noone;
        std::vector<double> ys, ups, checks;
        OnCreate([&] {
            Level();
            if (c.unitAbove) unit = instance_create(540, 240, obj_Ai_Turn);
            climber = instance_create(600, 300, obj_Wall_Climber);
            // The pieces out of the probes' way: with no window no pose moves them back.
            for (int i = 0; i < 7; ++i) {
                of(of(climber)[bone_col][i])[phy_position_x] = 100;
                of(of(climber)[bone_col][i])[phy_position_y] = 100;
            }
        });
        OnStep([&] {
            ++step;
            ys.push_back(of(climber)[y].Real());
            ups.push_back(of(climber)[MOVE_UP].Real());
            checks.push_back(of(climber)[ai_check].Real());
        });
        ASSERT_EQ(RunCatalogue(10), 0) << console;
        ASSERT_EQ(ys.size(), 10u);
        for (size_t s = 0; s < ys.size(); ++s) {
            EXPECT_EQ(ys[s], 300) << s;
            EXPECT_EQ(ups[s], s % 2 == 0 ? 0 : 1) << s;
            // Climbing up (odd steps from 1) the band above holds the unit; climbing down it does not.
            EXPECT_EQ(checks[s], c.unitAbove && s % 2 == 0 ? unit.Real() : -4) << s;
        }
        std::string named = "Wall Climber col states: blockout: -4 ai_check: " + std::to_string(int(unit.Real())) + " barrier: -4";
        // One line a step (the log the harness keeps may end before the last step's line).
        size_t free = Lines(console, "Wall Climber col states: blockout: -4 ai_check: -4 barrier: -4");
        size_t blocked = c.unitAbove ? Lines(console, named) : 0;
        EXPECT_GE(free + blocked, 9u) << console;
        EXPECT_LE(free + blocked, 10u) << console;
        EXPECT_GE(blocked, c.unitAbove ? 4u : 0u) << console;
        EXPECT_LE(free, c.unitAbove ? 5u : 10u) << console;
        // The first line only in the steps that begin climbing up, with the terrain probe's corners.
        size_t first = Lines(console, "Checked for block out at x:1486 y1:245 x2:600 y2:300");
        EXPECT_GE(first, 4u) << console;
        EXPECT_LE(first, 5u) << console;
        EXPECT_TRUE(NoErrors()) << console;
    }
}
