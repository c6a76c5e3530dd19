// Shapes and values the library would abort on are refused first with a runtime error; a world going
// away detaches every instance holding one of its bodies.
#include "tests/physics/PhysicsTestSupport.h"

#include "runner/physics/ShapeCheck.h"

#include <limits>

namespace {
// Comparisons with NaN come out false, so a bare "below the limit" check would let it pass;
// infinity passes lower limits as well. Both need a finiteness check of their own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}

using SafeShapes = PhysicsWorldTest;

TEST_F(SafeShapes, BadObjectShapesGetAnErrorAndNoBody)
{
    struct Case {
        const char* name;
        int32_t shape;
        // In pixels, at 0.1 m each. A circle (shape 0) gives its centre, then its radius as the x
        // of the second point. "Thin far away" is a 0.1 m by 0.02 m triangle 1000 m from the
        // origin, where neighbouring floats are already about 0.00006 m apart.
        std::vector<PhysicsPoint> points;
        float density;
    } cases[] = {
        {"collinear", 2, {{0, 0}, {5, 0}, {10, 0}}, 1},
        {"coincident", 2, {{1, 1}, {1, 1}, {1, 1}, {1.001f, 1}}, 0},
        {"near-coincident", 2, {{0, 0}, {0.01f, 0}, {0, 0.01f}}, 0},
        {"tiny area", 2, {{0, 0}, {100, 0}, {100, 0.0001f}}, 0},
        {"nan point", 2, {{0, 0}, {kNaN, 0}, {0, 10}}, 0},
        {"infinite point", 2, {{0, 0}, {kInf, 0}, {0, 10}}, 0},
        {"nine points", 2, {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {2, 5}, {1, 6}, {0, 6}, {-1, 5}, {-2, 3}}, 0},
        {"zero radius", 0, {{0, 0}, {0, 0}}, 1},
        {"nan radius", 0, {{0, 0}, {kNaN, 0}}, 1},
        {"thin far away", 2, {{10000, 0}, {10001, 0}, {10001, 0.2f}}, 1},
    };
    int32_t index = 0;
    for (const Case& c : cases) {
        // An error left by the previous case would satisfy the search below.
        ClearErrors();
        PhysicsObject(index, c.shape, c.points, c.density);
        // Creating the instance runs the physicsCreateBody hook, so the refusal happens in here;
        // the instance itself is still made.
        CInstance* instance = Body(index++, 0, 0);
        EXPECT_FALSE(instance->physics) << c.name;
        EXPECT_NE(g_Core.errorDisplay.lastError.find("Unusable physics shape for obj_"), std::string::npos)
            << c.name << ": " << g_Core.errorDisplay.lastError;
    }
    // After ten refusals the world must still step, with nothing half-made left in it.
    world_->Update(60, false);
}

TEST_F(SafeShapes, PositionsAndAnglesThatAreNoNumberGetNoBody)
{
    PhysicsObject(0, 2, Square(8));
    for (float bad : {kNaN, kInf}) {
        CInstance* instance = Create(0, 0, 0);
        // The hook has already given the new instance a body at (0, 0); it has to go before
        // creation is tried again with the bad value.
        Physics_DestroyInstanceBody(instance);
        instance->x = bad;
        Physics_CreateInstanceBody(instance, world_.get());
        EXPECT_FALSE(instance->physics);
        // The position is made good again, so the second refusal can come from the angle alone.
        instance->x = 0;
        instance->image_angle = bad;
        Physics_CreateInstanceBody(instance, world_.get());
        EXPECT_FALSE(instance->physics);
    }
}

TEST_F(SafeShapes, RecordShapesAreCheckedAtBinding)
{
    AddObject(0, -1, 0, kSprite);
    CInstance* instance = Body(0, 0, 0);
    // One record serves all the cases, so each setter has to replace the shape left by the one
    // before.
    CPhysicsFixture* f = PhysicsFixture_Create();
    struct Case {
        const char* name;
        void (*set)(CPhysicsFixture*);
    } cases[] = {
        {"zero box", [](CPhysicsFixture* r) { r->SetBoxShape(0, 1); }},
        {"negative circle", [](CPhysicsFixture* r) { r->SetCircleShape(-1); }},
        {"short edge", [](CPhysicsFixture* r) { r->SetEdgeShape(0, 0, 0, 0.001f); }},
        {"short chain", [](CPhysicsFixture* r) { r->SetChainShape(false), r->AddPoint(0, 0); }},
        {"two-point loop", [](CPhysicsFixture* r) { r->SetChainShape(true), r->AddPoint(0, 0), r->AddPoint(1, 0); }},
        {"chain repeats a point", [](CPhysicsFixture* r) { r->SetChainShape(false), r->AddPoint(0, 0), r->AddPoint(0, 0); }},
    };
    for (const Case& c : cases) {
        ClearErrors();
        c.set(f);
        EXPECT_EQ(world_->CreateBody(*f, instance, 0, 0), -1) << c.name;
        EXPECT_NE(g_Core.errorDisplay.lastError.find("Unusable physics shape"), std::string::npos) << c.name;
    }
    // The last case left (0, 0) in the record twice. This loop binds only because choosing a chain
    // shape starts a new list of points.
    f->SetChainShape(true);
    f->AddPoint(0, 0), f->AddPoint(1, 0), f->AddPoint(1, 1);
    EXPECT_EQ(world_->CreateBody(*f, instance, 0, 0), 0) << "a good loop binds, twice";
    // Binding does not use the record up, and the refused calls took no index: the good ones get 0
    // and 1.
    EXPECT_EQ(world_->CreateBody(*f, instance, 0, 0), 1);
}

TEST_F(SafeShapes, MassDataNeedsInertiaAboveMassTimesCentreSquared)
{
    PhysicsObject(0, 2, Square(8), 1);
    CInstance* crate = Body(0, 0, 0);
    // The library subtracts mass * centre squared from the inertia and needs a result above 0: 3 -
    // 2 * 1 = 1 passes, 2 - 2 = 0 does not. A mass of 0 counts as 1, so 0.5 - 1 fails too. An
    // inertia of 0 means none is given and skips the check.
    struct Case {
        float mass, cx, cy, inertia;
        bool accepted;
    } cases[] = {
        {2, 0, 0, 1, true},        {2, 1, 0, 3, true},   {2, 1, 0, 2, false}, {2, 1, 0, 1.5f, false},
        {0, 1, 0, 0.5f, false},    {2, 1, 0, 0, true},   {kNaN, 0, 0, 1, false}, {2, kInf, 0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crate->physics->SetMassData(c.mass, c.cx, c.cy, c.inertia), c.accepted)
            << c.mass << " " << c.cx << " " << c.inertia;
    }
    EXPECT_GT(BodyOf(crate)->GetMass(), 0);
}

TEST_F(SafeShapes, WorldDestructorDetachesInstancesOfEveryRoom)
{
    PhysicsObject(0, 2, Square(8), 1);
    CInstance* inRoom = Body(0, 0, 0);
    // An instance of another room's list (here: no list at all) holding a body of this world.
    auto* elsewhere = new CInstance(0, 0, 999999, 0, false);
    // The world cannot reach this instance through a room's instances, only through its own
    // bodies.
    Physics_CreateInstanceBody(elsewhere, world_.get());
    ASSERT_TRUE(inRoom->physics && elsewhere->physics);
    world_.reset();
    // The room header still holds the freed pointer. TearDown frees the room's instances after
    // this, which is why they must have let go of their bodies.
    TestPhysicsWorld() = nullptr;
    EXPECT_FALSE(inRoom->physics);
    EXPECT_FALSE(elsewhere->physics);
    delete elsewhere; // no body to destroy: nothing touches the freed world
}

TEST_F(SafeShapes, ForcesActOnDynamicBodiesOnly)
{
    PhysicsObject(0, 2, Square(8), 1);
    PhysicsObject(1, 2, Square(8), 0);
    CInstance* crate = Body(0, 0, 0);
    CInstance* block = Body(1, 0, 0);
    // The force acts 1 m beside the centre, so it would turn the body, but the library applies
    // forces during a step.
    crate->physics->ApplyForce(1, 0, 0, 10);
    EXPECT_FLOAT_EQ(BodyOf(crate)->GetAngularVelocity(), 0) << "forces wait for the step";
    // An impulse changes the velocity at once, by impulse / mass: the 1.6 m square at density 1
    // has mass 2.56, giving about 0.39 m/s.
    crate->physics->ApplyImpulse(0, 0, 1, 0);
    EXPECT_FLOAT_EQ(BodyOf(crate)->GetLinearVelocity().x, 1.0f / BodyOf(crate)->GetMass());
    block->physics->ApplyImpulse(0, 0, 1, 0);
    EXPECT_EQ(BodyOf(block)->GetLinearVelocity().x, 0);
    // A bad point of application enters the torque, not the linear part, so the angular velocity
    // is the one to look at.
    crate->physics->ApplyImpulse(kNaN, 0, 1, 0);
    EXPECT_TRUE(std::isfinite(BodyOf(crate)->GetAngularVelocity()));
}
