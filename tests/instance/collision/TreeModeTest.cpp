// The collision tree mode: the option's truncated boxes, one pair per frame for two instances that met,
// still instances found by moving ones, animated precise masks queried again, the queries through
// the tree against the list scan, and the purge past 250 destroyed instances.
#include "tests/instance/collision/CollisionWorld.h"

#include "runner/instance/CollisionTree.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/QueryInstances.h"
#include "runner/instance/QueryTree.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/builtins/ObjectResourceBuiltins.h"
#include "tests/core/CallByName.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

class TreeMode : public CollisionWorld {
protected:
    void SetUp() override
    {
        CollisionWorld::SetUp();
        g_Instance.options.collisionTree = true;
    }
    // The instances the tree holds, anywhere.
    static int32_t Held()
    {
        const std::array<int32_t, 2> min{-100000, -100000}, max{100000, 100000};
        return Collision_Tree() ? Collision_Tree()->Search(min.data(), max.data(), nullptr, nullptr) : 0;
    }
    static void SetCollisions(int32_t object, bool on)
    {
        static bool registered = (InitObjectResourceFunctions(false), true);
        (void)registered;
        ScriptValue r = CallBuiltinByName("object_set_collisions", {Value_MakeReal(object), Value_MakeReal(on ? 1 : 0)});
        Value_Free(&r);
    }
    // Moves the box in the tree without marking the instance moved: it is not queried for it.
    static void Shift(CInstance* inst, float x)
    {
        inst->x = x;
        inst->Compute_BoundingBox(true);
    }
};

TEST_F(TreeMode, OptionTruncatesBoxesAndMakesTheTreeOnFirstInstance)
{
    AddObject(0, -1, 0, 0);
    EXPECT_EQ(Collision_Tree(), nullptr);
    CInstance* inst = Create(0, 0.6f, -0.6f);
    ASSERT_NE(Collision_Tree(), nullptr);
    EXPECT_EQ(inst->bboxLeft, 0);   // 0.6 truncated, not rounded
    EXPECT_EQ(inst->bboxTop, 0);    // -0.6 toward zero
    EXPECT_EQ(inst->bboxRight, 9);
    int32_t object = -1;
    EXPECT_EQ(Command_SelectQueryMethod(0, &object), 1);
    EXPECT_EQ(Command_SelectQueryMethod(inst->id, &object), 2);
    EXPECT_EQ(Command_SelectQueryMethod(55, &object), -1);
    g_Instance.options.collisionTree = false;
    EXPECT_EQ(Command_SelectQueryMethod(0, &object), 2);
}

TEST_F(TreeMode, TwoInstancesThatMetMakeOnePairPerFrame)
{
    CObject* a = AddObject(0, -1, 0, 0);
    Log(a, 0); // its own kind: pair mode handles such a pair twice per frame
    Object_BuildEventLists();
    CInstance* p = Moved(0, 0, 2);
    CInstance* q = Moved(0, 20, 6);
    Create(0, 200, 0); // meets neither
    HandleCollision();
    const std::string ps = std::to_string(p->id), qs = std::to_string(q->id);
    EXPECT_EQ(log, (std::vector<std::string>{ps + ">" + qs + "@2", qs + ">" + ps + "@6"}));
    // The partner is looked at again in the next frame, and still meets: again one pair.
    log.clear();
    HandleCollision();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TreeMode, StillInstanceIsFoundByAMovingOne)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    Log(a, 1);
    Object_BuildEventLists();
    CInstance* mover = Create(0, 0, 0);
    CInstance* still = Create(1, 100, 0);
    HandleCollision(); // both new, nothing met: the check list is empty afterwards
    EXPECT_TRUE(log.empty());
    mover->SetPosition(95, 0);
    HandleCollision();
    EXPECT_EQ(log, (std::vector<std::string>{std::to_string(mover->id) + ">" + std::to_string(still->id) + "@95"}));
}

// The tree pass finds its pairs in the tree, but the physics categories read the pair list: it is built
// whether or not the objects use physics.
TEST_F(TreeMode, PairListIsBuiltForObjectsWithoutPhysics)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    Log(a, 1);
    Object_BuildEventLists();
    ASSERT_EQ(Event_CollisionPairs().size(), 1u);
    EXPECT_EQ(Event_CollisionPairs()[0].first, 0);
    EXPECT_EQ(Event_CollisionPairs()[0].second, 1);
    EXPECT_TRUE(Object_Get(1)->flags & OBJECT_FLAG_COLLISION_PAIR);
}

// Clearing an object's collisions flag takes its instances out of the tree at once (no pair, no query
// finds them) though their boxes stay; setting it puts them back, looked at by the next pass. A
// deactivated instance leaves the tree at once as well.
TEST_F(TreeMode, CollisionsFlagAndDeactivationTakeInstancesOutOfTheTreeAtOnce)
{
    CObject* a = AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    Log(a, 1);
    Object_BuildEventLists();
    Create(0, 0, 0);
    CInstance* q = Create(1, 5, 0);
    HandleCollision();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Held(), 2);

    SetCollisions(1, false);
    EXPECT_EQ(Held(), 1);
    log.clear();
    HandleCollision();
    HandleCollision();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Command_CollisionRectangle(nullptr, 6, 1, 8, 3, 1, false, false), nullptr);
    CInstance* late = Create(1, 2, 0); // made while the flag is off: out of the tree, and queries nothing
    HandleCollision();
    EXPECT_TRUE(log.empty());

    SetCollisions(1, true);
    EXPECT_EQ(Held(), 3);
    HandleCollision();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(Command_CollisionRectangle(nullptr, 6, 1, 8, 3, 1, false, false), q);

    RoomList_SetActive(late, false);
    RoomList_SetActive(q, false);
    EXPECT_EQ(Held(), 1);
    RoomList_SetActive(q, true);
    Collision_ProcessMoved();
    EXPECT_EQ(Held(), 2);
}

TEST_F(TreeMode, AnimatedPreciseMaskIsQueriedAgainWithoutMoving)
{
    struct Case {
        int32_t frames;
        bool precise;
        size_t events;
    } cases[] = {{2, true, 1}, {1, true, 0}, {2, false, 0}};
    for (const Case& c : cases) {
        SetUp();
        SpriteInfo sprite = MakeSprite(10, 10, 0, 0, c.frames);
        sprite.precise = c.precise;
        TestSprites()[1] = sprite;
        CObject* a = AddObject(0, -1, 0, 1);
        AddObject(1, -1, 0, 0);
        Log(a, 1);
        Object_BuildEventLists();
        Create(0, 0, 0);
        CInstance* other = Create(1, 100, 0);
        HandleCollision();
        ASSERT_TRUE(log.empty());
        Shift(other, 5); // in the tree at the new place, but not queried
        HandleCollision();
        EXPECT_EQ(log.size(), c.events) << c.frames << " frames, precise " << c.precise;
        TearDown();
        log.clear();
    }
    SetUp();
}

TEST_F(TreeMode, RectangleAndLineQueriesThroughTheTreeAgreeWithTheListScan)
{
    AddObject(0, -1, 0, 0);
    AddObject(1, 0, 0, 0); // a child: its instances answer for object 0
    AddObject(2, -1, 0, 0);
    std::mt19937 random(99);
    auto at = [&](int32_t range) { return float(random() % range) + 0.5f; };
    std::vector<CInstance*> all;
    // Each place's y is drawn before its x, so that the layout does not hang on the compiler's order of
    // evaluating arguments.
    for (int i = 0; i < 300; ++i) {
        float y = at(600), x = at(600);
        all.push_back(Create(i % 3 == 2 ? 1 : 0, x, y));
    }
    CInstance* lone = Create(2, 300, 300);
    all[7]->marked = true;
    RoomList_SetActive(all[8], false);
    for (int i = 0; i < 40; ++i) { // moved, not yet re-boxed
        float y = at(600), x = at(600);
        all[size_t(i) * 5]->SetPosition(x, y);
    }
    ASSERT_GE(Collision_Tree()->RootLevel(), 2);
    int32_t object = -1;
    EXPECT_EQ(Command_SelectQueryMethod(0, &object), 1);
    EXPECT_EQ(Command_SelectQueryMethod(2, &object), 2); // one instance: below the root's level

    auto listAnswers = [&](auto test) {
        std::vector<CInstance*> out;
        for (CInstance* inst : all)
            if (inst->IsLive() && test(inst)) out.push_back(inst);
        return out;
    };
    for (int q = 0; q < 60; ++q) {
        float x1 = at(640) - 20, y1 = at(640) - 20, x2 = x1 + at(60) - 30, y2 = y1 + at(60) - 30;
        CInstance* self = all[size_t(q)];
        bool notMe = q % 2 == 0;
        CInstance* got = Command_CollisionRectangle(self, x1, y1, x2, y2, 0, false, notMe); // before any re-boxing
        auto rect = listAnswers([&](CInstance* i) { return !(notMe && i == self) && i->CollisionRectangle(x1, y1, x2, y2, false); });
        if (rect.empty()) EXPECT_EQ(got, nullptr) << q;
        else EXPECT_NE(std::find(rect.begin(), rect.end(), got), rect.end()) << q;
        got = Command_CollisionLine(self, x1, y1, x2, y2, 0, false, notMe);
        auto line = listAnswers([&](CInstance* i) { return !(notMe && i == self) && i->CollisionLine(x1, y1, x2, y2, false); });
        if (line.empty()) EXPECT_EQ(got, nullptr) << q;
        else EXPECT_NE(std::find(line.begin(), line.end(), got), line.end()) << q;
    }
    EXPECT_EQ(Command_CollisionRectangle(nullptr, 295, 295, 305, 305, 2, false, false), lone);
    EXPECT_EQ(Command_CollisionRectangle(nullptr, 0, 0, 700, 700, 77, false, false), nullptr);
}

// The tree is searched with the segment's ends truncated; a line (a rectangle, a point) that meets a box's last
// column or row by less than a unit must still be found.
TEST_F(TreeMode, ALineOrRectangleThatMeetsABoxByLessThanAUnitIsFoundThroughTheTree)
{
    AddObject(0, -1, 0, 0);
    struct Case {
        float x, y;             // the instance (a 10 x 10 box from there)
        float x1, y1, x2, y2;   // the line
    } cases[] = {
        {327, 263, 346.5f, 272.5f, 332, 259}, // enters the last column's top row
        {1, -9, 0.9f, 0, 10.9f, 10},          // crosses the bottom row's first cell only
        {-10, -10, -0.5f, -0.5f, 5, 5},       // ends truncated toward zero, away from the box
    };
    for (const Case& c : cases) {
        CInstance* inst = Create(0, c.x, c.y);
        ASSERT_TRUE(inst->CollisionLine(c.x1, c.y1, c.x2, c.y2, false)) << c.x << "," << c.y;
        EXPECT_EQ(Command_CollisionLine(nullptr, c.x1, c.y1, c.x2, c.y2, 0, false, false), inst) << c.x << "," << c.y;
        if (c.x < 0) { // a rectangle from the same corner, which truncation would move onto the next unit
            ASSERT_TRUE(inst->CollisionRectangle(c.x1, c.y1, c.x2, c.y2, false));
            EXPECT_EQ(Command_CollisionRectangle(nullptr, c.x1, c.y1, c.x2, c.y2, 0, false, false), inst);
            EXPECT_TRUE(QueryTree_PositionMeeting(c.x1, c.y1, 0)); // and the point itself
        }
        TearDown();
        SetUp();
        AddObject(0, -1, 0, 0);
    }
}

TEST_F(TreeMode, PlacementTestsUseTheTreeAndLeaveTheInstanceWhereItWas)
{
    AddObject(0, -1, 0, 0);
    AddObject(1, -1, 0, 0);
    CInstance* self = Create(0, 0, 0);
    CInstance* wall = Create(1, 50, 0);
    for (int i = 0; i < 40; ++i) Create(1, 200.0f + 20 * i, 300);
    EXPECT_EQ(Command_InstancePlace(self, 45, 0, 1), wall);
    EXPECT_EQ(Command_InstancePlace(self, 20, 0, 1), nullptr);
    EXPECT_FALSE(Command_PlaceEmpty(self, 45, 0));
    EXPECT_TRUE(Command_PlaceFree(self, 45, 0)); // the wall is not solid
    wall->solid = true;
    EXPECT_FALSE(Command_PlaceFree(self, 45, 0));
    EXPECT_EQ(self->x, 0);
    Command_MoveContact(self, 0, 100, false);
    EXPECT_EQ(self->x, 40); // touching the wall
}

TEST_F(TreeMode, PurgePastTwoHundredFiftyDestroyedRebuildsTheTree)
{
    for (int32_t destroyed : {250, 251}) {
        SetUp();
        AddObject(0, -1, 0, 0);
        std::vector<CInstance*> all;
        for (int i = 0; i < 400; ++i) all.push_back(Create(0, float(i % 20) * 30, float(i / 20) * 30));
        for (int32_t i = 0; i < destroyed; ++i) Command_DestroyInstance(all[size_t(i)]);
        RoomList_PurgeDestroyed();
        EXPECT_EQ(g_Instance.destroyedCount, 0);
        ASSERT_NE(Collision_Tree(), nullptr);
        // Every survivor is found where it is, and only survivors are found.
        int32_t found = Collision_Tree()->Search(std::array<int32_t, 2>{-1000, -1000}.data(),
                                                 std::array<int32_t, 2>{5000, 5000}.data(), nullptr, nullptr);
        EXPECT_EQ(found, 400 - destroyed) << destroyed;
        CInstance* last = all.back();
        EXPECT_EQ(Command_CollisionRectangle(nullptr, last->x + 1, last->y + 1, last->x + 2, last->y + 2, 0, false, false),
                  last);
        TearDown();
    }
    SetUp();
}

} // namespace
