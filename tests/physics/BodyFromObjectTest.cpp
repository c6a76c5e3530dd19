// Bodies made from object records: body types, the sprite rule, circle offset and radius, the scale rules.
#include "tests/physics/PhysicsTestSupport.h"

using BodyFromObject = PhysicsWorldTest;

// A positive density makes the body dynamic whatever the flag says; the kinematic flag counts only
// when the density gives no dynamic body. Each row gets its own object index, so no row inherits
// another's settings.
TEST_F(BodyFromObject, DensityAndKinematicFlagChooseTheBodyType)
{
    struct Case {
        float density;
        bool kinematic;
        b2BodyType expected;
    } cases[] = {
        {0, false, b2_staticBody},
        {0, true, b2_kinematicBody},
        {2.5f, false, b2_dynamicBody},
        {2.5f, true, b2_dynamicBody},
        {-1, false, b2_staticBody},
    };
    int32_t index = 0;
    for (const Case& c : cases) {
        CObject* object = PhysicsObject(index, 2, Square(8), c.density);
        object->physics.kinematic = c.kinematic;
        CInstance* instance = Body(index++, 0, 0);
        ASSERT_TRUE(instance->physics) << c.density;
        EXPECT_EQ(BodyOf(instance)->GetType(), c.expected) << c.density << " " << c.kinematic;
        // The body carries its instance as user data, which is the way back from a library body to
        // the instance.
        EXPECT_EQ(BodyOf(instance)->GetUserData().pointer, reinterpret_cast<uintptr_t>(instance));
    }
}

// Each case removes one requirement and keeps the others. The world goes last, since without it
// the first two cases would pass for the wrong reason.
TEST_F(BodyFromObject, NoBodyWithoutSpriteOrWorldOrPhysics)
{
    CObject* noSprite = PhysicsObject(0, 2, Square(8));
    noSprite->spriteIndex = 5; // names no sprite
    EXPECT_FALSE(Body(0, 0, 0)->physics);

    CObject* plain = PhysicsObject(1, 2, Square(8));
    plain->physics.uses = false;
    EXPECT_FALSE(Body(1, 0, 0)->physics);

    PhysicsObject(2, 2, Square(8));
    TestPhysicsWorld() = nullptr;
    EXPECT_FALSE(Body(2, 0, 0)->physics);
}

// For shape 0 the first point is the centre and the second holds the radius in x. At scale 2 the
// offset is the negated centre in pixels, (-6, -8), and the radius is 6 * 0.1 * 2 = 1.2 metres.
TEST_F(BodyFromObject, CircleTakesOffsetAndRadiusFromItsPoints)
{
    PhysicsObject(0, 0, {{3, 4}, {6, 0}});
    CInstance* ball = Create(0, 0, 0);
    Physics_DestroyInstanceBody(ball); // made at scale 1 on creation
    // The scale is read when the body is made, so it has to be set between destroying the old body
    // and creating the new one.
    ball->image_xscale = ball->image_yscale = 2;
    Physics_CreateInstanceBody(ball, world_.get());
    ASSERT_TRUE(ball->physics);
    EXPECT_FLOAT_EQ(ball->physics->offsetX, -6);
    EXPECT_FLOAT_EQ(ball->physics->offsetY, -8);
    const b2Shape* shape = BodyOf(ball)->GetFixtureList()->GetShape();
    ASSERT_EQ(shape->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(shape->m_radius, 6 * 0.1f * 2);
    // Equal scales are legal for a circle and must not raise the warning tested below.
    EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());
}

// A circle cannot become an ellipse, so scales of 2 and 3 are both replaced by 1: radius 6 * 0.1 =
// 0.6 metres and offset -3. The warning does not stop the body from being made.
TEST_F(BodyFromObject, CircleWithUnequalScalesWarnsAndUsesOne)
{
    PhysicsObject(0, 0, {{3, 4}, {6, 0}});
    CInstance* ball = Create(0, 0, 0); // the hook makes a body at scale 1; this one is remade
    Physics_DestroyInstanceBody(ball);
    ball->image_xscale = 2, ball->image_yscale = 3;
    Physics_CreateInstanceBody(ball, world_.get());
    ASSERT_TRUE(ball->physics);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("should not vary across axes: obj_0"), std::string::npos)
        << g_Core.errorDisplay.lastError;
    EXPECT_FLOAT_EQ(BodyOf(ball)->GetFixtureList()->GetShape()->m_radius, 0.6f);
    EXPECT_FLOAT_EQ(ball->physics->offsetX, -3);
}

// With the centre alone there is no radius to read, so the error names the object and the instance
// stays without physics.
TEST_F(BodyFromObject, CircleWithOnePointIsCorruptAndGetsNoBody)
{
    PhysicsObject(0, 0, {{3, 4}});
    EXPECT_FALSE(Body(0, 0, 0)->physics);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Corrupt shape data for obj_0"), std::string::npos);
}

// Scaling by a negative product mirrors the polygon and flips its winding, which the physics
// library needs counter-clockwise, so the point order is reversed to restore it. Two negative
// scales amount to a half turn, which keeps the winding and the order.
TEST_F(BodyFromObject, NegativeScaleProductReversesThePolygon)
{
    PhysicsObject(0, 2, {{0, 0}, {10, 0}, {10, 10}});
    CInstance* instance = Create(0, 0, 0);
    struct Case {
        float sx, sy;
        std::vector<b2Vec2> points;
    } cases[] = {
        {1, 1, {{0, 0}, {1, 0}, {1, 1}}},
        {-1, 1, {{-1, 1}, {-1, 0}, {0, 0}}},
        {1, -2, {{1, -2}, {1, 0}, {0, 0}}},
        {-1, -1, {{0, 0}, {-1, 0}, {-1, -1}}},
    };
    for (const Case& c : cases) {
        instance->image_xscale = c.sx, instance->image_yscale = c.sy;
        // A fresh record for each case keeps points of the previous scale out of the comparison.
        // Filling it directly tests the points before the library sees them.
        CPhysicsFixture record(0);
        float ox, oy;
        ASSERT_TRUE(Physics_FixtureFromObject(instance, 0.1f, &record, &ox, &oy));
        ASSERT_EQ(record.points.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_FLOAT_EQ(record.points[i].x, c.points[i].x) << c.sx << "," << c.sy << " point " << i;
            EXPECT_FLOAT_EQ(record.points[i].y, c.points[i].y) << c.sx << "," << c.sy << " point " << i;
        }
    }
}

// The material is split between two library objects: friction, restitution, density, sensor and
// group belong to the fixture, damping to the body. Distinct values show up any mix-up between
// fields.
TEST_F(BodyFromObject, ObjectMaterialReachesBodyAndFixture)
{
    CObject* object = PhysicsObject(0, 2, Square(8), 2);
    object->physics.friction = 0.7f;
    object->physics.restitution = 0.3f;
    object->physics.linearDamping = 0.4f;
    object->physics.angularDamping = -3; // refused: the library requires damping of 0 or more
    object->physics.sensor = true;
    object->physics.group = -4;
    CInstance* instance = Body(0, 10, 20);
    instance->image_angle = 0;
    ASSERT_TRUE(instance->physics);
    b2Body* body = BodyOf(instance);
    b2Fixture* fixture = body->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.7f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.3f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 2);
    EXPECT_TRUE(fixture->IsSensor());
    // In the library, fixtures sharing a negative group never collide, so the sign has to survive
    // the copy.
    EXPECT_EQ(fixture->GetFilterData().groupIndex, -4);
    EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0.4f);
    EXPECT_FLOAT_EQ(body->GetAngularDamping(), 0);
    // The pixel position (10, 20) times 0.1 metres per pixel.
    EXPECT_FLOAT_EQ(body->GetPosition().x, 1);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 2);
}

// Instance angles are degrees and body angles are radians with the opposite sign, so 90 becomes
// -pi/2. The sync has to undo both conversions, or the instance would turn each time it is copied
// back.
TEST_F(BodyFromObject, AngleOfTheInstanceTurnsTheBody)
{
    PhysicsObject(0, 2, Square(8));
    CInstance* instance = Create(0, 0, 0);
    Physics_DestroyInstanceBody(instance);
    instance->image_angle = 90;
    Physics_CreateInstanceBody(instance, world_.get());
    EXPECT_FLOAT_EQ(BodyOf(instance)->GetAngle(), -PHYSICS_PI / 2);
    world_->SyncInstances();
    EXPECT_FLOAT_EQ(instance->image_angle, 90);
}
