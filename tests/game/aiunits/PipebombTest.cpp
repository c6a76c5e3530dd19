// The tank's pipe-bomb launcher and its bombs: which lob a ship's position gets, the distance bands of
// the lob at a ship below, and the bomb's burst into shrapnel.
#include "tests/game/aiunits/AiUnitRoom.h"

namespace {

class Pipebomb : public AiUnitRoom {};

// The bands of the distance-graded lob, by horizontal distance and side; at exactly 256 pixels no band
// applies and the force stays as it was.
TEST_F(Pipebomb, TheLobAtAShipBelowIsGradedByDistance)
{
    struct Case {
        double dx, angle, force;
    } cases[] = {{0, 60, 70},    {-30, 170, 70}, {64, 50, 84},   {-100, 160, 84}, {128, 40, 98},
                 {-200, 140, 98}, {300, 30, 112}, {-300, 150, 112}, {256, 50, 112}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        double angle = 0, force = 0, bombs = 0, fuse = 0;
        OnCreate([&] {
            Units(1000 + c.dx, 1200);
            Value launcher = instance_create(1000, 1000, obj_Pipebomb_Emitter_Test);
            WITH(launcher) { kit::vars::alarm[2] = 1; }
        });
        OnStep([&] {
            Value launcher = instance_find(obj_Pipebomb_Emitter_Test, 0);
            angle = Of(launcher, base_ang);
            force = Of(launcher, range_force);
            bombs = Count(obj_Pipebomb);
            fuse = Value(of(instance_find(obj_Pipebomb, 0))[kit::vars::alarm][0]).Real();
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(angle, c.angle) << c.dx;
        EXPECT_NEAR(force, c.force, 1e-9) << c.dx;
        EXPECT_EQ(bombs, 1) << c.dx;
        EXPECT_GE(fuse, 4 * 30 - 1) << c.dx;
        EXPECT_LE(fuse, 7 * 30) << c.dx;
    }
}

// A ship 16 pixels below gets the graded lob from the fire alarm, though the shot classification calls
// it a normal shot; one higher up gets the aimed lob.
TEST_F(Pipebomb, SixteenPixelsBelowIsAGradedLobButANormalShot)
{
    struct Case {
        double below, graded, normal;
    } cases[] = {{16, 1, 1}, {15, 0, 1}, {40, 1, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        double angle = 0, normal = -1;
        OnCreate([&] {
            Units(1300, 1000 + c.below);
            Value launcher = instance_create(1000, 1000, obj_Pipebomb_Emitter_Test);
            WITH(launcher)
            {
                kit::vars::alarm[2] = 1;
                event_user(2);
            }
            normal = Of(launcher, SHOT_NORMAL);
        });
        OnStep([&] { angle = Of(instance_find(obj_Pipebomb_Emitter_Test, 0), base_ang); });
        EXPECT_EQ(RunRoom(1), 0) << console;
        // The graded lob's band for 300 pixels to the right is 30 degrees; the aimed lob points at the ship.
        if (c.graded) {
            EXPECT_EQ(angle, 30) << c.below;
        } else {
            EXPECT_NE(angle, 30) << c.below;
        }
        EXPECT_EQ(normal, c.normal) << c.below;
    }
}

// Ten damage bursts a bomb in its next Step into the explosion and 24 pieces of shrapnel 15 degrees
// apart, each hurting for 4 and lasting 28 steps.
TEST_F(Pipebomb, ABombShotDownBurstsIntoTwentyFourPieces)
{
    Value bomb;
    int frame = 0;
    double present = 1, pieces = 0, explosions = 0, damageSum = 0, alarmMax = 0;
    std::vector<double> rotations;
    OnCreate([&] {
        Units(2900, 2900);
        bomb = instance_create(1000, 1000, obj_Pipebomb);
        of(bomb)[my_damage] = 10;
    });
    OnStep([&] {
        if (++frame != 1) return;
        present = instance_exists(bomb).Real();
        pieces = Count(obj_Ai_Bomb_Shrapnel);
        explosions = Count(obj_Explo_Pipe);
        WITH(obj_Ai_Bomb_Shrapnel)
        {
            damageSum += Value(bullet_damage).Real();
            rotations.push_back(Value(phy_rotation).Real());
            alarmMax = std::max(alarmMax, Value(kit::vars::alarm[0]).Real());
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(present, 0);
    EXPECT_EQ(pieces, 24);
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(damageSum, 96);
    EXPECT_EQ(alarmMax, 28);
    std::sort(rotations.begin(), rotations.end());
    ASSERT_EQ(rotations.size(), 24u);
    for (size_t i = 0; i < rotations.size(); ++i) EXPECT_NEAR(std::remainder(rotations[i] - 15.0 * i, 360.0), 0, 0.01);
}

} // namespace
