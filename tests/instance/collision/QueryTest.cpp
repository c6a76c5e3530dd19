// Instance queries and placement: targets, counting, nearest and furthest, shape queries with not-me,
// placement tests that put the instance back, and the directional motions.
#include "tests/instance/events/EventTestSupport.h"

#include "runner/instance/CommandInstance.h"
#include "runner/instance/QueryInstances.h"

namespace {

// Sprite 0: 10x10 with the origin at the top left.
class Queries : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        // An instance at x covers columns x to x + 9, and rows likewise; the distances in the
        // tests below rest on this.
        TestSprites()[0] = MakeSprite(10, 10, 0, 0);
    }
};

TEST_F(Queries, InstanceNumberCountsDescendantsLiveOnesAndPendingChanges)
{
    AddObject(0, -1, 0, 0);
    // Object 1 is a child of object 0, so its instances count for both.
    AddObject(1, 0, 0, 0);
    AddObject(2, -1, 0, 0);
    Create(0);
    Create(1);
    CInstance* dead = Create(1);
    CInstance* changing = Create(2);
    dead->marked = true;
    // One instance of object 0 and the live one of object 1; the marked one is left out.
    EXPECT_EQ(Command_InstanceNumber(0), 2);
    EXPECT_EQ(Command_InstanceNumber(1), 1);
    EXPECT_EQ(Command_InstanceNumber(QUERY_ALL), 3);
    // An instance id is a valid target too and counts 1 while that instance is live.
    EXPECT_EQ(Command_InstanceNumber(changing->id), 1);
    EXPECT_EQ(Command_InstanceNumber(dead->id), 0);
    EXPECT_EQ(Command_InstanceNumber(77), 0);
    changing->ChangeObject(1); // waits for the step's changes
    // The pending change already counts for the new object: one live instance plus the changing
    // one. Applying the changes must not count it twice.
    EXPECT_EQ(Command_InstanceNumber(1), 2);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Command_InstanceNumber(1), 2);
    EXPECT_EQ(Command_InstanceNumber(2), 0);
}

TEST_F(Queries, NearestAndFurthestTiesGoToTheFirstAndIdsFindNothing)
{
    AddObject(0);
    CInstance* a = Create(0, 10, 0);
    CInstance* b = Create(0, -10, 0);
    CInstance* c = Create(0, 50, 0);
    // a and b are both 10 away, and a was created first.
    EXPECT_EQ(Command_InstanceNearest(0, 0, 0), a);
    EXPECT_EQ(Command_InstanceNearest(-9, 0, QUERY_ALL), b);
    EXPECT_EQ(Command_InstanceFurthest(0, 0, 0), c);
    // An instance id is no target here, even that of a live instance.
    EXPECT_EQ(Command_InstanceNearest(0, 0, a->id), nullptr);
    EXPECT_EQ(Command_InstanceNearest(0, 0, 5), nullptr);
}

TEST_F(Queries, ShapeQueriesHonourTargetsAndNotMe)
{
    AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    CInstance* self = Create(0, 0, 0);
    CInstance* other = Create(1, 5, 0);
    // Both boxes, columns 0..9 and 5..14, hold the point. self is found first, and the next call
    // gets other only because not-me skips self.
    EXPECT_EQ(Command_CollisionPoint(self, 6, 5, QUERY_ALL, true, false), self);
    EXPECT_EQ(Command_CollisionPoint(self, 6, 5, QUERY_ALL, true, true), other);
    // Not-me wins over a target that names the caller itself.
    EXPECT_EQ(Command_CollisionPoint(self, 6, 5, self->id, true, true), nullptr);
    EXPECT_EQ(Command_CollisionPoint(self, 6, 5, self->id, true, false), self);
    // Columns 12..20 reach other (5..14) but not self (0..9), so the target alone decides between
    // these two answers.
    EXPECT_EQ(Command_CollisionRectangle(self, 12, 0, 20, 3, 0, false, false), nullptr);
    EXPECT_EQ(Command_CollisionRectangle(self, 12, 0, 20, 3, QUERY_ALL, false, false), other);
    EXPECT_EQ(Command_CollisionLine(self, -5, 5, 30, 5, 1, false, false), other);
    EXPECT_EQ(Command_CollisionEllipse(self, 0, 0, 30, 9, 1, false, true), other);
    EXPECT_EQ(Command_InstancePosition(1, 1, QUERY_ALL), self);
    EXPECT_FALSE(Command_PositionMeeting(100, 1, QUERY_ALL));
}

TEST_F(Queries, PlacementTestsPutTheInstanceBack)
{
    AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    CInstance* self = Create(0, 0, 0);
    CInstance* wall = Create(1, 30, 0);
    // At 25 the box covers 25..34 and overlaps the wall's 30..39; at 15 it ends at 24 and is
    // clear.
    EXPECT_EQ(Command_InstancePlace(self, 25, 0, 1), wall);
    EXPECT_EQ(Command_InstancePlace(self, 25, 0, 42), nullptr);
    // QUERY_ALL includes the instance being placed, which must not meet itself.
    EXPECT_FALSE(Command_PlaceMeeting(self, 15, 0, QUERY_ALL));
    EXPECT_FALSE(Command_PlaceEmpty(self, 25, 0));
    EXPECT_TRUE(Command_PlaceFree(self, 25, 0)); // the wall is not solid
    wall->solid = true;
    EXPECT_FALSE(Command_PlaceFree(self, 25, 0));
    EXPECT_EQ(self->x, 0);
    EXPECT_EQ(self->y, 0);
}

TEST_F(Queries, MoveContactStopsTouchingAndNotFromInside)
{
    AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    CInstance* self = Create(0, 0, 0);
    Create(1, 30, 0)->solid = true;
    // A distance of 0 does not mean no motion: the instance travels 20 units until it touches.
    Command_MoveContact(self, 0, 0, false);
    EXPECT_FLOAT_EQ(self->x, 20); // box 20..29 touches the wall at 30
    Command_MoveContact(self, 180, 5, false);
    EXPECT_FLOAT_EQ(self->x, 15); // nothing behind: the full 5 steps
    self->SetPosition(25, 0);
    Command_MoveContact(self, 180, 0, false);
    EXPECT_FLOAT_EQ(self->x, 25); // starts inside: no motion
    // MoveOutside, unlike MoveContact, does start from an overlap: it goes left from 25 until the
    // box 20..29 is clear of the wall.
    EXPECT_TRUE(Command_MoveOutside(self, 180, 0, false));
    EXPECT_FLOAT_EQ(self->x, 20);
}

TEST_F(Queries, BounceAgainstAWallAndACorner)
{
    AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    CInstance* self = Create(0, 0, 0);
    CInstance* wall = Create(1, 12, -50);
    wall->solid = true;
    // Ten rows times 20 make the wall cover rows -50..149. A step of 4 to the right takes self to
    // columns 4..13, into the wall at 12, while a step down alone stays clear, so only hspeed
    // turns round.
    wall->image_yscale = 20; // a tall wall to the right
    self->SetHSpeed(4);
    self->SetVSpeed(2);
    Command_MoveBounce(self, false, false);
    EXPECT_FLOAT_EQ(self->hspeed, -4);
    EXPECT_FLOAT_EQ(self->vspeed, 2);

    wall->image_yscale = 1;
    // Either step alone ends at 13 on one axis but stays within 0..9 on the other, so it misses
    // the wall. Both together overlap it, and both speeds turn round.
    wall->SetPosition(12, 12); // blocks only the diagonal
    self->SetHSpeed(4);
    self->SetVSpeed(4);
    Command_MoveBounce(self, false, false);
    EXPECT_FLOAT_EQ(self->hspeed, -4);
    EXPECT_FLOAT_EQ(self->vspeed, -4);

    wall->SetPosition(500, 500); // nothing near: a precise bounce changes nothing
    self->SetSpeed(3);
    float direction = self->direction;
    Command_MoveBounce(self, true, false);
    EXPECT_FLOAT_EQ(self->direction, direction);
}

TEST_F(Queries, PositionDestroyOnceAndPositionChange)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    int destroys = 0;
    On(a, EVENT_DESTROY, 0, [&](CInstance*, CInstance*) { ++destroys; });
    Object_BuildEventLists();
    g_Instance.destroyedCount = 0;
    CInstance* hit = Create(0, 0, 0);
    CInstance* missed = Create(0, 50, 0);
    Command_PositionDestroy(5, 5);
    // The instance at this point is already marked, so the second call runs no Destroy event.
    Command_PositionDestroy(5, 5);
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(hit->marked);
    EXPECT_FALSE(missed->marked);
    // x = 55 falls in the second instance's columns 50..59, which both destroy calls at 5 left
    // alone.
    Command_PositionChange(55, 5, 1, false);
    EXPECT_EQ(missed->object_index, 1);
}

} // namespace
