// The gun turrets: with the fire command held, each fires at its own rate, launches its projectiles
// from where it stands along its aim with its spread and push, counts its shots, recoils the ship, and
// keeps its emitter on itself; the gun switch holds the fire command back.
#include "tests/game/turrets/GameObjectRoom.h"

#include "runner/audio/AudioEmitter.h"

void rux_Object_obj_Player_Turret_Gun_Single_Draw_0(CInstance* self, CInstance* other);
void rux_Object_obj_Player_Turret_Gun_Single_Draw_64(CInstance* self, CInstance* other);

namespace {

struct GunCase {
    const char* name;
    int32_t turret;
    int32_t projectile;
    int fireRate, pellets;
    double accuracy, force;
    bool flash, counted;
};

const GunCase kGuns[] = {
    {"Single", obj_Player_Turret_Gun_Single, obj_Bullet, 6, 1, 12, 400, true, true},
    {"Shotgun", obj_Player_Turret_Shotgun, obj_Shotgun, 6, 4, 36, 100, false, false},
    {"Laser", obj_Player_Turret_Laser, obj_Plasma, 9, 1, 4, 100, false, true},
    {"Cannon", obj_Player_Turret_Gun_Cannon, obj_Bullet_P_Cannon, 18, 1, 8, 500, true, true},
};

class GunTurrets : public GameObjectRoom, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunTurrets, HeldFireShootsAtTheTurretsRateAlongItsAimWithItsSpreadAndPush)
{
    {
        const GunCase& gun = GetParam();
        const double aim = 60;
        Value turret;
        Launches launches;
        std::vector<double> flashes;
        double counted = -1;
        int frame = 0;
        OnCreate([&] {
            NewProfile();
            turret = instance_create(1500, 1500, gun.turret);
        });
        OnStep([&] {
            ++frame;
            TrackLaunches(gun.projectile, frame, launches);
            flashes.push_back(Value(of(turret)[MUZZLE_FLASH]).Real());
            counted = Value(of(obj_Achievement_Monitor)[bullets_fired]).Real();
            of(turret)[gun_target_Angle] = aim;
            of(turret)[FIRE] = 1;
        });
        EXPECT_EQ(RunRoom(40), 0) << console;

        // The turret steps before the harness instance, so it takes a command of frame f in frame f + 1:
        // shots for the commands of frames 1, 1 + rate, ... up to 39 (the last one is not seen).
        std::vector<int> expected, frames;
        for (int f = 1; f < 40; f += gun.fireRate)
            for (int p = 0; p < gun.pellets; ++p) expected.push_back(f);
        for (const auto& [key, l] : launches) frames.push_back(l.frame);
        EXPECT_EQ(frames, expected);
        for (const auto& [key, l] : launches) {
            EXPECT_EQ(l.isPlayer, 1);
            EXPECT_EQ(l.bullet, 1);
            EXPECT_EQ(l.startRot, aim);
            double spread = l.rotation - aim;
            EXPECT_NEAR(spread, std::round(spread), 0.05);
            EXPECT_LE(std::abs(spread), gun.accuracy / 2 + 0.05);
            if (!l.moved) continue; // the last few, made too late to move before the end
            // Pushed along its own forward axis with the turret's force: it moves the way it points.
            EXPECT_NEAR(HeadingDifference(HeadingOf(l.vx, l.vy), l.rotation), 0, 0.5);
            EXPECT_NEAR(std::hypot(l.vx, l.vy), SpeedAfterPush(gun.force, l.mass, l.damping), 1);
        }
        EXPECT_EQ(counted, gun.counted ? double(expected.size()) : 0);
        bool anyFlash = std::find(flashes.begin(), flashes.end(), 1.0) != flashes.end();
        EXPECT_EQ(anyFlash, gun.flash);
    }
}

INSTANTIATE_TEST_SUITE_P(EachGun, GunTurrets, ::testing::ValuesIn(kGuns), [](const auto& info) { return std::string(info.param.name); });

class GunTurretEdges : public GameObjectRoom {};

// The numbers a spied call got.
std::vector<double> Numbers(const harness::SpiedCall& call)
{
    std::vector<double> out;
    for (const std::string& arg : call.args) out.push_back(std::atof(arg.c_str()));
    return out;
}

TEST_F(GunTurretEdges, WithTheGunOffTheCommandWaitsWhileTheEmitterFollowsTheTurret)
{
    Value turret;
    std::vector<double> fire, bullets, emitterX, turretX;
    double shotX = 0;
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        global.P_GUN_ON = 0;
        turret = instance_create(1500, 1500, obj_Player_Turret_Gun_Single);
    });
    OnStep([&] {
        ++frame;
        fire.push_back(Value(of(turret)[FIRE]).Real());
        bullets.push_back(Value(instance_number(obj_Bullet)).Real());
        const AudioEmitter* e = Audio_EmitterAt(Value(of(turret)[s_emit]).Int());
        emitterX.push_back(e ? e->position[0] : -1);
        turretX.push_back(Value(of(turret)[x]).Real());
        if (bullets.back() == 1 && shotX == 0) shotX = Value(of(obj_Bullet)[x]).Real();
        // The ship carries the turret along; the command comes once, in frame 1.
        of(turret)[x] += 10;
        if (frame == 1) of(turret)[FIRE] = 1;
        if (frame == 6) global.P_GUN_ON = 1;
    });
    EXPECT_EQ(RunRoom(8), 0) << console;
    ASSERT_EQ(fire.size(), 8u);
    for (int f = 2; f <= 6; ++f) {
        EXPECT_EQ(fire[f - 1], 1) << "frame " << f;
        EXPECT_EQ(bullets[f - 1], 0) << "frame " << f;
    }
    // The emitter stands where the turret stood at the end of the last Step.
    for (int f = 2; f <= 8; ++f) EXPECT_EQ(emitterX[f - 1], turretX[f - 1]) << "frame " << f;
    // Switched on in frame 6, the waiting command fires in the turret's next Step and is used up.
    EXPECT_EQ(bullets[6], 1);
    EXPECT_EQ(fire[6], 0);
    EXPECT_EQ(shotX, turretX[6]); // from where the ship had carried the turret
}

// The recoil of each gun turret: one sprite height along the barrel times its recoil factor, pointing
// back from the barrel's tip (the shotgun's with its own sprite and factor).
struct RecoilCase {
    int32_t turret;
    double aim, length;
};
const RecoilCase kRecoils[] = {
    {obj_Player_Turret_Gun_Single, 0, 26 * 0.3},
    {obj_Player_Turret_Laser, 90, 14 * 0.3},
    {obj_Player_Turret_Gun_Cannon, 180, 32 * 0.3 * 1.2},
    {obj_Player_Turret_Shotgun, 270, 16 * 0.3 * 1.4},
};

std::vector<double> ExpectedRecoil(const RecoilCase& c)
{
    double a = (90 - c.aim) * M_PI / 180;
    return {-c.length * std::cos(a), c.length * std::sin(a)};
}

TEST_F(GunTurretEdges, TheRecoilPointsBackFromTheBarrelTip)
{
    std::vector<Value> turrets;
    std::vector<std::vector<double>> recoils;
    OnCreate([&] {
        NewProfile();
        for (const RecoilCase& c : kRecoils) {
            turrets.push_back(instance_create(1500, 1500, c.turret));
            of(turrets.back())[gun_target_Angle] = c.aim;
        }
    });
    OnStep([&] {
        recoils.clear();
        for (const Value& t : turrets) recoils.push_back({Value(of(t)[vec_x]).Real(), Value(of(t)[vec_y]).Real()});
    });
    EXPECT_EQ(RunRoom(2), 0) << console;
    ASSERT_EQ(recoils.size(), std::size(kRecoils));
    for (size_t i = 0; i < std::size(kRecoils); ++i) {
        std::vector<double> expected = ExpectedRecoil(kRecoils[i]);
        EXPECT_NEAR(recoils[i][0], expected[0], 1e-9) << "aim " << kRecoils[i].aim;
        EXPECT_NEAR(recoils[i][1], expected[1], 1e-9) << "aim " << kRecoils[i].aim;
    }
}

TEST_F(GunTurretEdges, AShotPushesTheShipAtItsOwnPositionWithTheRecoil)
{
    std::vector<Value> turrets;
    int frame = 0;
    SpyOn("physics_apply_impulse");
    OnCreate([&] {
        NewProfile();
        scripts::get_player_ship(1000, 1000); // the level's ship, a Wasp with single guns and a bomb pod
        for (const RecoilCase& c : kRecoils) turrets.push_back(instance_create(1500, 1500, c.turret));
    });
    OnStep([&] {
        ++frame;
        for (size_t i = 0; i < turrets.size(); ++i) {
            of(turrets[i])[gun_target_Angle] = kRecoils[i].aim;
            if (frame == 2) of(turrets[i])[FIRE] = 1;
        }
    });
    EXPECT_EQ(RunRoom(4), 0) << console;
    // One impulse a turret (in the order the turrets step), at the ship's own position, so no torque.
    ASSERT_EQ(SpiedCalls().size(), std::size(kRecoils));
    for (const RecoilCase& c : kRecoils) {
        std::vector<double> expected = ExpectedRecoil(c);
        expected.insert(expected.begin(), {1000, 1000});
        int matches = 0;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            std::vector<double> args = Numbers(call);
            bool same = args.size() == 4;
            for (size_t k = 0; same && k < 4; ++k) same = std::abs(args[k] - expected[k]) < 0.01;
            matches += same;
        }
        EXPECT_EQ(matches, 1) << "aim " << c.aim << ", length " << c.length;
    }
}

TEST_F(GunTurretEdges, AtSixtyStepsASecondTheSingleGunReloadsInTwelveAndPushesWithAQuarter)
{
    double rate = 0, force = 0, cannonRate = 0;
    OnCreate([&] {
        NewProfile();
        room_speed = 60;
        Value single = instance_create(1500, 1500, obj_Player_Turret_Gun_Single);
        Value cannon = instance_create(1500, 1500, obj_Player_Turret_Gun_Cannon);
        rate = Value(of(single)[fire_rate]).Real();
        force = Value(of(single)[bullet_force]).Real();
        cannonRate = Value(of(cannon)[fire_rate]).Real();
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(rate, 12);
    EXPECT_EQ(force, 100);
    EXPECT_EQ(cannonRate, 18);
}

TEST_F(GunTurretEdges, TheOldLaserTurretStandsStillWithoutABody)
{
    Value turret;
    double tx = 0, ty = 0;
    OnCreate([&] {
        NewProfile();
        turret = instance_create(1500, 1500, obj_Player_Turret_Laser_old);
        of(turret)[mx] = 200;
        of(turret)[my] = 300;
    });
    OnStep([&] {
        tx = Value(of(turret)[x]).Real();
        ty = Value(of(turret)[y]).Real();
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_EQ(tx, 1500);
    EXPECT_EQ(ty, 1500);
}

TEST_F(GunTurretEdges, TheFlashShowsForThreeDrawsAndTheTurretHidesWithTheFireControl)
{
    Value turret;
    int frame = 0;
    std::vector<std::vector<double>> flashes;
    size_t turretDraws = 0, hiddenDraws = 0;
    SpyOn("draw_sprite_ext");
    OnCreate([&] {
        NewProfile();
        turret = instance_create(1500, 1500, obj_Player_Turret_Gun_Single);
    });
    OnStep([&] {
        ++frame;
        // The draw of the frame before, then the commands of this one.
        harness::The().calls.clear();
        RunEvent(rux_Object_obj_Player_Turret_Gun_Single_Draw_0, turret);
        for (const harness::SpiedCall& call : SpiedCalls()) {
            std::vector<double> args = Numbers(call);
            if (args[0] == spr_Muzzle_Flash) flashes.push_back(args);
            else if (frame <= 8) ++turretDraws;
            else ++hiddenDraws;
        }
        of(turret)[gun_target_Angle] = 90;
        if (frame == 1 || frame == 9) of(turret)[FIRE] = 1;
        if (frame == 8) hud_Fire_ON = 0;
    });
    EXPECT_EQ(RunRoom(14), 0) << console;
    ASSERT_EQ(flashes.size(), 3u);
    for (const std::vector<double>& f : flashes) {
        EXPECT_NEAR(f[2], 1520, 0.01); // 20 pixels out along an aim to the right
        EXPECT_NEAR(f[3], 1500, 0.01);
        EXPECT_NEAR(f[6], -90, 0.01);
    }
    EXPECT_EQ(turretDraws, 8u); // one a draw while the fire control is shown
    EXPECT_EQ(hiddenDraws, 0u);
}

TEST_F(GunTurretEdges, TheAimMarkerLies128GuiPixelsFromTheShipUnlessTheMouseSteersOrTheGameIsPaused)
{
    Value turret;
    std::vector<std::vector<double>> marks;
    std::vector<size_t> counts;
    double window = 0;
    SpyOn("draw_sprite");
    OnCreate([&] {
        NewProfile();
        view_wview[0] = 640;
        view_xview[0] = 100;
        view_yview[0] = 50;
        window = window_get_width().Real();
        global.player_pos_x = 700;
        global.player_pos_y = 400;
        turret = instance_create(700, 400, obj_Player_Turret_Gun_Single);
        of(turret)[gun_target_Angle] = 90;
    });
    OnStep([&] {
        for (int state = 0; state < 4; ++state) {
            global.P_GUN_ON = state != 1;
            global.PAUSED = state == 2;
            global.MOUSE_CONTROLS = state == 3;
            harness::The().calls.clear();
            RunEvent(rux_Object_obj_Player_Turret_Gun_Single_Draw_64, turret);
            counts.push_back(SpiedCalls().size());
            if (!SpiedCalls().empty()) marks.push_back(Numbers(SpiedCalls()[0]));
        }
        global.P_GUN_ON = 1;
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(counts, (std::vector<size_t>{1, 0, 0, 0}));
    ASSERT_EQ(marks.size(), 1u);
    // View 0 is 640 wide: window / 640 GUI pixels a room pixel, on both axes (the harness has no window,
    // so the ship sits at the GUI's corner and the marker's offset along the aim shows alone).
    double scale = window / 640;
    EXPECT_EQ(marks[0][0], spr_Reticule);
    EXPECT_NEAR(marks[0][2], (700 - 100) * scale + 128, 0.01);
    EXPECT_NEAR(marks[0][3], (400 - 50) * scale, 0.01);
}

} // namespace
