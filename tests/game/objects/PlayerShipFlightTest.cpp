// The ship's flight under the keyboard and the game pad: engine forces at every exhaust pushing it
// towards its nose, turn steps, strafe kicks, the speed cap, the body's damping and the runaway clamp.
#include "tests/game/objects/PlayerShipFixture.h"

#include <cmath>

using namespace kit;

namespace {

struct Track {
    double x, y, vx, vy, rotation;
};

std::vector<std::string> Column(const std::vector<std::vector<std::string>>& calls, size_t n)
{
    std::vector<std::string> column;
    for (const auto& call : calls) column.push_back(call.size() > n ? call[n] : "");
    return column;
}
} // namespace

TEST_F(PlayerShipTest, HeldThrustPushesEveryExhaustTowardsTheNoseWithTheEngineAndBoosterStrength)
{
    SpyOn("physics_apply_local_force");
    SpyOn("audio_play_sound_on");
    Value ship;
    std::vector<Track> track;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 600); // the Wasp, symmetric about its axis: engine 340
    });
    OnStep([&] {
        if (track.empty()) Key(key_W, true);
        track.push_back({Value(of(ship)[x]).Real(), Value(of(ship)[y]).Real(), Value(of(ship)[phy_linear_velocity_x]).Real(),
                         Value(of(ship)[phy_linear_velocity_y]).Real(), Value(of(ship)[phy_rotation]).Real()});
        if (track.size() == 10) of(ship)[boost_thrust] = 50;
    });
    RunCatalogue(20);
    Key(key_W, false);
    ASSERT_EQ(track.size(), 20u);
    std::vector<std::string> forces = Column(CallsOf("physics_apply_local_force"), 3);
    // Three exhausts a step, from the step after the key went down: 340 each before the booster, 390 after.
    ASSERT_EQ(forces.size(), 19u * 3);
    EXPECT_EQ(size_t(std::count(forces.begin(), forces.end(), "-390")), 10u * 3);
    EXPECT_EQ(size_t(std::count(forces.begin(), forces.end(), "-340")), 9u * 3);
    for (const std::string& along : Column(CallsOf("physics_apply_local_force"), 2)) EXPECT_EQ(along, "0");
    // One step of the world with linear damping 1 at 30 steps a second: v' = (v + a / 30) / (1 + 1 / 30), the
    // push a the same in every step of a constant force; the booster's push is 390 / 340 of the engine's.
    const double keep = 1 / (1 + 1.0 / 30);
    auto push = [&](size_t i) { return track[i].vy - keep * track[i - 1].vy; };
    double engine = push(4), boosted = push(14);
    EXPECT_LT(engine, 0); // towards the nose, up the screen
    for (size_t i = 4; i <= 10; ++i) EXPECT_NEAR(push(i), engine, std::abs(engine) * 0.02) << i;
    for (size_t i = 13; i < 20; ++i) EXPECT_NEAR(push(i), boosted, std::abs(boosted) * 0.02) << i;
    EXPECT_NEAR(boosted / engine, 390.0 / 340.0, 0.02);
    for (const Track& t : track) {
        EXPECT_NEAR(t.vx, 0, 1e-3);
        EXPECT_NEAR(t.rotation, 0, 1e-3);
    }
    EXPECT_LT(track.back().y, 600 - 20);
    // The engine loop starts once on the ship's emitter and keeps playing while the thrust lasts.
    auto sounds = CallsOf("audio_play_sound_on");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0][1], std::to_string(snd_Thrust_Loop));
    EXPECT_EQ(sounds[0][2], "1");
}

TEST_F(PlayerShipTest, AShipTurnedClockwiseAQuarterThrustsToTheRight)
{
    Value ship;
    double startX = 0, endX = 0, endY = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 400, 360);
        of(ship)[phy_rotation] = 90;
    });
    OnStep([&] {
        if (startX == 0) {
            startX = Value(of(ship)[x]).Real();
            Key(key_W, true);
        }
        endX = Value(of(ship)[x]).Real();
        endY = Value(of(ship)[y]).Real();
    });
    RunCatalogue(20);
    Key(key_W, false);
    EXPECT_GT(endX - startX, 5);
    EXPECT_LT(std::abs(endY - 360), (endX - startX) * 0.05);
}

TEST_F(PlayerShipTest, TurnKeysAndTheLeftStickTurnSixDegreesAStepWhatevertheStickDeflection)
{
    struct Case {
        bool pad;
        int key;
        float axis;
        double step;
    } cases[] = {{false, key_A, 0, -6}, {false, vk_right, 0, 6}, {false, vk_left, 0, -6}, {true, 0, -0.3f, -6}, {true, 0, 1.0f, 6},
                 {true, 0, 0.19f, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value ship;
        std::vector<double> rotation;
        OnCreate([&] {
            ship = MakeShip(0, 0, 0);
            if (c.pad) {
                global.GAMEPAD_CONTROLS = 1;
                global.MOUSE_CONTROLS = 0;
            }
        });
        OnStep([&] {
            if (c.pad) Pad({}, {{gp_axislh, c.axis}});
            else if (rotation.empty()) Key(c.key, true);
            rotation.push_back(Value(of(ship)[phy_rotation]).Real());
            if (rotation.size() == 12 && !c.pad) Key(c.key, false);
        });
        RunCatalogue(16);
        // Each step turns by the turn speed or not at all (within the world's own small drift).
        size_t turning = 0, still = 0;
        for (size_t i = 1; i < rotation.size(); ++i) {
            double delta = rotation[i] - rotation[i - 1];
            if (c.step != 0 && std::abs(delta - c.step) < 0.05) ++turning;
            else if (std::abs(delta) < 0.05) ++still;
        }
        if (c.step == 0) {
            EXPECT_EQ(still, rotation.size() - 1) << c.axis; // inside the dead zone
        } else {
            EXPECT_GE(turning, 9u) << c.key << " " << c.axis;
            EXPECT_EQ(turning + still, rotation.size() - 1) << c.key << " " << c.axis;
        }
        if (!c.pad) {
            EXPECT_LT(std::abs(rotation.back() - rotation[rotation.size() - 2]), 0.05) << c.key; // released
        }
        Key(c.key, false);
    }
}

TEST_F(PlayerShipTest, PadThrustButtonPushesEveryExhaustAndTurnsTheGamePadCameraOnWithTheStick)
{
    SpyOn("physics_apply_local_force");
    Value ship;
    double camera = 0, endY = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 400);
        global.GAMEPAD_CONTROLS = 1;
        global.MOUSE_CONTROLS = 0;
    });
    OnStep([&] {
        Pad({gp_shoulderlb}, {{gp_axislh, 0.5f}});
        camera = Value(of(ship)[GAMEPAD_CAM]).Real();
        endY = Value(of(ship)[y]).Real();
    });
    RunCatalogue(15);
    std::vector<std::string> forces = Column(CallsOf("physics_apply_local_force"), 3);
    EXPECT_GE(forces.size(), 30u);
    EXPECT_EQ(size_t(std::count(forces.begin(), forces.end(), "-340")), forces.size());
    EXPECT_EQ(camera, 1);
    EXPECT_LT(endY, 400);
}

TEST_F(PlayerShipTest, StrafeKeysKickAcrossTheShipAboveAndBelowTheCentreOfMassAndCancelTogether)
{
    SpyOn("physics_apply_local_impulse");
    Value ship, top, bottom;
    double vx = 0;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(8, 0, 0);
        top = of(ship)[strafe_top];
        bottom = of(ship)[strafe_bottom];
    });
    OnStep([&] {
        ++step;
        if (step == 2) Key(key_Q, true);
        if (step == 3) Key(key_Q, false);
        if (step == 8) vx = Value(of(ship)[phy_linear_velocity_x]).Real();
        if (step == 10) {
            Key(key_Q, true);
            Key(key_E, true);
        }
    });
    RunCatalogue(14);
    Key(key_Q, false);
    Key(key_E, false);
    auto calls = CallsOf("physics_apply_local_impulse");
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(bottom.Real() - top.Real(), 10);
    std::vector<std::vector<std::string>> expected = {
        {"0", bottom.Text(), "-130", "0"}, {"0", top.Text(), "-130", "0"}, // Q: to the left
        {"0", bottom.Text(), "-130", "0"}, {"0", top.Text(), "-130", "0"}, // Q and E in one step
        {"0", bottom.Text(), "130", "0"},  {"0", top.Text(), "130", "0"},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_LT(vx, 0);
}

TEST_F(PlayerShipTest, SpeedAboveTheLimitCapsTheThrustTheBodyBrakesAndRunawaySpeedIsClamped)
{
    Value ship;
    std::vector<double> speed, capped, vx;
    int step = 0;
    OnCreate([&] { ship = MakeShip(8, 0, 0); });
    OnStep([&] {
        ++step;
        speed.push_back(Value(of(ship)[ship_Velocity]).Real());
        capped.push_back(Value(of(ship)[thrust_Capped]).Real());
        vx.push_back(Value(of(ship)[phy_linear_velocity_x]).Real());
        if (step == 2) of(ship)[phy_linear_velocity_x] = 300;
        if (step == 40) of(ship)[phy_linear_velocity_x] = 500; // the ship's Step of this frame clamps it
        if (step == 42) of(ship)[phy_linear_velocity_x] = -500;
    });
    RunCatalogue(44);
    EXPECT_EQ(capped[2], 1) << speed[2];
    EXPECT_GT(speed[2], 220);
    EXPECT_LT(speed[2], 300);
    // No input: the body's damping slows it every step, until the cap lifts.
    for (size_t i = 3; i < 39; ++i) EXPECT_LT(speed[i], speed[i - 1]) << i;
    EXPECT_LT(speed[38], 220);
    EXPECT_EQ(capped[38], 0);
    EXPECT_LE(vx[40], 400);
    EXPECT_GT(vx[40], 350);
    EXPECT_LT(vx[42], -400);
}
