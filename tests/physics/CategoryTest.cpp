// Collision categories: pairing by Collision events, parents sharing slots, the 32-bit filter.
#include "tests/physics/PhysicsTestSupport.h"

namespace {
// Looks from a's side alone, which is enough because Box2D links a contact into the lists of both
// bodies. A listed contact means just that the broad-phase boxes overlap, so IsTouching has to be
// asked as well.
bool Touching(b2Body* a, b2Body* b)
{
    for (b2ContactEdge* edge = a->GetContactList(); edge; edge = edge->next)
        if (edge->other == b && edge->contact->IsTouching()) return true;
    return false;
}
}

using Categories = PhysicsWorldTest;

// Crate and ghost start at the same spot, so they differ in nothing but the pairing. The event
// sits on object 1 alone, yet one side is enough for the two to collide.
TEST_F(Categories, PairedObjectsCollideAndUnpairedPassThrough)
{
    PhysicsObject(0, 2, Square(8), 0);  // floor
    PhysicsObject(1, 2, Square(8), 1);  // paired with the floor
    PhysicsObject(2, 2, Square(8), 1);  // pairs with nothing
    Pair(Object_Get(1), 0);
    BuildPairs();
    CInstance* floor = Body(0, 0, 20);
    CInstance* crate = Body(1, 0, 4);
    CInstance* ghost = Body(2, 0, 4);
    for (int i = 0; i < 60; ++i) world_->Update(60, false);
    EXPECT_TRUE(Touching(BodyOf(crate), BodyOf(floor)));
    // The floor's centre is at 20 and its half height is 8, so its top is at 12. A crate with half
    // height 8 then rests with its centre at 4, and the limit of 5 leaves one pixel of slack.
    EXPECT_LT(crate->y, 5) << "rests on the floor";
    EXPECT_FALSE(Touching(BodyOf(ghost), BodyOf(floor)));
    EXPECT_FALSE(Touching(BodyOf(ghost), BodyOf(crate)));
    EXPECT_GT(ghost->y, 20) << "falls through";
    // An object without partners takes no slot (-1), and its fixture carries no category bit at
    // all.
    EXPECT_EQ(ghost->physics->categorySlot, -1);
    EXPECT_EQ(PhysicsFixture_Category(BodyOf(ghost)->GetFixtureList()), 0u);
}

TEST_F(Categories, ChildSharesParentSlotUntilItHasAPartnerMore)
{
    PhysicsObject(0, 2, Square(8), 0);     // wall
    PhysicsObject(1, 2, Square(8), 1);     // parent, paired with the wall
    PhysicsObject(2, 2, Square(8), 1, 1);  // child inherits the parent's event
    PhysicsObject(3, 2, Square(8), 1, 1);  // child with one partner more
    PhysicsObject(4, 2, Square(8), 0);     // that partner
    Pair(Object_Get(1), 0);
    // Object 3 now has the partners 0 (inherited) and 4, against the parent's 0 alone, so it can't
    // share the parent's filter.
    Pair(Object_Get(3), 4);
    BuildPairs();
    CInstance* parent = Body(1, 0, 0);
    CInstance* same = Body(2, 100, 0);
    CInstance* own = Body(3, 200, 0);
    EXPECT_GE(parent->physics->categorySlot, 0);
    EXPECT_EQ(same->physics->categorySlot, parent->physics->categorySlot);
    EXPECT_NE(own->physics->categorySlot, parent->physics->categorySlot);
    // A slot remembers the object it was assigned for. Here that is the child itself, since no
    // ancestor has as many partners.
    EXPECT_EQ(world_->slots[own->physics->categorySlot].objectIndex, 3);
}

TEST_F(Categories, KeyIsTheFurthestAncestorWithAsManyPartnersAndFollowsARebuild)
{
    PhysicsObject(0, 2, Square(8), 0);     // wall
    PhysicsObject(1, 2, Square(8), 1);     // grandparent, paired with the wall
    PhysicsObject(2, 2, Square(8), 1, 1);  // parent
    PhysicsObject(3, 2, Square(8), 1, 2);  // child
    PhysicsObject(4, 2, Square(8), 0);     // a second partner
    Pair(Object_Get(1), 0);
    BuildPairs();
    EXPECT_EQ(Event_CollisionPartners(3), std::vector<int32_t>{0});
    // Partners work in both directions and include heirs: objects 2 and 3 inherit the event with
    // object 0, so the wall lists them too.
    EXPECT_EQ(Event_CollisionPartners(0), (std::vector<int32_t>{1, 2, 3}));
    // Objects 3, 2 and 1 have one partner each, so the climb from 3 goes on to 1, which has no
    // parent.
    EXPECT_EQ(Event_CollisionCategoryKey(3), 1);
    // An index without an object has no partners and is its own key, so callers need no check
    // beforehand.
    EXPECT_TRUE(Event_CollisionPartners(99).empty());
    EXPECT_EQ(Event_CollisionCategoryKey(99), 99);
    // The parent gains a partner: the child now shares the parent's slot, and the grandparent keeps its own.
    Pair(Object_Get(2), 4);
    BuildPairs();
    // Objects 3 and 2 now have the partners 0 and 4 while object 1 still has 0 alone, so the climb
    // stops at 2.
    EXPECT_EQ(Event_CollisionCategoryKey(3), 2);
    EXPECT_EQ(Event_CollisionCategoryKey(2), 2);
    EXPECT_EQ(Event_CollisionCategoryKey(1), 1);
    // The child is asked first on purpose: the slot must still be recorded under its key, object
    // 2, which then finds it again instead of taking a second one.
    const int32_t child = world_->AssignCategory(3);
    ASSERT_GE(child, 0);
    EXPECT_EQ(world_->slots[child].objectIndex, 2);
    EXPECT_EQ(world_->AssignCategory(2), child);
    EXPECT_NE(world_->AssignCategory(1), child);
}

TEST_F(Categories, EmptyEventWithoutHandlerDoesNotPair)
{
    PhysicsObject(0, 2, Square(8), 0);
    PhysicsObject(1, 2, Square(8), 1);
    Object_Get(1)->MakeEvent(EVENT_TYPE_COLLISION, 0); // a slot without a handler
    BuildPairs();
    EXPECT_EQ(world_->AssignCategory(1), -1);
}

TEST_F(Categories, SlotAboveSixteenBitsFilters)
{
    // Fill slots 0..19 with objects 10..29, each pairing with nothing present; then 30 and 31 pair.
    for (int32_t i = 0; i < 20; ++i) {
        // Pairing an object with itself is enough to make it need a slot, so no second object is
        // required for filling.
        PhysicsObject(10 + i, 2, Square(8), 0);
        Pair(Object_Get(10 + i), 10 + i);
    }
    PhysicsObject(30, 2, Square(8), 0);
    PhysicsObject(31, 2, Square(8), 1);
    Pair(Object_Get(31), 30);
    BuildPairs();
    // Slots go out in the order they are asked for. This loop uses up 0 to 19, so the floor below
    // gets 20 and the crate 21.
    for (int32_t i = 0; i < 20; ++i) ASSERT_EQ(world_->AssignCategory(10 + i), i);
    CInstance* floor = Body(30, 0, 20);
    CInstance* crate = Body(31, 0, 4);
    ASSERT_EQ(floor->physics->categorySlot, 20);
    EXPECT_EQ(PhysicsFixture_Category(BodyOf(floor)->GetFixtureList()), 1u << 20);
    // Bit 21 belongs to the crate, whose body is created after the floor's, so the floor's mask
    // has to include a partner that came later. Neither bit would fit in the 16-bit fields of
    // b2Filter.
    EXPECT_EQ(PhysicsFixture_Mask(BodyOf(floor)->GetFixtureList()), 1u << 21) << "filters refreshed on the new body";
    for (int i = 0; i < 30; ++i) world_->Update(60, false);
    EXPECT_TRUE(Touching(BodyOf(crate), BodyOf(floor)));
}

TEST_F(Categories, ThirtyThirdObjectGetsNoSlotAndAnError)
{
    for (int32_t i = 0; i < 33; ++i) {
        PhysicsObject(i, 2, Square(8), 0);
        Pair(Object_Get(i), i);
    }
    BuildPairs();
    for (int32_t i = 0; i < 32; ++i) ASSERT_EQ(world_->AssignCategory(i), i);
    // A slot is one bit of a 32-bit filter, so slots 0 to 31 are all there are. The 33rd object
    // gets -1 and an error that names it.
    EXPECT_EQ(world_->AssignCategory(32), -1);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Unable to assign a collision category for object obj_32."), std::string::npos);
}

TEST_F(Categories, GroupDecidesBeforeCategories)
{
    PhysicsObject(0, 2, Square(8), 0);
    PhysicsObject(1, 2, Square(8), 1);
    Pair(Object_Get(1), 0);
    BuildPairs();
    CInstance* a = Body(0, 0, 0);
    CInstance* b = Body(1, 0, 0);
    CInstance* c = Body(1, 0, 0);
    b2Fixture* fa = BodyOf(a)->GetFixtureList();
    b2Fixture* fb = BodyOf(b)->GetFixtureList();
    b2Fixture* fc = BodyOf(c)->GetFixtureList();
    // The filter is called directly on the fixtures, so the test needs no step and the overlapping
    // bodies don't move.
    PhysicsCategoryFilter filter;
    EXPECT_TRUE(filter.ShouldCollide(fa, fb));
    EXPECT_FALSE(filter.ShouldCollide(fb, fc)) << "one object does not pair with itself";
    b2Filter group = fb->GetFilterData();
    // An equal positive group forces a collision, even between b and c, which were refused just
    // above.
    group.groupIndex = 3;
    fb->SetFilterData(group);
    fc->SetFilterData(group);
    EXPECT_TRUE(filter.ShouldCollide(fb, fc));
    // An equal negative group forbids the collision, even for the floor and crate that were paired
    // at the start.
    group.groupIndex = -3;
    fa->SetFilterData(group);
    fb->SetFilterData(group);
    EXPECT_FALSE(filter.ShouldCollide(fa, fb));
}
