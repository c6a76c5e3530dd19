// The mine walker: an armed walker halts for a ship in range and fires every 45 steps; any walker killed
// through its hit point plays its dying animations, fades out and is destroyed, also in a room without a
// physics world.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

TEST_F(MinerTest, MineWalkerHaltsAndFiresAtAShipInRange)
{
    Drawing();
    Value walker;
    std::vector<int> shots;
    double lastShot = -4, stopped = -1, left = -1;
    std::vector<double> flight; // the first shot's rotation + direction, and its speed along x two steps on
    Value first;
    OnCreate([&] {
        Level();
        for (int fx = 240; fx < 1040; fx += 32) instance_create(fx, 416, obj_Blockout_Col_Parent);
        walker = instance_create(640, 400, obj_Mine_Walker);
        Ship(500, 380);
    });
    OnStep([&] {
        ++step;
        Value shot = of(walker)[new_bullet];
        if (step > 1 && shot.Real() != lastShot) shots.push_back(step), lastShot = shot.Real();
        if (step == 2) {
            first = shot;
            flight.push_back(of(first)[phy_rotation].Real() + of(first)[bullet_direction].Real());
        }
        if (step == 4 && instance_exists(first)) flight.push_back(of(first)[phy_speed_x].Real());
        stopped = of(walker)[STOPPED].Real();
        left = of(walker)[MOVE_LEFT].Real();
    });
    ASSERT_EQ(RunCatalogue(100), 0) << console;
    // In range from the first step: the shot comes in the second, then one every 45 steps.
    EXPECT_EQ(shots, (std::vector<int>{2, 47, 92}));
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(left, 1);
    // The shot's body is turned towards the ship and pushed that way (left).
    ASSERT_EQ(flight.size(), 2u) << console;
    EXPECT_NEAR(flight[0], 90, 1e-3);
    EXPECT_LT(flight[1], 0);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(MinerNoPhysicsTest, MineWalkerDiesFadesAndGoesInARoomWithoutPhysics)
{
    Drawing();
    Value walker;
    std::vector<std::string> looks;
    int goneAt = 0;
    double alive = -1, hitPoints = -1;
    OnCreate([&] {
        global.PAUSED = 0;
        global.shadow_length = 8;
        global.player_pos_x = -5000;
        global.player_pos_y = 0;
        walker = instance_create(640, 400, obj_Mine_Walker);
        of(walker)[GUN_ON] = 0;
    });
    int n = 0;
    OnStep([&] {
        ++n;
        if (n == 2) of(walker)[child_damage] = 7;
        if (n == 3) alive = of(walker)[ALIVE].Real(), hitPoints = instance_number(obj_Hit_Point_24).Real();
        if (goneAt == 0 && !instance_exists(walker)) goneAt = n;
        if (goneAt == 0) {
            std::string now;
            WITH(walker) { now = skeleton_animation_get().String(); }
            if (looks.empty() || looks.back() != now) looks.push_back(now);
        }
    });
    ASSERT_EQ(RunCatalogue(260), 0) << console;
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(hitPoints, 0);
    EXPECT_GT(goneAt, 0);
    ASSERT_GE(looks.size(), 3u) << ::testing::PrintToString(looks);
    EXPECT_EQ(looks[looks.size() - 2], "walk_die");
    EXPECT_EQ(looks.back(), "walk_dead");
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}
