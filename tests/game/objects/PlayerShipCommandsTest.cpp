// The ship's commands to its weapons and hook: the aim from the mouse and from the right stick handed to
// every turret and the pod, the fire commands with the pad's rumble, the cursor and the cargo release.
// The turrets and the pod here are plain holders of the commands (objects without events), so that
// what the ship sets stays to be read.
#include "tests/game/objects/PlayerShipFixture.h"

#include <cmath>

using namespace kit;

namespace {

// Four stand-in turrets and a stand-in pod in place of the ship's own.
void HoldersFor(const Value& ship)
{
    for (int i = 0; i < 5; ++i) {
        Value holder = instance_create(0, 0, obj_Player_Turret_Laser_old);
        of(holder)[FIRE] = 0;
        of(holder)[M_FIRE] = 0;
        of(holder)[gun_target_Angle] = 0;
        if (i < 4) of(ship)[turret_list][i] = holder;
        else of(ship)[missile_pod] = holder;
    }
}

struct Seen {
    double aim = 0, turretAim = 0, podAim = 0, fire = 0, podFire = 0, left = 0, right = 0, cursor = 0, camera = 0;
};

Seen Look(const Value& ship)
{
    Seen s;
    s.aim = Value(of(ship)[gun_target_Angle]).Real();
    s.turretAim = Value(of(of(ship)[turret_list][3])[gun_target_Angle]).Real();
    s.podAim = Value(of(of(ship)[missile_pod])[gun_target_Angle]).Real();
    s.fire = 0;
    for (int i = 0; i < 4; ++i) s.fire += Value(of(of(ship)[turret_list][i])[FIRE]).Real();
    s.podFire = Value(of(of(ship)[missile_pod])[M_FIRE]).Real();
    s.left = Value(of(ship)[MOUSE_L_FIRE]).Real();
    s.right = Value(of(ship)[MOUSE_R_FIRE]).Real();
    s.cursor = Value(cursor_sprite).Real();
    s.camera = Value(of(ship)[gp_cam_angle]).Real();
    for (int i = 0; i < 4; ++i) of(of(ship)[turret_list][i])[FIRE] = 0;
    of(of(ship)[missile_pod])[M_FIRE] = 0;
    return s;
}
} // namespace

TEST_F(PlayerShipTest, MouseAimsEveryTurretAndThePodAndItsButtonsFireThemWithTheCursorRedWhileFiring)
{
    struct Phase {
        int dx, dy;
        double angle;
    } phases[] = {{100, 0, 90}, {0, -100, 0}, {0, 100, 180}, {-100, 0, 270}};
    Value ship;
    std::vector<Seen> seen;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 360);
        HoldersFor(ship);
    });
    OnStep([&] {
        seen.push_back(Look(ship));
        ++step;
        if (step % 4 == 1 && step / 4 < 4) {
            const Phase& p = phases[step / 4];
            IO_OnMouseMove(640 + p.dx, 360 + p.dy);
        }
        if (step == 18) IO_OnMouseDown(1, 540, 360);
        if (step == 22) IO_OnMouseDown(2, 540, 360);
        if (step == 26) {
            IO_OnMouseUp(1, 540, 360);
            IO_OnMouseUp(2, 540, 360);
        }
    });
    RunCatalogue(30);
    ASSERT_EQ(seen.size(), 30u);
    for (int k = 0; k < 4; ++k) {
        const Seen& s = seen[size_t(4 * k + 4)];
        EXPECT_NEAR(std::fmod(s.aim + 360, 360), phases[k].angle, 1e-6) << k;
        EXPECT_EQ(s.turretAim, s.aim) << k;
        EXPECT_EQ(s.podAim, s.aim) << k;
        EXPECT_EQ(s.fire, 0) << k;
        EXPECT_EQ(s.cursor, spr_green_cursor) << k;
    }
    // The left button held through steps 19 to 26: every turret fires in every step; the right button's
    // press fires the pod once.
    for (size_t i = 18; i <= 25; ++i) {
        EXPECT_EQ(seen[i].fire, 4) << i;
        EXPECT_EQ(seen[i].left, 1) << i;
        EXPECT_EQ(seen[i].cursor, spr_red_cursor) << i;
    }
    double podFires = 0;
    for (const Seen& s : seen) podFires += s.podFire;
    EXPECT_EQ(podFires, 1);
    EXPECT_EQ(seen[29].fire, 0);
    EXPECT_EQ(seen[29].left, 0);
    EXPECT_EQ(seen[29].cursor, spr_green_cursor);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}

TEST_F(PlayerShipTest, TheGunSwitchOffStopsTheMouseFireButNotTheAim)
{
    Value ship;
    Seen last;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 360);
        HoldersFor(ship);
        global.P_GUN_ON = 0;
    });
    int step = 0;
    OnStep([&] {
        if (++step == 1) {
            IO_OnMouseMove(740, 360);
            IO_OnMouseDown(1, 740, 360);
        }
        last = Look(ship);
    });
    RunCatalogue(6);
    IO_OnMouseUp(1, 740, 360);
    EXPECT_EQ(last.fire, 0);
    EXPECT_EQ(last.left, 0);
    EXPECT_NEAR(last.turretAim, 90, 1e-6);
    EXPECT_EQ(last.cursor, spr_green_cursor);
}

TEST_F(PlayerShipTest, RightStickAimsTheGunsAndTheCameraAndFiresPastItsFiringDeflectionWithRumble)
{
    SpyOn("gamepad_set_vibration");
    struct Phase {
        float h, v;
        double angle, camera, fire;
    } phases[] = {{0, -1, 0, 90, 4}, {1, 0, 90, 0, 4}, {0.3f, -0.3f, 45, 45, 0}, {0.5f, 0.5f, 135, -45, 4}};
    Value ship;
    std::vector<Seen> seen;
    std::vector<double> alarms;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 360);
        HoldersFor(ship);
        global.GAMEPAD_CONTROLS = 1;
        global.MOUSE_CONTROLS = 0;
    });
    OnStep([&] {
        seen.push_back(Look(ship));
        alarms.push_back(Value(of(ship)[kit::vars::alarm][1]).Real());
        const Phase& p = phases[std::min(step / 4, 3)];
        Pad({gp_shoulderrb}, {{gp_axisrh, p.h}, {gp_axisrv, p.v}});
        ++step;
    });
    RunCatalogue(17);
    for (int k = 0; k < 4; ++k) {
        const Seen& s = seen[size_t(4 * k + 3)];
        EXPECT_NEAR(s.aim, phases[k].angle, 1e-4) << k;
        EXPECT_NEAR(s.camera, phases[k].camera, 1e-4) << k;
        EXPECT_EQ(s.turretAim, s.aim) << k;
        EXPECT_EQ(s.fire, phases[k].fire) << k;
        EXPECT_EQ(s.podFire, 1) << k; // the pad repeats the pod command while the button is held
    }
    // Every firing turret and the pod rumble the pad; the ship's alarm 1 stops it a quarter second later.
    auto calls = CallsOf("gamepad_set_vibration");
    size_t guns = size_t(std::count(calls.begin(), calls.end(), std::vector<std::string>{"0", "0.10", "0"}));
    size_t pods = size_t(std::count(calls.begin(), calls.end(), std::vector<std::string>{"0", "0", "0.10"}));
    EXPECT_GE(guns, 4u * 9);
    EXPECT_GE(pods, 15u);
    EXPECT_NEAR(alarms.back(), 7.5, 1.0);
}

TEST_F(PlayerShipTest, HoldingTheReleaseKeyLetsTheCargoGoInEveryStep)
{
    Value ship;
    double detach_seen = 0, carrying_seen = 1;
    Value hook;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0);
        hook = of(ship)[ship_hook];
        of(hook)[detach] = 0;
    });
    OnStep([&] {
        if (++step == 1) Key(key_S, true);
        if (step > 3) {
            detach_seen = Value(of(hook)[detach]).Real();
            carrying_seen = Value(global.player_carrying).Real();
        }
        global.player_carrying = 1;
    });
    RunCatalogue(6);
    Key(key_S, false);
    // The Begin Step lets go of the load and asks for the release, which the ship's Step hands to the hook.
    EXPECT_EQ(detach_seen, 1);
    EXPECT_EQ(carrying_seen, 0);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}
