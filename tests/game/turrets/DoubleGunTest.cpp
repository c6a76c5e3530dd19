// The double gun turret: with the fire command held it fires a pair every six steps, heats by 9 a pair
// and cools by one a step, locks once the heat passes 42 and fires again when it has fallen to 21; the
// two barrels sit 5 pixels either side of the pivot along the direction aim - 90.
#include "tests/game/turrets/GameObjectRoom.h"

#include <set>

namespace {

class DoubleGun : public GameObjectRoom {};

TEST_F(DoubleGun, HeldFireLocksAfterThirteenPairsAndFiresAgainWhenCooledToHalf)
{
    Value turret;
    std::vector<int> shots;
    std::vector<double> locked;
    double last = 0;
    std::set<int32_t> made;
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        turret = instance_create(1500, 1500, obj_Player_Turret_Gun_Double);
    });
    OnStep([&] {
        ++frame;
        WITH(obj_Bullet) { made.insert(Value(id).Int()); } // a round ends after 90 steps: count those ever seen
        double now = double(made.size());
        // The turret, made after the harness instance, steps before it: a pair seen now came this frame.
        if (now == last + 2) shots.push_back(frame);
        else EXPECT_EQ(now, last) << "frame " << frame;
        last = now;
        locked.push_back(Value(of(turret)[OVERHEATED]).Real());
        of(turret)[FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(140), 0) << console;
    std::vector<int> expected;
    for (int f = 6; f <= 78; f += 6) expected.push_back(f);
    for (int f = 102; f <= 132; f += 6) expected.push_back(f);
    EXPECT_EQ(shots, expected);
    // Entry f - 1 is what frame f sees: the begin step of frame 79 locked it, that of frame 102 let go.
    ASSERT_GE(locked.size(), 104u);
    EXPECT_EQ(locked[77], 0);
    EXPECT_EQ(locked[78], 1);
    EXPECT_EQ(locked[100], 1);
    EXPECT_EQ(locked[101], 0);
}

TEST_F(DoubleGun, TheBarrelsSitAcrossTheAimAt45DegreesAndAlongItAtNoughtAndNinety)
{
    struct Case {
        double aim;
        double lx, ly, rx, ry; // the two bullets' starting offsets from the pivot
    } cases[] = {
        {0, 0, 5, 0, -5},
        {90, 5, 0, -5, 0},
        {45, 3.5355, 3.5355, -3.5355, -3.5355},
    };
    std::vector<Value> turrets;
    std::vector<std::vector<double>> made;
    SpyOn("instance_create");
    OnCreate([&] {
        NewProfile();
        for (const Case& c : cases) {
            turrets.push_back(instance_create(1000, 1000, obj_Player_Turret_Gun_Double));
            of(turrets.back())[gun_target_Angle] = c.aim;
            of(turrets.back())[FIRE] = 1;
        }
        harness::The().calls.clear();
    });
    EXPECT_EQ(RunRoom(8), 0) << console;
    for (const harness::SpiedCall& call : SpiedCalls())
        if (std::atof(call.args[2].c_str()) == obj_Bullet) made.push_back({std::atof(call.args[0].c_str()), std::atof(call.args[1].c_str())});
    ASSERT_EQ(made.size(), 2 * std::size(cases));
    // The turrets step in the order they were made, each its left barrel first.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].aim);
        EXPECT_NEAR(made[2 * i][0] - 1000, cases[i].lx, 0.01); // spied arguments come as text with two decimals
        EXPECT_NEAR(made[2 * i][1] - 1000, cases[i].ly, 0.01); // spied arguments come as text with two decimals
        EXPECT_NEAR(made[2 * i + 1][0] - 1000, cases[i].rx, 0.01); // spied arguments come as text with two decimals
        EXPECT_NEAR(made[2 * i + 1][1] - 1000, cases[i].ry, 0.01); // spied arguments come as text with two decimals
    }
}

} // namespace
