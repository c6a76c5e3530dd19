// The secondary-weapon pods: a held fire command launches in the next step and then once a reload while
// ammunition lasts, each pod its own projectile along the aim with its own push; the mini-rocket pod a
// fan of three for one unit; the old large-bomb pod never launches.
#include "tests/game/turrets/GameObjectRoom.h"

#include <set>

namespace {

struct PodCase {
    const char* name;
    int32_t pod, projectile;
    std::vector<std::array<double, 3>> fan; // per projectile: angle from the aim, local force x, y
    double thrust; // a rocket's own push along its axis in its Step, in the launch frame too
    bool turns;    // a bomb turns along its path in its Step: to 0 in its first
};

const PodCase kPods[] = {
    {"Missile", obj_Player_Missile_Pod, obj_Rocket_Small, {{0, 0, -18}}, 5, false},
    {"SmallBomb", obj_Player_Small_Bomb_Pod, obj_Bomb_Small, {{0, 0, -400}}, 0, true},
    {"LargeBomb", obj_Player_Large_Bomb_Pod, obj_Bomb_Large, {{0, 0, -550}}, 0, true},
    {"Cluster", obj_Player_Cluster_Pod, obj_Cluster_Bomb, {{0, 0, -825}}, 0, true},
    {"MiniRocket", obj_Player_Mini_Rocket_Pod, obj_Mini_Rocket, {{0, 0, -7}, {5, 7, -5}, {-5, -7, -5}}, 3, false},
};

class Pods : public GameObjectRoom, public ::testing::WithParamInterface<PodCase> {};

// The world direction of a local force on a body turned by `rotation` degrees clockwise.
double PodForceHeading(double rotation, double fx, double fy)
{
    double r = rotation * M_PI / 180;
    return std::atan2(fx * std::cos(r) - fy * std::sin(r), -(fx * std::sin(r) + fy * std::cos(r))) * 180 / M_PI;
}

TEST_P(Pods, HeldFireLaunchesOnceAReloadUntilTheThreeUnitsAreSpent)
{
    const PodCase& c = GetParam();
    const double aim = 30;
    Value pod;
    Launches launches;
    std::vector<double> count, hasBomb;
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        pod = instance_create(1500, 1500, c.pod);
    });
    OnStep([&] {
        ++frame;
        TrackLaunches(c.projectile, frame, launches);
        count.push_back(Value(of(pod)[bomb_count]).Real());
        hasBomb.push_back(Value(of(pod)[HAS_BOMB]).Real());
        of(pod)[gun_target_Angle] = aim;
        of(pod)[M_FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(400), 0) << console;

    // The pod steps before the harness instance: it takes the held command in frames 2, 122 and 242 (the
    // steps in which Alarm 1 makes it ready again), and each launch comes in the alarm pass of the next
    // frame, seen by the harness in that frame (Launch::frame is one less).
    std::vector<int> expected, frames;
    for (int f : {2, 122, 242})
        for (size_t i = 0; i < c.fan.size(); ++i) expected.push_back(f);
    for (const auto& [key, l] : launches) frames.push_back(l.frame);
    EXPECT_EQ(frames, expected);
    size_t i = 0;
    for (const auto& [key, l] : launches) {
        const auto& [angle, fx, fy] = c.fan[i++ % c.fan.size()];
        EXPECT_EQ(l.isPlayer, 1);
        EXPECT_EQ(l.bullet, 1);
        EXPECT_EQ(l.startRot, aim + angle);
        // A bomb's own Step, which runs before the harness sees it, turns it along its path: to 0 at first.
        EXPECT_NEAR(l.rotation, c.turns ? 0 : aim + angle, 0.05);
        // The push, given in the projectile's frame, moves it along the aim (and the fan's side rockets
        // off it), with the force's own strength; a rocket's thrust in its first Step adds to it.
        ASSERT_TRUE(l.moved);
        EXPECT_NEAR(HeadingDifference(HeadingOf(l.vx, l.vy), PodForceHeading(aim + angle, fx, fy - c.thrust)), 0, 0.5);
        EXPECT_NEAR(std::hypot(l.vx, l.vy), SpeedAfterPush(std::hypot(fx, fy - c.thrust), l.mass, l.damping), 1);
    }
    // Entry f - 1 is what the harness sees in frame f, after the pod's Step: the Step of frame 242 took
    // the last unit and knew at once that the pod is empty, a frame before the last bomb is launched.
    ASSERT_GE(count.size(), 400u);
    EXPECT_EQ(count[1], 2);
    EXPECT_EQ(count[240], 1);
    EXPECT_EQ(hasBomb[240], 1);
    EXPECT_EQ(count[241], 0);
    EXPECT_EQ(hasBomb[241], 0);
    EXPECT_EQ(count.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPod, Pods, ::testing::ValuesIn(kPods), [](const auto& info) { return std::string(info.param.name); });

class PodEdges : public GameObjectRoom {};

TEST_F(PodEdges, TheOldLargeBombPodKeepsItsCommandAndNeverLaunches)
{
    Value pod;
    double fire = 0, ready = 0, bombs = 0, launched = -1;
    OnCreate([&] {
        NewProfile();
        pod = instance_create(1500, 1500, obj_Player_Large_Bomb_Pod_Old);
    });
    OnStep([&] {
        fire = Value(of(pod)[M_FIRE]).Real();
        ready = Value(of(pod)[M_READY]).Real();
        bombs = Value(of(pod)[bomb_count]).Real();
        launched = Value(instance_number(obj_Bomb_Large)).Real();
        of(pod)[M_FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(10), 0) << console;
    EXPECT_EQ(fire, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(bombs, 3);
    EXPECT_EQ(launched, 0);
}

TEST_F(PodEdges, ACommandWhileReloadingIsDroppedAndARefillReArmsThePod)
{
    Value pod;
    std::vector<int> launched;
    std::set<int32_t> made; // a rocket ends after 90 steps: count the ones ever seen
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        of(obj_Player_Info)[bomb_count_max] = 1;
        pod = instance_create(1500, 1500, obj_Player_Missile_Pod);
    });
    OnStep([&] {
        ++frame;
        WITH(obj_Rocket_Small) { made.insert(Value(id).Int()); }
        launched.push_back(int(made.size()));
        // Commands in frames 1 (taken), 60 (reloading), 130 (empty), and 200 after a refill in 150; the
        // pod takes each in the next frame.
        if (frame == 150) of(pod)[bomb_count] = 1;
        if (frame == 1 || frame == 60 || frame == 130 || frame == 200) of(pod)[M_FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(205), 0) << console;
    ASSERT_GE(launched.size(), 205u);
    EXPECT_EQ(launched[2], 1);   // launched in frame 3
    EXPECT_EQ(launched[199], 1); // nothing from the commands in frames 60 and 130
    EXPECT_EQ(launched[202], 2); // the refilled pod took the command of frame 200
}

} // namespace
