// The world's frame: sub-steps against the library stepped directly, room speed and update speed of 0,
// gravity kept whole, paths carrying bodies while paused, and instances following their bodies.
#include "tests/physics/PhysicsTestSupport.h"

#include "runner/instance/Path.h"

#include <cmath>

namespace {
// The same box body in a bare library world, stepped by the given times.
b2Vec2 DirectlyStepped(b2Vec2 start, std::initializer_list<float> steps)
{
    b2World world(b2Vec2(0, 10));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = start;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    b2Vec2 points[4] = {{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}};
    box.Set(points, 4);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 0.2f;
    body->CreateFixture(&fixture);
    for (float dt : steps) world.Step(dt, 10, 10);
    return body->GetPosition();
}
}

using WorldStep = PhysicsWorldTest;

TEST_F(WorldStep, SubStepsMatchTheLibrarySteppedTheSameWay)
{
    struct Case {
        int32_t updateSpeed, roomSpeed;
        std::initializer_list<float> steps;
    };
    const Case cases[] = {
        {120, 60, {1.0f / 120, 1.0f / 120}},
        {90, 60, {1.0f / 90, 0.5f / 90}},
        {30, 60, {1.0f / 60}},
        {60, 60, {1.0f / 60}},
    };
    for (const Case& c : cases) {
        NewWorld(0.1f, c.updateSpeed);
        PhysicsObject(0, 2, Square(8));
        CInstance* box = Body(0, 100, 50);
        world_->Update(c.roomSpeed, false);
        b2Vec2 expected = DirectlyStepped({10, 5}, c.steps);
        EXPECT_EQ(BodyOf(box)->GetPosition().x, expected.x) << c.updateSpeed;
        EXPECT_EQ(BodyOf(box)->GetPosition().y, expected.y) << c.updateSpeed;
        EXPECT_FLOAT_EQ(box->y, expected.y * 10) << "the instance follows its body";
        Instance_ResetPass();
        Object_Free();
    }
    // Two half steps are not one whole step: the count of steps is observable.
    EXPECT_NE(DirectlyStepped({10, 5}, {1.0f / 120, 1.0f / 120}).y, DirectlyStepped({10, 5}, {1.0f / 60}).y);
}

TEST_F(WorldStep, RoomSpeedZeroDoesNothingAndUpdateSpeedZeroStillSyncs)
{
    PhysicsObject(0, 2, Square(8));
    CInstance* box = Body(0, 100, 50);
    box->x = 7; // moved by hand: only a sync puts it back on its body
    world_->Update(0, false);
    EXPECT_EQ(box->x, 7);
    EXPECT_EQ(BodyOf(box)->GetPosition().y, 5.0f);

    world_->updateSpeed = 0;
    world_->Update(60, false);
    EXPECT_FLOAT_EQ(box->x, 100);
    EXPECT_EQ(BodyOf(box)->GetPosition().y, 5.0f) << "no step";
}

TEST_F(WorldStep, RoomGravityIsKeptWholeAndWakesSleepers)
{
    std::unique_ptr<CPhysicsWorld> room(PhysicsWorld_CreateForRoom(0.1f, 60, 3.3f, -5.5f));
    EXPECT_EQ(room->Library()->GetGravity().x, 3.0f);
    EXPECT_EQ(room->Library()->GetGravity().y, -5.0f);
    CPhysicsWorld copy(*room);
    EXPECT_EQ(copy.Library()->GetGravity().x, 3.0f);
    EXPECT_EQ(copy.metresPerPixel, 0.1f);

    PhysicsObject(0, 2, Square(8));
    CInstance* box = Body(0, 0, 0);
    BodyOf(box)->SetAwake(false);
    world_->SetGravity(0, 0);
    EXPECT_FALSE(BodyOf(box)->IsAwake());
    world_->SetGravity(1, 0);
    EXPECT_TRUE(BodyOf(box)->IsAwake());
}

// Every room's world is made as its room is read; the library's own is made only when something needs it,
// and a world stepped before then moves its first body as a fresh library world does.
TEST_F(WorldStep, TheLibraryWorldIsMadeWhenFirstNeeded)
{
    std::unique_ptr<CPhysicsWorld> room(PhysicsWorld_CreateForRoom(0.1f, 60, 3.3f, -5.5f));
    room->Update(60, false);
    room->DrawDebug(0xFFFFFFFF);
    room->SetGravity(2, 1);
    CPhysicsWorld copy(*room);
    EXPECT_FALSE(room->LibraryMade()) << "stepping, drawing and gravity need no library world";
    EXPECT_FALSE(copy.LibraryMade());
    EXPECT_EQ(copy.Gravity().x, 2.0f);
    EXPECT_EQ(copy.Library()->GetGravity().y, 1.0f) << "made with the gravity it kept";

    NewWorld(0.1f, 60);
    for (int i = 0; i < 10; ++i) world_->Update(60, false);
    EXPECT_FALSE(world_->LibraryMade());
    PhysicsObject(0, 2, Square(8));
    CInstance* box = Body(0, 100, 50);
    EXPECT_TRUE(world_->LibraryMade());
    world_->Update(60, false);
    const b2Vec2 expected = DirectlyStepped({10, 5}, {1.0f / 60});
    EXPECT_EQ(BodyOf(box)->GetPosition().y, expected.y);
}

TEST_F(WorldStep, PathCarriesStaticBodyEvenWhilePaused)
{
    Path_Reset();
    int32_t path = Path_Add();
    Path_Data(path)->SetClosed(false);
    Path_Data(path)->AddPoint(0, 0, 100);
    Path_Data(path)->AddPoint(100, 0, 100);
    PhysicsObject(0, 2, Square(8), 0); // static
    PhysicsObject(1, 2, Square(8), 1); // dynamic
    CInstance* platform = Body(0, 0, 0);
    CInstance* crate = Body(1, 0, 200);
    platform->StartPath(path, 10, 1, 0, false, 0);
    crate->StartPath(path, 10, 1, 0, false, 0);
    world_->paused = true;
    world_->Update(60, true);
    EXPECT_FLOAT_EQ(platform->x, 10);
    EXPECT_FLOAT_EQ(BodyOf(platform)->GetPosition().x, 1.0f) << "carried at once, paused or not";
    EXPECT_FLOAT_EQ(BodyOf(crate)->GetPosition().x, 0.0f) << "a dynamic body is not carried";
    EXPECT_FLOAT_EQ(crate->x, 10) << "paused: the instance is not put back on its body";
    Path_Free();
}

TEST_F(WorldStep, InstanceTakesBodyAngleAndRotatedOffset)
{
    // A circle whose centre lies 5 px below the instance origin: body offset (0, -5) from the instance.
    PhysicsObject(0, 0, {{0, 5}, {4, 0}});
    CInstance* ball = Body(0, 100, 100);
    ASSERT_TRUE(ball->physics);
    EXPECT_FLOAT_EQ(ball->physics->offsetY, -5);
    EXPECT_NEAR(BodyOf(ball)->GetPosition().y, 10.5f, 1e-5f);
    const float a = PHYSICS_PI;
    BodyOf(ball)->SetTransform({10, 10}, a);
    world_->SyncInstances();
    EXPECT_NEAR(ball->image_angle, -180.0f, 1e-4f);
    EXPECT_NEAR(ball->x, 100, 1e-4f);
    EXPECT_NEAR(ball->y, 105, 1e-4f) << "turned by 180 degrees the offset flips";
    double rotation = 0;
    ASSERT_TRUE(Physics_GetVariable(ball, PHY_ROTATION, world_.get(), 60, &rotation));
    EXPECT_NEAR(rotation, 180.0, 1e-4);

    PhysicsObject(1, 0, {{0, 0}, {4, 0}});
    CInstance* other = Body(1, 0, 0);
    other->physics->offsetX = 0, other->physics->offsetY = 5;
    BodyOf(other)->SetTransform({10, 10}, a);
    world_->SyncInstances();
    EXPECT_NEAR(other->y, 95, 1e-4f) << "an offset of (0, 5) at 180 degrees: 5 px above the body origin";
}
