// Contact records: merging per pair, sensors once, the manifold limit, growth, forgotten fixtures, and the
// points and normals the Collision events read.
#include "tests/physics/PhysicsTestSupport.h"

#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/physics/PhysicsContacts.h"

#include <functional>
#include <string>
#include <vector>

namespace {
// What one run of a Collision event saw. The numbers are copied during the event because the
// current contact is gone once the events are over.
struct Seen {
    CInstance* self;
    CInstance* other;
    int32_t points, manifolds;
};
std::vector<Seen> g_Seen;
// An extra action for a test to run inside the event. It may capture a test's locals by reference,
// so it must be cleared before those locals go.
std::function<void(CInstance*, CInstance*)> g_Extra;
// Record gets no world argument, so it finds the world here. The pointer doesn't own the world and
// has to be set again whenever a new one is made, which NewWorldHere does.
CPhysicsWorld* g_World = nullptr;

// The entry is stored before g_Extra runs, so an event that destroys something is still counted
// with the values it started with.
void Record(CInstance* self, CInstance* other)
{
    const PhysicsContact* c = g_World->currentContact;
    g_Seen.push_back({self, other, g_World->GetContactPointCount(self), c ? c->manifoldCount : 0});
    if (g_Extra) g_Extra(self, other);
}
// The handlers point at this entry instead of copying it, so it has to have static lifetime.
const CompiledFunctionEntry kRecord = {"rux_Collision", Record};

// A wide ground with `boxes` boxes resting on it apart, stepped once: the touching contacts, one a box.
std::vector<b2Contact*> BoxesOnTheGround(b2World& world, int boxes)
{
    b2BodyDef def;
    b2Body* ground = world.CreateBody(&def);
    b2PolygonShape wide;
    wide.SetAsBox(100, 1);
    ground->CreateFixture(&wide, 0);
    def.type = b2_dynamicBody;
    b2PolygonShape small;
    small.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < boxes; ++i) {
        // The ground's top is at y = 1 and a box reaches 0.5 below its centre, so at 1.4 its lower
        // side is at 0.9. The overlap of 0.1 makes the contact touch in the first step, without
        // gravity. With 5 between centres the boxes don't meet one another.
        def.position.Set(-50.0f + 5.0f * i, 1.4f);
        world.CreateBody(&def)->CreateFixture(&small, 1);
    }
    // Box2D finds and evaluates contacts during a step, so before this one the list is empty. The
    // returned pointers belong to the world and hold only while it lives and isn't stepped again.
    world.Step(1.0f / 60, 8, 3);
    std::vector<b2Contact*> touching;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) touching.push_back(c);
    return touching;
}

class Contacts : public PhysicsWorldTest {
protected:
    void SetUp() override
    {
        PhysicsWorldTest::SetUp();
        g_Seen.clear();
        g_Extra = nullptr;
        // Console output is collected from here on, and the list is cleared afterwards so that a
        // test starts without lines from its set-up.
        Console_SetListenerTestSeam([](const char* text, void*) { g_Lines.push_back(text); }, nullptr);
        g_Lines.clear();
    }
    void TearDown() override
    {
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_Extra = nullptr;
        PhysicsWorldTest::TearDown();
    }
    // Replaces the fixture's world and the pointer Record uses together. Calling NewWorld alone
    // would leave g_World on the old world.
    void NewWorldHere(float mpp, int32_t speed)
    {
        NewWorld(mpp, speed);
        g_World = world_.get();
    }
    // Collision handlers that record what they see, on both objects.
    static void Handlers(CObject* a, int32_t aIndex, CObject* b, int32_t bIndex)
    {
        // Each object gets an event for the other's index, so one contact runs Record twice, once
        // from each side.
        for (auto [object, other] : {std::pair{a, bIndex}, std::pair{b, aIndex}}) {
            CEvent* e = object->MakeEvent(EVENT_TYPE_COLLISION, other);
            e->text = "";
            e->code = new CCode(-1, 0);
            e->code->compiled = &kRecord;
        }
        // The pairs are derived from the events, so they are rebuilt after both handlers are in
        // place and before the callers create bodies.
        BuildPairs();
    }
    // A static floor (object 0) and a dynamic box (object 1) resting on it.
    void Pile(float mpp, int32_t speed)
    {
        // The order matters: the world, then the objects and their handlers, then the bodies. The
        // floor's top is at 208 - 8 = 200 and the box's lower side at 192 + 8 = 200, so they touch
        // from the start.
        NewWorldHere(mpp, speed);
        CObject* floor = PhysicsObject(0, 2, {{-200, -8}, {200, -8}, {200, 8}, {-200, 8}}, 0);
        CObject* box = PhysicsObject(1, 2, Square(8));
        Handlers(floor, 0, box, 1);
        floor_ = Body(0, 200, 208);
        box_ = Body(1, 200, 192);
    }
    static int Warnings()
    {
        int n = 0;
        for (const std::string& l : g_Lines) n += l == "WARNING: Too many manifolds in collision\n";
        return n;
    }
    static inline std::vector<std::string> g_Lines;
    CInstance* floor_ = nullptr;
    CInstance* box_ = nullptr;
};
}

TEST_F(Contacts, ARestingPairGivesOneRecordAndAnEventOnEachInstancePerFrame)
{
    struct Case {
        int32_t updateSpeed;
        int32_t minManifolds, warnings; // warnings: -1 for "at least one"
    };
    // The update speed divided by the 60 frames a second gives the steps in a frame: 1, 4 and 10.
    // Each step adds a manifold to the same record, so 4 steps still fit, while 10 exceed the
    // limit and give the warning.
    for (const Case c : {Case{60, 1, 0}, Case{240, 4, 0}, Case{600, 8, -1}}) {
        Pile(0.1f, c.updateSpeed);
        for (int frame = 0; frame < 3; ++frame) {
            g_Seen.clear();
            g_Lines.clear();
            world_->Update(60, false);
            // However many steps the frame took, the pair has one record and so two events, one on
            // each instance. A resting pair gets them again in the next frame.
            ASSERT_EQ(g_Seen.size(), 2u) << c.updateSpeed << " frame " << frame;
            // Fixture A's instance first, then the other way round, with the same contact.
            EXPECT_EQ(g_Seen[0].other, g_Seen[1].self);
            EXPECT_EQ(g_Seen[1].other, g_Seen[0].self);
            EXPECT_GE(g_Seen[0].manifolds, c.minManifolds);
            EXPECT_LE(g_Seen[0].manifolds, PHYSICS_CONTACT_MANIFOLDS);
            EXPECT_EQ(g_Seen[0].points, g_Seen[1].points);
            EXPECT_GE(g_Seen[0].points, 2 * g_Seen[0].manifolds) << "a box on a floor touches at two points";
            if (c.warnings < 0) EXPECT_GE(Warnings(), 1);
            else EXPECT_EQ(Warnings(), c.warnings);
        }
        EXPECT_EQ(world_->Contacts().Count(), 0) << "the stack is empty between frames";
        EXPECT_EQ(world_->GetContactPointCount(box_), 0) << "no contact outside the events";
        // The next case creates objects 0 and 1 anew, so the instances and then their objects are
        // removed first.
        Instance_ResetPass();
        Object_Free();
    }
}

TEST_F(Contacts, ASensorGivesOnePairOfEventsWhenTheOverlapBeginsWithNoPoints)
{
    NewWorldHere(0.1f, 60);
    CObject* wall = PhysicsObject(0, 2, Square(40), 0);
    CObject* probe = PhysicsObject(1, 2, Square(4));
    probe->physics.sensor = true;
    Handlers(wall, 0, probe, 1);
    Body(0, 200, 200);
    CInstance* p = Body(1, 200, 140);
    BodyOf(p)->SetLinearVelocity({0, 20}); // about 33 px per frame, and gravity
    int pairs = 0, framesInside = 0;
    for (int frame = 0; frame < 6; ++frame) {
        g_Seen.clear();
        world_->Update(60, false);
        if (!g_Seen.empty()) {
            ASSERT_EQ(g_Seen.size(), 2u);
            // Box2D computes no manifold for a sensor, so its events run with a contact that has
            // no points.
            EXPECT_EQ(g_Seen[0].points, 0);
            EXPECT_EQ(g_Seen[1].points, 0);
            ++pairs;
        }
        // The half sizes add up to 40 + 4 = 44, so the two overlap while the probe's centre is
        // between 156 and 244.
        framesInside += p->y > 200 - 44 && p->y < 200 + 44;
    }
    // Together with the frames counted inside, this shows that the events belong to the begin of
    // the overlap and aren't repeated while it lasts, unlike those of a solid pair.
    EXPECT_EQ(pairs, 1);
    EXPECT_GE(framesInside, 2) << "the probe stays inside for later frames";
}

TEST_F(Contacts, StorageGrowsByTenFromNoneAndPairsMergeInEitherOrder)
{
    b2World world(b2Vec2(0, 0));
    std::vector<b2Contact*> touching = BoxesOnTheGround(world, 11);
    ASSERT_EQ(touching.size(), 11u);
    PhysicsContactStack stack;
    EXPECT_EQ(stack.Capacity(), 0) << "no records are made before the first contact";
    // Ten different pairs fill the first block exactly, so the next checks see the storage at its
    // limit.
    for (size_t i = 0; i < 10; ++i) stack.Push(touching[i]);
    EXPECT_EQ(stack.Count(), 10);
    EXPECT_EQ(stack.Capacity(), 10);
    // The storage is full here, so a merge must find the old record before any room is made:
    // neither count nor capacity may change.
    stack.Push(touching[0]); // the same pair again merges
    EXPECT_EQ(stack.Count(), 10);
    stack.Push(touching[10]);
    EXPECT_EQ(stack.Count(), 11);
    EXPECT_EQ(stack.Capacity(), 20);
    // Records come off newest first, so this is the eleventh pair's.
    PhysicsContact* newest = stack.Pop();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->fixtureB, touching[10]->GetFixtureB());
    while (PhysicsContact* r = stack.Pop()) {
        // Only the first pair was pushed twice, so it alone holds two manifolds.
        if (r->fixtureB == touching[0]->GetFixtureB()) EXPECT_EQ(r->manifoldCount, 2);
        else EXPECT_EQ(r->manifoldCount, 1);
    }
    EXPECT_EQ(stack.Pop(), nullptr);
}

// A record popped, or one whose fixture has gone, takes no later push of its pair: the pair gets a record
// of its own, and a record that took the popped one's place keeps only its own pair.
TEST_F(Contacts, APoppedOrForgottenRecordTakesNoLaterPush)
{
    b2World world(b2Vec2(0, 0));
    std::vector<b2Contact*> touching = BoxesOnTheGround(world, 3);
    ASSERT_EQ(touching.size(), 3u);
    // Picks the box's fixture whichever side Box2D put it on, since the ground is shared by all
    // the contacts and can't tell the records apart.
    auto dynamicOf = [](b2Contact* c) {
        return c->GetFixtureA()->GetBody()->GetType() == b2_dynamicBody ? c->GetFixtureA() : c->GetFixtureB();
    };

    PhysicsContactStack stack;
    stack.Push(touching[0]);
    stack.Push(touching[1]);
    ASSERT_NE(stack.Pop(), nullptr); // touching[1]'s record
    stack.Push(touching[2]);         // in its place
    stack.Push(touching[1]);         // a record of its own, not a second manifold of touching[2]'s
    stack.Push(touching[0]);         // merges into the oldest
    ASSERT_EQ(stack.Count(), 3);
    // The record stays on the stack with its two manifolds and loses just its fixture, so the
    // count is unchanged and the next push of the pair makes a fourth record.
    stack.Forget(dynamicOf(touching[0]));
    stack.Push(touching[0]); // the forgotten record takes nothing
    ASSERT_EQ(stack.Count(), 4);

    // Newest first: each record's box (none where a fixture has gone) and its manifolds.
    std::vector<std::pair<const b2Fixture*, int32_t>> popped;
    while (PhysicsContact* r = stack.Pop()) {
        const b2Fixture* box = nullptr;
        // Either side may be the forgotten one, so both are checked before a body is read.
        if (r->fixtureA && r->fixtureB)
            box = r->fixtureA->GetBody()->GetType() == b2_dynamicBody ? r->fixtureA : r->fixtureB;
        popped.push_back({box, r->manifoldCount});
    }
    // The last entry is the forgotten record: it kept the two manifolds from before Forget and
    // gained none from the later push.
    const std::vector<std::pair<const b2Fixture*, int32_t>> expected = {
        {dynamicOf(touching[0]), 1}, {dynamicOf(touching[1]), 1}, {dynamicOf(touching[2]), 1}, {nullptr, 2}};
    EXPECT_EQ(popped, expected);
}

TEST_F(Contacts, PointIndicesWalkTheManifoldsAndOnlyThePairMayAsk)
{
    NewWorldHere(0.5f, 60);
    PhysicsObject(0, 2, Square(8));
    CInstance* a = Body(0, 0, 0);
    CInstance* b = Body(0, 100, 0);
    CInstance* c = Body(0, 200, 0);
    // The record is built by hand, so the indices and values are known exactly and no step is
    // needed.
    PhysicsContact record{};
    record.manifoldCount = 2;
    record.fixtureA = BodyOf(a)->GetFixtureList();
    record.fixtureB = BodyOf(b)->GetFixtureList();
    // With one point in each manifold, index 1 must move on to the second manifold instead of
    // reading the unused second place of the first.
    record.manifolds[0].pointCount = 1;
    record.manifolds[1].pointCount = 1;
    // A normal, then the x values and the y values of the points, in metres. The first point is
    // (1, 2), which at 0.5 metres a pixel is read as (2, 4). The second, (3, 4), becomes (6, 8).
    record.world[0] = {0, 1, {1, 0}, {2, 0}};
    record.world[1] = {1, 0, {3, 0}, {4, 0}};
    float x = 0, y = 0;
    EXPECT_FALSE(world_->GetContactPoint(a, 0, &x, &y)) << "no current contact";
    world_->currentContact = &record;
    for (CInstance* asking : {a, b}) {
        EXPECT_EQ(world_->GetContactPointCount(asking), 2);
        ASSERT_TRUE(world_->GetContactPoint(asking, 0, &x, &y));
        EXPECT_FLOAT_EQ(x, 2);
        EXPECT_FLOAT_EQ(y, 4);
        ASSERT_TRUE(world_->GetContactPoint(asking, 1, &x, &y));
        EXPECT_FLOAT_EQ(x, 6);
        EXPECT_FLOAT_EQ(y, 8);
        // The normal is that of the manifold holding the point, and as a direction it isn't scaled
        // to pixels.
        ASSERT_TRUE(world_->GetContactNormal(asking, 1, &x, &y));
        EXPECT_FLOAT_EQ(x, 1);
        EXPECT_FLOAT_EQ(y, 0);
        EXPECT_FALSE(world_->GetContactPoint(asking, 2, &x, &y));
        EXPECT_FALSE(world_->GetContactPoint(asking, -1, &x, &y));
    }
    // The third instance is no part of the pair, so it gets nothing although a contact is current.
    EXPECT_EQ(world_->GetContactPointCount(c), 0);
    EXPECT_FALSE(world_->GetContactNormal(c, 0, &x, &y));
    double v = 0;
    EXPECT_TRUE(Physics_GetIndexedVariable(b, PHY_COLLISION_Y, 1, world_.get(), 60, &v));
    EXPECT_DOUBLE_EQ(v, 8);
    EXPECT_FALSE(Physics_GetIndexedVariable(b, PHY_COLLISION_X, 2, world_.get(), 60, &v));
    // Forgetting reaches the current contact too, not just the records on the stack, so an event
    // that removes a fixture can't go on reading it.
    world_->ForgetFixture(record.fixtureB);
    EXPECT_EQ(world_->GetContactPointCount(a), 0) << "a forgotten fixture answers no query";
    // The record is a local variable, so the world must let go of it before it ends.
    world_->currentContact = nullptr;
}

TEST_F(Contacts, BodiesAndFixturesGoneDuringTheEventsAreSkipped)
{
    // Two boxes on one floor: two records; the first pair's events take the other box's body, its fixture,
    // or (instance_change to an object without physics) its body at once.
    enum class Gone { Body, Fixture, ObjectChange };
    for (Gone how : {Gone::Body, Gone::Fixture, Gone::ObjectChange}) {
        NewWorldHere(0.1f, 60);
        CObject* floor = PhysicsObject(0, 2, {{-400, -8}, {400, -8}, {400, 8}, {-400, 8}}, 0);
        CObject* box = PhysicsObject(1, 2, Square(8));
        AddObject(2, -1, 0, kSprite);
        Handlers(floor, 0, box, 1);
        Body(0, 400, 208);
        CInstance* left = Body(1, 200, 192);
        CInstance* right = Body(1, 600, 192);
        g_Extra = [&](CInstance* self, CInstance*) {
            // The floor's handler also comes through here, and it must not destroy anything.
            if (self != left && self != right) return;
            // Works whichever pair is handled first, so the test doesn't depend on the order of
            // the contacts.
            CInstance* victim = self == left ? right : left;
            if (!victim->physics) return;
            if (how == Gone::Body) Physics_DestroyInstanceBody(victim);
            else if (how == Gone::Fixture) victim->physics->RemoveFixture(0);
            else victim->ChangeObject(2);
            EXPECT_TRUE(how == Gone::Fixture || !victim->physics) << "the body goes at once";
        };
        g_Seen.clear();
        world_->Update(60, false);
        // Both records exist before the first event runs, so up to four calls were possible. The
        // second record has to be checked again when its turn comes.
        EXPECT_EQ(g_Seen.size(), 2u) << "only the first pair's events run, way " << int(how);
        // The function holds references to this round's locals, so it's dropped before they end.
        g_Extra = nullptr;
        Instance_ResetPass();
        Object_Free();
    }
}
