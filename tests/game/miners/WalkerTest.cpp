// The mine walker: an armed walker halts for a ship in range and fires every 45 steps; any walker killed
// through its hit point plays its dying animations, fades out and is destroyed, also in a room without a
// physics world.
#include "tests/game/miners/MinerRoom.h"

#include <functional>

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

// The first decision of unarmed walkers standing at (x, 400), each with its own ground (its top a pixel
// below the foot, out of the wall probes' reach), walls and markers: the probes reach 6.6 to 38.6 pixels
// beside the foot, the ground ones 5 pixels below it.
TEST_F(MinerTest, MineWalkerDecidesByItsProbesAndTheMarkerAhead)
{
    Drawing();
    RoomSize(2000, 800);
    auto floorAt = [](double x0, double x1) {
        for (double fx = x0; fx <= x1; fx += 32) instance_create(fx, 417, obj_Blockout_Col_Parent);
    };
    auto wallAt = [](double wx) { instance_create(wx, 384, obj_Blockout_Col_Parent); };
    struct Case {
        const char* name;
        bool left;
        std::function<void(double)> terrain; // given the walker's x
        double canL, canR, moveLeft;
        std::string next;
        double check, state, action, xscale;
        Value walker;
    };
    std::vector<Case> cases = {
        {"open floor", true, [&](double wx) { floorAt(wx - 64, wx + 64); }, 1, 1, 1, "walk", 10, 0, -1, 1, {}},
        {"wall on the left", true, [&](double wx) {
             floorAt(wx - 64, wx + 64);
             wallAt(wx - 22);
         }, 0, 1, 0, "walk", 10, 0, -1, -1, {}},
        {"ledge on the right", false, [&](double wx) { floorAt(wx - 64, wx); }, 1, 0, 1, "walk", 10, 0, -1, 1, {}},
        {"walled in", false, [&](double wx) {
             floorAt(wx - 64, wx + 64);
             wallAt(wx - 22);
             wallAt(wx + 22);
         }, 0, 0, 0, "walk", 10, 0, -1, -1, {}},
        {"jump marker ahead", true, [&](double wx) {
             floorAt(wx - 64, wx + 64);
             instance_create(wx - 60, 360, obj_Trigger_Jump);
         }, 1, 1, 1, "jump", 10, 2, 1, 1, {}},
        // A plain trigger leaves the walker's next animation as it was. The earlier walkers' alarms of the
        // same step have already decided for it from the probes it had then (none): "walk".
        {"plain trigger ahead", true, [&](double wx) {
             floorAt(wx - 64, wx + 64);
             instance_create(wx - 20, 380, obj_Ai_Trigger_Parent);
         }, 1, 1, 1, "walk", 10, 2, -1, 1, {}},
        {"drop marker behind", true, [&](double wx) {
             floorAt(wx - 64, wx + 64);
             instance_create(wx + 20, 380, obj_Trigger_Drop);
         }, 1, 1, 1, "walk", 10, 0, -1, 1, {}},
    };
    std::vector<std::vector<double>> got;
    std::vector<std::string> nexts;
    OnCreate([&] {
        Level();
        for (size_t i = 0; i < cases.size(); ++i) {
            Case& c = cases[i];
            double wx = 150 + 250 * double(i);
            c.terrain(wx);
            c.walker = instance_create(wx, 400, obj_Mine_Walker);
            of(c.walker)[GUN_ON] = 0;
            of(c.walker)[MOVE_LEFT] = c.left ? 1 : 0;
        }
    });
    OnStep([&] {
        ++step;
        if (step != 32) return;
        for (const Case& c : cases) {
            got.push_back({of(c.walker)[CAN_WALK_L].Real(), of(c.walker)[CAN_WALK_R].Real(), of(c.walker)[MOVE_LEFT].Real(),
                           of(c.walker)[trigger_check].Real(), of(c.walker)[STATE].Real(), of(c.walker)[trigger_action].Real(),
                           of(c.walker)[image_xscale].Real()});
            nexts.push_back(of(c.walker)[next_anim].String());
        }
    });
    ASSERT_EQ(RunCatalogue(32), 0) << console;
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(got[i], (std::vector<double>{c.canL, c.canR, c.moveLeft, c.check, c.state, c.action, c.xscale})) << c.name;
        EXPECT_EQ(nexts[i], c.next) << c.name;
    }
    EXPECT_TRUE(NoErrors()) << console;
}
