// The collision pass in pair mode: events of both instances, the solid response (in both modes), destroyed
// partners, moves made by events (also around a nested pass), objects colliding with their own kind.
#include "tests/instance/collision/CollisionWorld.h"

#include "runner/instance/InstanceState.h"
#include "runner/instance/QueryInstances.h"

namespace {

class CollisionPassTest : public CollisionWorld {};

// The scenarios both modes share: the pair list (pair mode) and the collision tree give the same events.
class BothModes : public CollisionWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        CollisionWorld::SetUp();
        g_Instance.options.collisionTree = GetParam();
    }
};

TEST_P(BothModes, SolidPairGetsEventsAtPreviousPositionsAndStaysBack)
{
    CObject* a = AddObject(0, -1, 0, 0);
    CObject* b = AddObject(1, -1, 0, 0);
    Log(a, 1);
    Log(b, 0);
    Object_BuildEventLists();
    CInstance* left = Moved(0, 0, 6);
    CInstance* right = Moved(1, 20, 14);
    left->solid = true;
    left->hspeed = 6;
    right->hspeed = -6;

    HandleCollision();
    const std::string l = std::to_string(left->id), r = std::to_string(right->id);
    EXPECT_EQ(log, (std::vector<std::string>{l + ">" + r + "@0", r + ">" + l + "@20"}));
    // The retried move (x + hspeed) still overlaps: both end at their previous positions.
    EXPECT_EQ(left->x, 0);
    EXPECT_EQ(right->x, 20);
    // Back where they were, the boxes follow: a query at the old meeting place finds nothing.
    EXPECT_EQ(Command_CollisionRectangle(nullptr, 11, 0, 13, 5, 0, false, false), nullptr);
    EXPECT_EQ(Command_CollisionRectangle(nullptr, 1, 0, 3, 5, 0, false, false), left);
}

INSTANTIATE_TEST_SUITE_P(Collision, BothModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tree" : "Pairs"; });

TEST_F(CollisionPassTest, SolidRetryKeepsAMoveThatNoLongerOverlaps)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    On(a, EVENT_COLLISION, 1, [](CInstance* self, CInstance*) { self->hspeed = -3; });
    Object_BuildEventLists();
    CInstance* left = Moved(0, 0, 6);
    CInstance* right = Create(1, 14, 0);
    right->solid = true;
    HandleCollision();
    EXPECT_EQ(left->x, -3); // put back to 0, then moved by the speed the event left
    EXPECT_EQ(right->x, 14);
}

TEST_F(CollisionPassTest, NonSolidPairKeepsPositionsAndGetsOneEventEachPerFrame)
{
    CObject* a = AddObject(0, -1, 0, 0);
    CObject* b = AddObject(1, -1, 0, 0);
    Log(a, 1);
    Log(b, 0);
    Object_BuildEventLists();
    CInstance* left = Moved(0, 0, 6);
    CInstance* right = Moved(1, 20, 14);
    HandleCollision();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(left->x, 6);
    EXPECT_EQ(right->x, 14);
}

TEST_F(CollisionPassTest, DestroyedPartnerIsNotTestedAgain)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    int events = 0;
    On(a, EVENT_COLLISION, 1, [&](CInstance*, CInstance* other) {
        ++events;
        other->marked = true;
    });
    Object_BuildEventLists();
    Create(0, 0, 0);
    Create(0, 2, 0);
    Create(1, 5, 0);
    HandleCollision();
    EXPECT_EQ(events, 1);
}

TEST_F(CollisionPassTest, InstanceMovedByAnEventIsTestedAtItsNewPlace)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    std::vector<CInstance*> met;
    CInstance* far = nullptr;
    On(a, EVENT_COLLISION, 1, [&](CInstance*, CInstance* other) {
        met.push_back(other);
        if (met.size() == 1) far->SetPosition(3, 0);
    });
    Object_BuildEventLists();
    Create(0, 0, 0);
    CInstance* near = Create(1, 5, 0);
    far = Create(1, 100, 0);
    HandleCollision();
    EXPECT_EQ(met, (std::vector<CInstance*>{near, far}));
}

// A Collision event that runs a pass of its own: the move it made before is still seen by the outer pass.
TEST_F(CollisionPassTest, NestedPassKeepsTheOuterPassesMoves)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    std::vector<CInstance*> outer;
    CInstance* far = nullptr;
    int depth = 0;
    On(a, EVENT_COLLISION, 1, [&](CInstance*, CInstance* other) {
        if (depth > 0) return;
        outer.push_back(other);
        if (outer.size() > 1) return;
        far->SetPosition(3, 0);
        ++depth;
        HandleCollision();
        --depth;
    });
    Object_BuildEventLists();
    Create(0, 0, 0);
    CInstance* near = Create(1, 5, 0);
    far = Create(1, 100, 0);
    HandleCollision();
    EXPECT_EQ(outer, (std::vector<CInstance*>{near, far}));
}

TEST_F(CollisionPassTest, OwnKindIsHandledTwiceInBothOrders)
{
    CObject* a = AddObject(0, -1, 0, 0);
    Log(a, 0);
    Object_BuildEventLists();
    CInstance* p = Create(0, 0, 0);
    CInstance* q = Create(0, 5, 0);
    Create(0, 100, 0); // touches neither
    HandleCollision();
    const std::string ps = std::to_string(p->id), qs = std::to_string(q->id);
    EXPECT_EQ(log, (std::vector<std::string>{ps + ">" + qs + "@0", qs + ">" + ps + "@5", qs + ">" + ps + "@5",
                                             ps + ">" + qs + "@0"}));
}

TEST_F(CollisionPassTest, InheritedHandlerAndNewInstancesWaitForTheNextPass)
{
    CObject* parent = AddObject(0);
    AddObject(1, 0, 0, 0); // child of 0, answers through its parent
    AddObject(2, -1, 0, 0);
    int events = 0;
    On(parent, EVENT_COLLISION, 2, [&](CInstance*, CInstance*) {
        if (++events == 1) Create(2, 0, 0); // newer than the pass: not visited in it
    });
    Object_BuildEventLists();
    Create(1, 0, 0);
    Create(2, 3, 0);
    HandleCollision();
    EXPECT_EQ(events, 1);
    HandleCollision();
    EXPECT_EQ(events, 3);
}

} // namespace
