// Hit points hand the damage they took to their owner once a step, while it lives; the turret shields'
// hit points count every collision event with the player ship.
#include "tests/game/levellogic/LevelLogicRoom.h"

using namespace kit;

// Two hits of 2 and 3 in one step reach the owner as one hand-over of 5 in the hit point's Step; with the
// owner gone the damage stays in the hit point.
TEST_F(LevelLogicTest, AHitPointHandsItsDamageToItsOwnerOnceAStep)
{
    for (bool ownerGone : {false, true}) {
        Fresh();
        Value owner, point;
        std::vector<double> owed, kept;
        OnCreate([&] {
            owner = Receiver();
            of(owner)[child_damage] = 1;
            point = instance_create(300, 300, obj_Hit_Point_32);
            of(point)[parent] = owner;
        });
        OnStep([&] {
            ++step;
            if (step == 3) {
                if (ownerGone) Destroy(owner);
                of(point)[my_damage] = of(point)[my_damage] + 2;
                of(point)[my_damage] = of(point)[my_damage] + 3;
            }
            if (step >= 3 && !ownerGone) owed.push_back(Real(of(owner)[child_damage]));
            kept.push_back(Real(of(point)[my_damage]));
        });
        EXPECT_EQ(RunCatalogue(5), 0) << console;
        if (ownerGone) {
            EXPECT_EQ(kept, (std::vector<double>{0, 0, 5, 5, 5}));
        } else {
            // The hand-over is seen from the next step on.
            EXPECT_EQ(owed, (std::vector<double>{1, 6, 6}));
            EXPECT_EQ(kept, (std::vector<double>{0, 0, 5, 0, 0}));
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The player ship (a test-only body in its place) pressed against a turret shield's hit point: each
// collision event adds 1, handed on to the shield's owner.
TEST_F(LevelLogicTest, TheShipTouchingATurretShieldCountsOnePointPerCollision)
{
    for (int32_t shield : {obj_Turret_Shield_Hit_Point, obj_Turret_Shield_Hit_Point_2}) {
        Fresh();
        PhysicsWorld();
        StandIn(obj_Player, {});
        Value owner, point, ship;
        double owed = 0, kept = -1;
        OnCreate([&] {
            owner = Receiver();
            of(owner)[child_damage] = 0;
            point = instance_create(400, 300, shield);
            of(point)[parent] = owner;
            ship = instance_create(100, 300, obj_Player);
        });
        OnStep([&] {
            ++step;
            if (step >= 3 && step <= 20) {
                of(ship)[phy_position_x] = 400;
                of(ship)[phy_position_y] = 300 - 10;
            }
            if (step == 25) owed = Real(of(owner)[child_damage]), kept = Real(of(point)[my_damage]);
        });
        EXPECT_EQ(RunCatalogue(25), 0) << console;
        EXPECT_GE(owed, 1) << object_get_name(shield).String();
        EXPECT_EQ(owed, static_cast<double>(static_cast<long long>(owed)));
        EXPECT_EQ(kept, 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
