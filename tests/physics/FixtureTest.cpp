// Fixture records: ids, points and the convexity rule, binding one record to many instances, extra fixtures.
#include "tests/physics/PhysicsTestSupport.h"

// Tests the path of a fixture record: it is created with an id, given a shape and perhaps points,
// and then bound to instances through the world's CreateBody. A record's id counts across all
// records, while the id returned by binding counts the fixtures on one body and starts at 0. The
// record stays usable after binding, so one can serve several instances. Failures are read from
// the shared error state, which has to be cleared between two expected errors.
class Fixtures : public PhysicsWorldTest {
protected:
    void SetUp() override
    {
        PhysicsWorldTest::SetUp();
        g_Process.returnToCallerGame = true; // a fatal runtime error then ends the game, not the test process
    }
    void TearDown() override
    {
        g_Process.returnToCallerGame = false;
        PhysicsWorldTest::TearDown();
    }
};

TEST_F(Fixtures, IdsCountUpFromOneAndAreNotReused)
{
    EXPECT_EQ(PhysicsFixture_Create()->id, 1);
    EXPECT_EQ(PhysicsFixture_Create()->id, 2);
    EXPECT_TRUE(PhysicsFixture_Delete(2));
    EXPECT_FALSE(PhysicsFixture_Delete(2));
    EXPECT_EQ(PhysicsFixture_Find(2), nullptr);
    // Id 2 was deleted but isn't given out again, so an old id held by a game can't come to mean
    // another fixture.
    EXPECT_EQ(PhysicsFixture_Create()->id, 3);
    EXPECT_NE(PhysicsFixture_Find(1), nullptr);
    Physics_Reset();
    EXPECT_EQ(PhysicsFixture_Create()->id, 1) << "a new pass starts again";
}

TEST_F(Fixtures, PolygonTakesEightPointsAndRefusesTheNinth)
{
    CPhysicsFixture* f = PhysicsFixture_Create();
    f->SetPolygonShape();
    // Clockwise on the screen (y down): around a circle with the angle rising.
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees: (1, 0), then about (0.71, 0.71), and so on. With y pointing down, a
        // rising angle runs clockwise, the order a polygon needs.
        float a = static_cast<float>(i) * 2 * PHYSICS_PI / 8;
        EXPECT_TRUE(f->AddPoint(std::cos(a), std::sin(a))) << i;
    }
    EXPECT_FALSE(f->AddPoint(0, 0));
    EXPECT_EQ(f->points.size(), 8u);
    // A point too many is refused by the return value alone, unlike a wrong order of points, which
    // raises an error.
    EXPECT_FALSE(g_Core.runtimeErrors.occurred);
}

TEST_F(Fixtures, AnticlockwiseThirdPointRaisesTheError)
{
    CPhysicsFixture* good = PhysicsFixture_Create();
    good->SetPolygonShape();
    // Going right and then down to the left, the edges (10, 0) and (-10, 10) have a cross product
    // of 100. Positive means clockwise with y down.
    EXPECT_TRUE(good->AddPoint(0, 0) && good->AddPoint(10, 0) && good->AddPoint(0, 10));
    EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());

    CPhysicsFixture* bad = PhysicsFixture_Create();
    bad->SetPolygonShape();
    EXPECT_TRUE(bad->AddPoint(0, 0));
    EXPECT_TRUE(bad->AddPoint(0, 10));
    // The same corners the other way round: the edges (0, 10) and (10, -10) give -100. Two points
    // have no direction yet, so the third is the first that can fail.
    EXPECT_FALSE(bad->AddPoint(10, 0));
    EXPECT_NE(g_Core.errorDisplay.lastError.find("ERROR: The polygon shape for fixture 2 is concave or ordered anti-clockwise"),
              std::string::npos)
        << g_Core.errorDisplay.lastError;
    EXPECT_EQ(bad->points.size(), 3u) << "the point stays";
}

TEST_F(Fixtures, ShapesTakePointsAsTheyShould)
{
    CPhysicsFixture* f = PhysicsFixture_Create();
    f->SetChainShape(false);
    std::vector<int32_t> capacities;
    for (int i = 0; i < 19; ++i) {
        EXPECT_TRUE(f->AddPoint(static_cast<float>(i), 0));
        // Notes a capacity when it changes. It starts at 8 and grows by half: 12, 18, and 27 for
        // the 19th point. A chain isn't held to the polygon's 8 points.
        if (capacities.empty() || capacities.back() != f->PointCapacity()) capacities.push_back(f->PointCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{8, 12, 18, 27}));
    f->SetPolygonShape();
    EXPECT_TRUE(f->points.empty()) << "a new shape starts with no points";
    // The plus sign turns each lambda into a plain function pointer, since a list needs elements
    // of one type.
    for (auto set : {+[](CPhysicsFixture* r) { r->SetCircleShape(1); }, +[](CPhysicsFixture* r) { r->SetBoxShape(1, 1); },
                     +[](CPhysicsFixture* r) { r->SetEdgeShape(0, 0, 1, 0); }}) {
        set(f);
        EXPECT_FALSE(f->AddPoint(5, 5));
    }
}

TEST_F(Fixtures, OneRecordBindsToThreeInstancesAndASecondFixtureGetsIdOne)
{
    AddObject(0, -1, 0, kSprite);
    CPhysicsFixture* box = PhysicsFixture_Create();
    box->SetBoxShape(1, 1);
    box->density = 1;
    CInstance* instances[3] = {Body(0, 0, 0), Body(0, 50, 0), Body(0, 100, 0)};
    // The return value is the fixture's id on its own body, so it's 0 for all three instances.
    for (CInstance* instance : instances) EXPECT_EQ(world_->CreateBody(*box, instance, 0, 0), 0);
    EXPECT_EQ(world_->Library()->GetBodyCount(), 3);
    EXPECT_NE(BodyOf(instances[0])->GetFixtureList(), BodyOf(instances[1])->GetFixtureList());

    CPhysicsFixture* circle = PhysicsFixture_Create();
    circle->SetCircleShape(0.5f);
    // The instance already has a body, so the circle is added to it: the id goes up to 1 and the
    // number of bodies stays at 3.
    EXPECT_EQ(world_->CreateBody(*circle, instances[0], 0, 0), 1);
    EXPECT_EQ(world_->Library()->GetBodyCount(), 3);
    EXPECT_EQ(instances[0]->physics->FindFixture(1)->GetShape()->GetType(), b2Shape::e_circle);
    EXPECT_TRUE(instances[0]->physics->RemoveFixture(0));
    EXPECT_FALSE(instances[0]->physics->RemoveFixture(0));
    EXPECT_EQ(world_->CreateBody(*circle, instances[0], 0, 0), 2) << "ids are not reused on a body";
}

TEST_F(Fixtures, BindingWithoutShapeOrWithTooFewPointsFails)
{
    AddObject(0, -1, 0, kSprite);
    CInstance* instance = Body(0, 0, 0);
    CPhysicsFixture* empty = PhysicsFixture_Create();
    EXPECT_EQ(world_->CreateBody(*empty, instance, 0, 0), -1);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("No fixture shape data present for"), std::string::npos);
    // Without this the next check could read the message of the first failure.
    ClearErrors();
    CPhysicsFixture* two = PhysicsFixture_Create();
    two->SetPolygonShape();
    two->AddPoint(0, 0);
    two->AddPoint(1, 0);
    // A polygon needs three points. This is found at binding, because the points arrive one by
    // one.
    EXPECT_EQ(world_->CreateBody(*two, instance, 0, 0), -1);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Too few vertices in polygon shape fixture for"), std::string::npos);
    // Neither failed binding may leave a body behind.
    EXPECT_FALSE(instance->physics);
}
