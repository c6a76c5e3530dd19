// The old crab: its pieces start at its origin; switched on, it wakes at the end of its sleep cycle, faces
// a far ship (drawn mirrored when facing right) and stands for a near one; a ship at its attack point makes
// even a sleeping crab wake and strike once.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

TEST_F(MinerTest, CrabWakesFacesTheShipAndStrikes)
{
    struct Case {
        double shipDx;      // the ship's place beside the crab, on its level
        bool switchedOn;
        bool strike;        // the ship put on the attack point instead
        std::vector<std::string> looks;
        double scale;
    };
    const std::vector<Case> cases = {
        // A far ship: it wakes and turns to face it, drawn mirrored when facing right.
        {-400, true, false, {"sleep", "awake"}, 1},
        {400, true, false, {"sleep", "awake"}, -1},
        // Within 40 pixels horizontally: it stands.
        {30, true, false, {"sleep", "awake", "idle"}, 1},
        {0, false, true, {"sleep", "awake", "attack", "idle"}, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        Drawing();
        Value crab, ship;
        bool stacked = true;
        std::vector<std::string> looks;
        double scale = 0;
        OnCreate([&] {
            Level();
            for (int fx = 240; fx < 1040; fx += 32) instance_create(fx, 416, obj_Blockout_Col_Parent);
            crab = instance_create(640, 400, obj_Miner_Crab_Old);
            for (int i = 0; i < 4; ++i) {
                Value calf = of(crab)[calf_col][i], foot = of(crab)[foot_col][i];
                for (const Value& piece : {calf, foot}) stacked = stacked && of(piece)[x] == 640 && of(piece)[y] == 400;
            }
            ship = Ship(640 + c.shipDx, 380);
        });
        OnStep([&] {
            ++step;
            if (step == 1 && c.switchedOn) of(crab)[kit::vars::alarm][10] = 1;
            if (c.strike) MoveShip(ship, of(crab)[attack_x].Real(), of(crab)[attack_y].Real());
            std::string now = Track(crab, 0);
            if (looks.empty() || looks.back() != now) looks.push_back(now);
            scale = of(crab)[image_xscale].Real();
        });
        ASSERT_EQ(RunCatalogue(100), 0) << console;
        EXPECT_TRUE(stacked);
        ASSERT_GE(looks.size(), c.looks.size()) << ::testing::PrintToString(looks);
        EXPECT_EQ(std::vector<std::string>(looks.begin(), looks.begin() + long(c.looks.size())), c.looks)
            << ::testing::PrintToString(looks);
        EXPECT_EQ(scale, c.scale);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
