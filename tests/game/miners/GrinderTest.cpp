// The grinder: it rolls my_speed pixels a step along the floor, turns back where a unit stands in its strip
// or where the floor ends, and stands still while the game is paused.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

TEST_F(MinerTest, GrinderRollsAlongTheFloorAndTurnsBack)
{
    struct Case {
        double speed;
        bool floor, unitLeft, paused;
        double dx;                   // the body moved after 10 steps
        std::vector<double> leftAt;  // MOVE_LEFT after steps 1, 2, 3
    };
    const std::vector<Case> cases = {
        {1, true, false, false, -10, {1, 1, 1}},
        {5, true, false, false, -50, {1, 1, 1}},
        // A unit in the strip: the first step only turns, then it rolls right.
        {1, true, true, false, 9, {0, 0, 0}},
        // No floor on either side: it turns every step and stays.
        {1, false, false, false, 0, {0, 1, 0}},
        {1, true, false, true, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Fresh();
        Value grinder;
        double x0 = 640, y0 = 400, xAt10 = 0;
        std::vector<double> lefts;
        OnCreate([&] {
            Level();
            global.PAUSED = c.paused ? 1 : 0;
            if (c.floor)
                for (int fx = 240; fx < 1040; fx += 32) instance_create(fx, y0 + 18, obj_Blockout_Col_Parent);
            if (c.unitLeft) instance_create(x0 - 63 - 8, y0 - 20, obj_Ai_Turn);
            grinder = instance_create(x0, y0, obj_Miner_Grinder);
            of(grinder)[my_speed] = c.speed;
        });
        OnStep([&] {
            ++step;
            lefts.push_back(of(grinder)[MOVE_LEFT].Real());
            if (step == 10) xAt10 = of(grinder)[phy_position_x].Real();
        });
        ASSERT_EQ(RunCatalogue(10), 0) << console;
        EXPECT_NEAR(xAt10 - x0, c.dx, 0.01) << c.speed << " " << c.floor << c.unitLeft << c.paused;
        ASSERT_GE(lefts.size(), 3u);
        EXPECT_EQ(std::vector<double>(lefts.begin(), lefts.begin() + 3), c.leftAt) << c.speed << " " << c.floor << c.unitLeft << c.paused;
        EXPECT_TRUE(NoErrors()) << console;
    }
}
