// Instance geometry: motion coupling, friction, direction wrapping, bounding boxes, sprite changes, alarms.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/instance/InstanceState.h"

#include <cmath>

// Drives instances through their motion, bounding box, sprite, alarm and object-change calls and
// checks the fields those calls derive. The InstanceWorld fixture resets the instance state and
// empties the sprite table around each test, so a test first adds its sprites and objects and then
// creates instances from them. Speed and direction follow their setters at once, while boxes,
// friction and list moves wait for EnsureBoundingBox, ApplyFrictionGravity and
// RoomList_ApplyStepChanges, which the tests call by hand.
TEST_F(InstanceWorld, SpeedsGiveDirectionCounterClockwiseWithYDown)
{
    AddObject(0);
    CInstance* a = Create(0);
    a->SetHSpeed(3);
    a->SetVSpeed(4);
    EXPECT_FLOAT_EQ(a->speed, 5);
    // With y pointing down, (3, 4) heads down and right: atan2(4, 3) is 53.13 degrees below the x
    // axis, and 360 - 53.13 = 306.87 counter-clockwise.
    EXPECT_NEAR(a->direction, 306.8698976, 1e-4);

    CInstance* down = Create(0);
    down->SetVSpeed(2);
    EXPECT_EQ(down->direction, 270);
    EXPECT_EQ(down->speed, 2);

    CInstance* up = Create(0);
    up->SetSpeed(1);
    up->SetDirection(90);
    EXPECT_EQ(up->hspeed, 0); // cos 90° lands within 0.0001 of 0 and is snapped
    EXPECT_EQ(up->vspeed, -1);
}

TEST_F(InstanceWorld, SetDirectionWrapsIntoZeroTo360)
{
    AddObject(0);
    CInstance* a = Create(0);
    struct Case {
        float in, out;
    } cases[] = {{-30, 330}, {360, 0}, {720, 0}, {-360, 0}, {45, 45}, {1000, 280}};
    for (const Case& c : cases) {
        a->SetDirection(c.in);
        EXPECT_FLOAT_EQ(a->direction, c.out) << c.in;
        // A remainder of -360 by 360 is -0.0, which compares equal to 0, so only the sign bit
        // tells the two apart.
        EXPECT_FALSE(std::signbit(a->direction)) << c.in;
    }
    a->SetDirection(1e30f); // would never leave a subtract-360 loop
    EXPECT_TRUE(a->direction >= 0 && a->direction < 360);
}

TEST_F(InstanceWorld, FrictionStopsInsteadOfReversingAndGravityAddsMotion)
{
    AddObject(0);
    CInstance* a = Create(0);
    a->SetHSpeed(0.3f);
    a->friction = 0.5f;
    a->ApplyFrictionGravity();
    // Friction 0.5 exceeds the speed 0.3, and a plain subtraction would give -0.2 and send the
    // instance backwards.
    EXPECT_EQ(a->speed, 0);
    EXPECT_EQ(a->hspeed, 0);
    a->ApplyFrictionGravity(); // speed 0 stays 0
    EXPECT_EQ(a->speed, 0);

    CInstance* b = Create(0);
    b->gravity = 0.5f;
    b->ApplyFrictionGravity();
    b->ApplyFrictionGravity();
    EXPECT_EQ(b->vspeed, 1); // gravity_direction 270 pulls down
    EXPECT_EQ(b->direction, 270);
}

TEST_F(InstanceWorld, BoundingBoxFollowsRoundingAndTruncation)
{
    TestSprites()[0] = MakeSprite(32, 32, 16, 16);
    AddObject(0, -1, 0, 0);
    AddObject(1);
    struct Case {
        bool tree;
        float xscale;
        int32_t left, right;
    } cases[] = {
        {false, 1, 85, 116},  // 84.7 rounds to 85
        {true, 1, 84, 115},   // truncation with the collision tree
        {false, -1, 85, 116}, // mirrored about x: same width
    };
    // The left edge is 100.7 - 16 = 84.7 and the right edge lies 31 pixels further, as edges are
    // inclusive. The origin is the middle of the 32 pixel width, so mirroring lands on the same
    // columns.
    for (const Case& c : cases) {
        g_Instance.options.collisionTree = c.tree;
        CInstance* a = Create(0, 100.7f, 50);
        a->SetImageXScale(c.xscale);
        a->EnsureBoundingBox();
        EXPECT_EQ(a->bboxLeft, c.left) << c.tree << " " << c.xscale;
        EXPECT_EQ(a->bboxRight, c.right) << c.tree << " " << c.xscale;
        EXPECT_EQ(a->bboxTop, 34);
        EXPECT_EQ(a->bboxBottom, 65);
        EXPECT_FALSE(a->bboxDirty);
    }
    g_Instance.options.collisionTree = false;

    // Object 1 has no sprite, so the box shrinks to the position, cut toward zero even with the
    // collision tree off: 10.9 gives 10, and -3.7 gives -3 where a floor would give -4.
    CInstance* point = Create(1, 10.9f, -3.7f);
    point->EnsureBoundingBox();
    EXPECT_EQ(point->bboxLeft, 10);
    EXPECT_EQ(point->bboxRight, 10);
    EXPECT_EQ(point->bboxTop, -3);
    EXPECT_EQ(point->bboxBottom, -3);
}

TEST_F(InstanceWorld, RotatedBoxCoversTheTurnedSprite)
{
    TestSprites()[0] = MakeSprite(20, 10, 0, 0);
    AddObject(0, -1, 0, 0);
    CInstance* a = Create(0, 100, 100);
    a->SetImageAngle(90); // the sprite now points up from the origin
    a->EnsureBoundingBox();
    // The 20 pixel width now runs up from y 100, covering rows 80 to 99, and the 10 pixel height
    // runs right, covering columns 100 to 109.
    EXPECT_EQ(a->bboxLeft, 100);
    EXPECT_EQ(a->bboxRight, 109);
    EXPECT_EQ(a->bboxTop, 80);
    EXPECT_EQ(a->bboxBottom, 99);
}

TEST_F(InstanceWorld, ImageIndexResetsOnlyWhenPastTheNewSpritesFrames)
{
    TestSprites()[1] = MakeSprite(4, 4, 0, 0, 5);
    TestSprites()[2] = MakeSprite(4, 4, 0, 0, 6);
    AddObject(0);
    CInstance* a = Create(0);
    a->image_index = 5.7f;
    a->SetSpriteIndex(2);
    // 5.7 is still within six frames, so it keeps its fraction. With five frames it is past the
    // end and restarts at 0, not wrapped to 0.7.
    EXPECT_EQ(a->image_index, 5.7f);
    a->SetSpriteIndex(1);
    EXPECT_EQ(a->image_index, 0);
    EXPECT_EQ(a->GetImageNumber(), 5);
}

TEST_F(InstanceWorld, AlarmsOutsideTheTwelveAreIgnored)
{
    AddObject(0);
    CInstance* a = Create(0);
    EXPECT_EQ(a->GetAlarm(12), -1);
    a->SetAlarm(-1, 5);
    a->SetAlarm(12, 5);
    for (int32_t n = 0; n < INSTANCE_ALARM_COUNT; ++n) EXPECT_EQ(a->alarm[n], -1);
}

TEST_F(InstanceWorld, ChangedObjectJoinsItsListsAndDepthAfterTheStep)
{
    AddObject(0, -1, 0);
    AddObject(1, -1, 100);
    AddObject(2, -1, 50);
    CInstance* a = Create(0);
    CInstance* b = Create(2);
    a->ChangeObject(1);
    EXPECT_EQ(Object_Get(1)->instances.count, 0); // waits in the object-changed list
    // The depth field changes at once, but the place in the room list only moves with the step
    // changes: a then goes behind b, as 100 is deeper than 50.
    EXPECT_EQ(a->depth, 100);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Object_Get(0)->instances.count, 0);
    EXPECT_EQ(Object_Get(1)->instances.count, 1);
    EXPECT_EQ(RoomList_Active().head, b);
    EXPECT_EQ(RoomList_Active().tail, a);
}

// Deactivated and activated again while its object change waits, an instance leaves and rejoins the lists
// of the object it is leaving, so the change then lists it once, under the new object only.
TEST_F(InstanceWorld, ActivationWhileAnObjectChangeWaitsListsTheInstanceOnce)
{
    AddObject(0);
    AddObject(1);
    AddObject(2, 1);
    CInstance* a = Create(0);
    a->ChangeObject(2);
    RoomList_SetActive(a, false);
    EXPECT_EQ(Object_Get(0)->instances.count, 0);
    EXPECT_EQ(Object_Get(0)->familyInstances.count, 0);
    RoomList_SetActive(a, true);
    EXPECT_EQ(Object_Get(0)->instances.count, 1);
    // The change is still pending, so reactivation must not list the instance under object 2 yet,
    // or applying the change would list it there twice.
    EXPECT_EQ(Object_Get(2)->instances.count, 0);
    RoomList_ApplyStepChanges();
    for (int32_t object : {0, 1, 2}) {
        SCOPED_TRACE(object);
        EXPECT_EQ(Object_Get(object)->instances.count, object == 2 ? 1 : 0);
        // Object 1 is the parent of object 2, so it counts the instance in its family list while
        // its own list stays empty.
        EXPECT_EQ(Object_Get(object)->familyInstances.count, object == 0 ? 0 : 1);
    }
    EXPECT_EQ(Object_Get(2)->instances.head, a);
}
