// The plasma arc and lightning turrets: with the fire command held they shoot at the profile's rate, the
// plasma arc one arc a shot, the lightning turret a linked pair of bolts pushed apart, each projectile
// with its own whole-degree spread; a command waits while the gun is off and is dropped while reloading.
#include "tests/game/turrets/GameObjectRoom.h"

namespace {

struct ArcCase {
    const char* name;
    int32_t turret, projectile;
    std::vector<std::pair<double, double>> pushes; // the local force on each projectile of a shot
};

const ArcCase kArcs[] = {
    {"PlasmaArc", obj_Player_Turret_Plasma_Arc, obj_Arc, {{0, -100}}},
    {"Lightning", obj_Player_Turret_Lightning, obj_Lightning_Bullet, {{10, -30}, {-10, -30}}},
};

class ArcTurrets : public GameObjectRoom, public ::testing::WithParamInterface<ArcCase> {};

// The world direction of a local force on a body turned by `rotation` degrees clockwise.
double ForceHeading(double rotation, double fx, double fy)
{
    double r = rotation * M_PI / 180;
    return std::atan2(fx * std::cos(r) - fy * std::sin(r), -(fx * std::sin(r) + fy * std::cos(r))) * 180 / M_PI;
}

TEST_P(ArcTurrets, HeldFireShootsEverySixStepsWithOneSoundAShot)
{
    const ArcCase& c = GetParam();
    const double aim = -45;
    Value turret;
    Launches launches;
    int frame = 0;
    SpyOn("audio_play_sound_on");
    OnCreate([&] {
        NewProfile();
        turret = instance_create(1500, 1500, c.turret);
    });
    OnStep([&] {
        ++frame;
        TrackLaunches(c.projectile, frame, launches);
        of(turret)[gun_target_Angle] = aim;
        of(turret)[FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(40), 0) << console;

    std::vector<int> expected, frames;
    for (int f = 1; f < 40; f += 6)
        for (size_t p = 0; p < c.pushes.size(); ++p) expected.push_back(f);
    for (const auto& [key, l] : launches) frames.push_back(l.frame);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(SpiedCalls().size(), expected.size() / c.pushes.size());
    size_t i = 0;
    for (const auto& [key, l] : launches) {
        const auto& [fx, fy] = c.pushes[i++ % c.pushes.size()];
        EXPECT_EQ(l.isPlayer, 1);
        EXPECT_EQ(l.bullet, 1);
        EXPECT_EQ(l.startRot, aim);
        double spread = l.rotation - aim;
        EXPECT_NEAR(spread, std::round(spread), 0.05);
        EXPECT_LE(std::abs(spread), 8.05);
        if (!l.moved) continue;
        EXPECT_NEAR(HeadingDifference(HeadingOf(l.vx, l.vy), ForceHeading(l.rotation, fx, fy)), 0, 0.5);
        EXPECT_NEAR(std::hypot(l.vx, l.vy), SpeedAfterPush(std::hypot(fx, fy), l.mass, l.damping), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EachTurret, ArcTurrets, ::testing::ValuesIn(kArcs), [](const auto& info) { return std::string(info.param.name); });

class ArcTurretEdges : public GameObjectRoom {};

TEST_F(ArcTurretEdges, TheSecondBoltOfAPairDrawsTheArcToTheFirst)
{
    Value turret;
    std::vector<double> ids;
    double parentOfFirst = 0, childOfSecond = 0, arcOfSecond = 0;
    OnCreate([&] {
        NewProfile();
        turret = instance_create(1500, 1500, obj_Player_Turret_Lightning);
        of(turret)[FIRE] = 1;
    });
    OnStep([&] {
        if (!ids.empty()) return;
        if (instance_number(obj_Lightning_Bullet) != 2) return;
        // Made in this order: the first bolt is the child, the second the parent.
        ids = {Value(of(turret)[new_bullet_child]).Real(), Value(of(turret)[new_bullet_parent]).Real()};
        EXPECT_LT(ids[0], ids[1]);
        parentOfFirst = Value(of(ids[0])[prent]).Real();
        childOfSecond = Value(of(ids[1])[child]).Real();
        arcOfSecond = Value(of(ids[1])[PLOT_ARC]).Real();
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(parentOfFirst, ids[1]); // the first knows the second as its parent
    EXPECT_EQ(childOfSecond, ids[0]); // the second knows the first as its child
    EXPECT_EQ(arcOfSecond, 1);
}

TEST_F(ArcTurretEdges, ACommandWaitsWhileTheGunIsOffAndIsDroppedWhileReloading)
{
    Value turret;
    std::vector<double> fire, arcs;
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        global.P_GUN_ON = 0;
        turret = instance_create(1500, 1500, obj_Player_Turret_Plasma_Arc);
    });
    OnStep([&] {
        ++frame;
        fire.push_back(Value(of(turret)[FIRE]).Real());
        arcs.push_back(Value(instance_number(obj_Arc)).Real());
        if (frame == 1 || frame == 6) of(turret)[FIRE] = 1;
        if (frame == 4) global.P_GUN_ON = 1;
    });
    EXPECT_EQ(RunRoom(12), 0) << console;
    ASSERT_EQ(fire.size(), 12u);
    EXPECT_EQ(fire[3], 1);  // frame 4 still sees the command of frame 1
    EXPECT_EQ(arcs[3], 0);
    EXPECT_EQ(arcs[4], 1);  // fired in the turret's first Step with the gun on
    EXPECT_EQ(fire[4], 0);
    EXPECT_EQ(fire[6], 0);  // the command of frame 6 came while reloading and was dropped
    EXPECT_EQ(arcs[11], 1); // and fired nothing when the turret was ready again in frame 11
}

} // namespace
