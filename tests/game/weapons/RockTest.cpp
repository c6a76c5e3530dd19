// The rocks: a blast pushes a rock for 40 steps and takes its damage once; two blasts of 30 break it into
// 5 rock bits, one leaves it at 20; a far blast pushes without harm.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class Rocks : public WeaponRoom {};

TEST_F(Rocks, TwoBlastsOfThirtyBreakARockIntoFiveBits)
{
    Value rock, whole;
    std::vector<double> health;
    std::vector<int> alive;
    double bitsType = -1;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        rock = instance_create(1500, 1500, obj_Rock4);
        whole = instance_create(2000, 1500, obj_Rock5);
    });
    OnStep([&] {
        ++frame;
        if (frame == 1 || frame == 5) {
            of(rock)[blast_damage] = 30;
            of(rock)[blast] = 1;
            of(rock)[blast_count] = 0;
        }
        if (frame == 1) {
            of(whole)[blast_damage] = 30;
            of(whole)[blast] = 1;
        }
        health.push_back(Value(of(whole)[my_health]).Real());
        bitsType = Value(global.part_Rock_Bits).Real();
        alive.push_back(Value(instance_exists(rock)).Int());
    });
    SpyOn("part_particles_create", [&] {});
    EXPECT_EQ(RunRoom(8), 0) << console;
    EXPECT_EQ(health.back(), 20);
    EXPECT_EQ(int(std::find(alive.begin(), alive.end(), 0) - alive.begin()), 5); // broken in frame 6
    ASSERT_EQ(SpiedCalls().size(), 1u);
    EXPECT_EQ(std::stod(SpiedCalls()[0].args.at(4)), 5);
    EXPECT_EQ(std::stod(SpiedCalls()[0].args.at(3)), bitsType);
}

// The push: the k-th step's force is the first times 0.8 to the power k - 1, for exactly 40 steps.
TEST_F(Rocks, ABlastPushesForFortyDecayingSteps)
{
    Value rock;
    std::vector<double> forces;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        rock = instance_create(1500, 1500, obj_Rock8);
        of(rock)[blast_fx] = 480;
        of(rock)[blast_fy] = 0;
        of(rock)[blast] = 1;
    });
    OnStep([&] { ++frame; });
    SpyOn("physics_apply_local_force", [&] { forces.push_back(Value(blast_fx).Real()); });
    EXPECT_EQ(RunRoom(45), 0) << console;
    ASSERT_EQ(forces.size(), 40u);
    for (size_t k = 0; k < forces.size(); ++k) EXPECT_NEAR(forces[k], 480 * std::pow(0.8, double(k)), 1e-6) << k;
}

} // namespace
