// Joints: ids, each kind's values by code in pixels and degrees, gears, and joints going with their bodies.
#include "tests/physics/PhysicsTestSupport.h"

#include "runner/physics/PhysicsReset.h"
#include "runner/physics/PhysicsJoint.h"

#include <cmath>

namespace {
class Joints : public PhysicsWorldTest {
protected:
    void SetUp() override
    {
        PhysicsWorldTest::SetUp();
        Physics_Reset();
        PhysicsObject(0, 2, Square(8), 0); // static
        PhysicsObject(1, 2, Square(8));    // dynamic
        ground_ = Body(0, 100, 100);
        box_ = Body(1, 200, 100);
    }
    void TearDown() override
    {
        PhysicsWorldTest::TearDown();
        Physics_Reset();
    }
    float Value(int32_t id, int32_t code) { return PhysicsJoint_GetValue(PhysicsJoint_Find(id), code, 0.1f, 60); }
    CPhysicsObject* A() { return ground_->physics; }
    CPhysicsObject* B() { return box_->physics; }
    // Anchored halfway between the two bodies, with the limits on. Limits are given in degrees.
    int32_t Revolute(float lower = -45, float upper = 45)
    {
        return world_->CreateRevoluteJoint(A(), B(), 150, 100, lower, upper, true, 0, 0, false, false);
    }
    CInstance* ground_ = nullptr;
    CInstance* box_ = nullptr;
};
}

TEST_F(Joints, IdsCountUpAndAreNotReused)
{
    EXPECT_EQ(Revolute(), 1);
    EXPECT_EQ(Revolute(), 2);
    EXPECT_TRUE(world_->DeleteJoint(1));
    EXPECT_EQ(PhysicsJoint_Find(1), nullptr);
    EXPECT_FALSE(world_->DeleteJoint(1));
    EXPECT_EQ(Revolute(), 3);
    // Three were made and one deleted, so the library's own joint went along with the record.
    EXPECT_EQ(world_->Library()->GetJointCount(), 2);
}

TEST_F(Joints, ValuesReadInPixelsAndDegrees)
{
    const int32_t revolute = Revolute();
    // Box2D keeps its limits in radians, so the value is converted on the way in and back again
    // here.
    EXPECT_NEAR(Value(revolute, JOINT_LOWER_ANGLE), -45, 1e-4);
    EXPECT_NEAR(Value(revolute, JOINT_UPPER_ANGLE), 45, 1e-4);
    EXPECT_EQ(Value(revolute, JOINT_LIMIT_ON), 1);
    EXPECT_NEAR(Value(revolute, JOINT_ANCHOR_1_X), 150, 1e-3);
    // Turning the body directly gives a known angle without a step. The ground isn't turned, so
    // the joint's angle is the box's own 0.5.
    BodyOf(box_)->SetTransform(BodyOf(box_)->GetPosition(), 0.5f);
    EXPECT_NEAR(Value(revolute, JOINT_ANGLE), 0.5f, 1e-6) << "the joint angle stays in radians";
    EXPECT_EQ(Value(revolute, JOINT_LENGTH_1), 0) << "a code of another kind reads 0";

    const int32_t weld = world_->CreateWeldJoint(A(), B(), 150, 100, 30, 0, 0, false);
    // The reference angle of 30 degrees is subtracted from the bodies' relative angle, which is 0:
    // -30 * pi / 180 = -0.5236.
    EXPECT_NEAR(Value(weld, JOINT_ANGLE), -0.5235988f, 1e-6);

    const int32_t distance = world_->CreateDistanceJoint(A(), B(), 100, 100, 200, 100, false);
    EXPECT_NEAR(Value(distance, JOINT_LENGTH_1), 100, 1e-3);
    // Writing and reading use different units here: the length is set in metres and read in
    // pixels, so 5 comes back as 5 / 0.1 = 50.
    PhysicsJoint_SetValue(PhysicsJoint_Find(distance), JOINT_LENGTH_1, 5); // metres
    EXPECT_NEAR(Value(distance, JOINT_LENGTH_1), 50, 1e-3);
}

TEST_F(Joints, SpringCodesReadBackWhatWasWrittenAndSetTheLibrarySpring)
{
    const int32_t ids[] = {
        world_->CreateDistanceJoint(A(), B(), 100, 100, 200, 100, false),
        world_->CreateWheelJoint(A(), B(), 200, 100, 0, 1, false, 0, 0, 0, 0, false),
        world_->CreateWeldJoint(A(), B(), 150, 100, 0, 0, 0, false),
    };
    for (int32_t id : ids) {
        CPhysicsJoint* j = PhysicsJoint_Find(id);
        PhysicsJoint_SetValue(j, JOINT_FREQUENCY, 4);
        PhysicsJoint_SetValue(j, JOINT_DAMPING_RATIO, 0.7f);
        EXPECT_FLOAT_EQ(Value(id, JOINT_FREQUENCY), 4) << id;
        EXPECT_FLOAT_EQ(Value(id, JOINT_DAMPING_RATIO), 0.7f) << id;
        float stiffness = 0;
        // The library stores a stiffness, not a frequency, and each kind has its own getter.
        // Reading the two codes back would pass even if the library had been told nothing, so the
        // stiffness is checked as well.
        if (j->joint->GetType() == e_distanceJoint) stiffness = static_cast<b2DistanceJoint*>(j->joint)->GetStiffness();
        if (j->joint->GetType() == e_wheelJoint) stiffness = static_cast<b2WheelJoint*>(j->joint)->GetStiffness();
        if (j->joint->GetType() == e_weldJoint) stiffness = static_cast<b2WeldJoint*>(j->joint)->GetStiffness();
        EXPECT_GT(stiffness, 0) << id;
    }
    const int32_t revolute = Revolute();
    // A revolute joint has no spring, so the write changes nothing and the code reads 0.
    PhysicsJoint_SetValue(PhysicsJoint_Find(revolute), JOINT_FREQUENCY, 4);
    EXPECT_EQ(Value(revolute, JOINT_FREQUENCY), 0);
}

TEST_F(Joints, ARopeHoldsItsBodiesWithinItsLength)
{
    // The bodies start 100 pixels apart, beyond the rope's 80, so the joint must first pull the
    // box in.
    const int32_t rope = world_->CreateRopeJoint(A(), B(), 100, 100, 200, 100, 80, false);
    ASSERT_GT(rope, 0);
    EXPECT_NEAR(Value(rope, JOINT_MAX_LENGTH), 80, 1e-3);
    for (int frame = 0; frame < 120; ++frame) world_->Update(60, false);
    // The anchors are at the bodies' own positions, so this distance is the rope's length when
    // taut. One pixel over is allowed for the solver, and the lower bound shows that the box isn't
    // held closer than the rope demands.
    const float d = std::hypot(box_->x - ground_->x, box_->y - ground_->y);
    EXPECT_LT(d, 81.0f);
    EXPECT_GT(d, 70.0f) << "the box hangs at the end of the rope";
}

TEST_F(Joints, UnsafeValuesAndPairsAreRefusedBeforeTheLibrary)
{
    const int32_t revolute = Revolute(-45, 45);
    CPhysicsJoint* j = PhysicsJoint_Find(revolute);
    // Box2D asserts that the lower limit doesn't exceed the upper one, so 90 against 45 has to be
    // stopped before the call. The old value stays.
    PhysicsJoint_SetValue(j, JOINT_LOWER_ANGLE, 90); // above the upper limit
    // NaN fails every ordered comparison, so a range check must be written to refuse it.
    PhysicsJoint_SetValue(j, JOINT_UPPER_ANGLE, NAN);
    EXPECT_NEAR(Value(revolute, JOINT_LOWER_ANGLE), -45, 1e-4);
    EXPECT_NEAR(Value(revolute, JOINT_UPPER_ANGLE), 45, 1e-4);
    const int32_t friction = world_->CreateFrictionJoint(A(), B(), 150, 100, 2, 3, false);
    PhysicsJoint_SetValue(PhysicsJoint_Find(friction), JOINT_MAX_FORCE, -1);
    EXPECT_FLOAT_EQ(Value(friction, JOINT_MAX_FORCE), 2);
    // The refused force leaves the torque alone as well.
    EXPECT_FLOAT_EQ(Value(friction, JOINT_MAX_TORQUE), 3);

    EXPECT_EQ(world_->CreateDistanceJoint(B(), B(), 0, 0, 10, 10, false), -1) << "an instance to itself";
    // The three pulley calls differ in the ratio alone: 0 and -1 are refused, 1 is accepted.
    EXPECT_EQ(world_->CreatePulleyJoint(A(), B(), 100, 0, 200, 0, 0, 0, 0, 0, 0, false), -1);
    EXPECT_EQ(world_->CreatePulleyJoint(A(), B(), 100, 0, 200, 0, 0, 0, 0, 0, -1, false), -1);
    EXPECT_GT(world_->CreatePulleyJoint(A(), B(), 100, 0, 200, 0, 0, 0, 0, 0, 1, false), 0);
}

TEST_F(Joints, GearsJoinOnlyRevoluteAndPrismaticJointsAndGoBeforeThem)
{
    CInstance* third = Body(1, 300, 100);
    const int32_t r1 = Revolute();
    const int32_t r2 = world_->CreateRevoluteJoint(A(), third->physics, 300, 100, 0, 0, false, 0, 0, false, false);
    const int32_t d = world_->CreateDistanceJoint(A(), third->physics, 100, 100, 300, 100, false);
    // A gear needs two joints that are revolute or prismatic, and the second one here is a
    // distance joint.
    EXPECT_EQ(world_->CreateGearJoint(B(), third->physics, PhysicsJoint_Find(r1), PhysicsJoint_Find(d), 1), -1);
    const int32_t gear = world_->CreateGearJoint(B(), third->physics, PhysicsJoint_Find(r1), PhysicsJoint_Find(r2), 1);
    // The refused gear used up no id, so this one follows directly on the distance joint.
    EXPECT_EQ(gear, d + 1);
    // The gear points at r1: deleting r1 takes the gear first, and stepping reads nothing freed.
    EXPECT_TRUE(world_->DeleteJoint(r1));
    EXPECT_EQ(PhysicsJoint_Find(gear), nullptr);
    world_->Update(60, false);
}

TEST_F(Joints, DestroyingAnInstanceOrItsWorldDeletesItsJoints)
{
    const int32_t a = Revolute();
    const int32_t b = world_->CreateDistanceJoint(A(), B(), 100, 100, 200, 100, false);
    CInstance* third = Body(1, 300, 100);
    // This joint doesn't involve the box, so it must outlast the box's body and go with the world
    // only.
    const int32_t c = world_->CreateDistanceJoint(A(), third->physics, 100, 100, 300, 100, false);
    Physics_DestroyInstanceBody(box_);
    EXPECT_EQ(PhysicsJoint_Find(a), nullptr);
    EXPECT_EQ(PhysicsJoint_Find(b), nullptr);
    ASSERT_NE(PhysicsJoint_Find(c), nullptr);
    world_.reset();
    // The shared pointer doesn't own the world, so it's cleared together with it.
    TestPhysicsWorld() = nullptr;
    EXPECT_EQ(PhysicsJoint_Find(c), nullptr);
    // The bodies go with their world, and the instance is left without a pointer to freed physics
    // data.
    EXPECT_EQ(third->physics, nullptr);
}
