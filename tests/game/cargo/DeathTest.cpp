// The ship's death: the wreck ends the run on the last life, or hands over to the death camera that flies
// to the spawn point at 20 pixels a step and brings in the next ship there.
#include "tests/game/cargo/CargoFixture.h"
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

// Both tests kill the ship by setting health to 0 at step 2 and then only watch, sampling counts
// and globals in a step callback into locals that are checked after the run. The first samples at
// fixed steps. The second latches the step at which the camera appears and the step at which it is
// gone, and checks the time between them.
TEST_F(PlayerShipTest, OnTheLastLifeTheWreckEndsTheRunWithNoCamera)
{
    // A test-only object in the objective controller's place, for its failure flag alone.
    StandIn(obj_Objective_Controller, {});
    Value ship;
    // All but cameras start at a value the checks reject, so a sample that is never taken fails
    // the test.
    double livesLeft = 1, lost = 0, alive = 1, cameras = 0, wrecks = 1, wreckAt30 = 0;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 360);
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[player_lost] = 0;
        lives = 1;
        global.player_alive = 1;
        instance_create(100, 360, obj_Spawn);
    });
    OnStep([&] {
        ++step;
        if (step == 2) health = 0;
        // The running maximum catches a camera that shows up in only one step, which a single
        // count at the end would miss.
        cameras = std::max(cameras, Count(obj_Dead_Cam_Follow));
        if (step == 4) livesLeft = Value(lives).Real(), lost = Real(of(obj_Objective_Controller)[player_lost]);
        if (step == 32) wreckAt30 = Count(obj_Explo);
        if (step == 64) wrecks = Count(obj_Explo), alive = Real(global.player_alive);
    });
    RunCatalogue(65);
    EXPECT_EQ(livesLeft, 0);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(wreckAt30, 1);
    EXPECT_EQ(wrecks, 0);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(cameras, 0);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}

TEST_F(PlayerShipTest, WithLivesLeftTheCameraFliesToTheSpawnPointAndBringsTheNextShip)
{
    Value ship, spawn, camera;
    double viewOnCamera = 0, posX = 0, speed = 0, ships = 0, viewOnShip = 0, newIsShip = 0, cameraLeft = 1;
    int step = 0, madeAt = 0, arrivedAt = 0;
    double lastX = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 1100, 360);
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[player_lost] = 0;
        lives = 3;
        spawn = instance_create(100, 360, obj_Spawn);
        global.new_player = noone;
    });
    OnStep([&] {
        ++step;
        if (step == 2) health = 0;
        // The step that finds the camera only records its x; differences start one step later, so
        // the first speed is not measured from 0.
        if (!madeAt && Count(obj_Dead_Cam_Follow) == 1) {
            madeAt = step;
            camera = Value(of(obj_Dead_Cam_Follow)[id]);
            lastX = Real(of(camera)[x]);
        } else if (madeAt && !arrivedAt && instance_exists(camera)) {
            // Positive means flying left, from 1100 towards 100. Each flight step overwrites it,
            // so the check sees the last one.
            speed = lastX - Real(of(camera)[x]);
            lastX = Real(of(camera)[x]);
            viewOnCamera = Real(view_object[0]) == Real(camera);
            posX = Real(global.player_pos_x);
        }
        // Runs once, in the first step that finds the camera gone: about step 62 + 50 = 112,
        // inside the 140 steps run.
        if (madeAt && !arrivedAt && !instance_exists(camera)) {
            arrivedAt = step;
            ships = Count(obj_Player);
            viewOnShip = Real(view_object[0]) == Real(global.new_player);
            newIsShip = instance_exists(global.new_player).Real();
            cameraLeft = Count(obj_Dead_Cam_Follow);
        }
    });
    RunCatalogue(140);
    ASSERT_GT(madeAt, 0);
    EXPECT_NEAR(madeAt, 2 + 60, 2); // the wreck's two seconds
    ASSERT_GT(arrivedAt, 0);
    EXPECT_NEAR(arrivedAt - madeAt, 50, 2); // 1000 pixels at 20 a step, arriving on overlap
    EXPECT_EQ(speed, 20);
    EXPECT_EQ(viewOnCamera, 1);
    EXPECT_EQ(posX, 100);
    EXPECT_EQ(ships, 1);
    EXPECT_EQ(viewOnShip, 1);
    EXPECT_EQ(newIsShip, 1);
    EXPECT_EQ(cameraLeft, 0);
}
