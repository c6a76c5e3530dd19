// An object's instance lists, both linked through the instances: the own list (order after removals
// anywhere, one list at a time, clearing, walks that see the list as it began) and the family lists (an
// instance in several, repeated values, clearing).
#include "tests/instance/InstanceTestSupport.h"

#include <memory>
#include <vector>

namespace {

class OwnInstanceList : public InstanceWorld {
protected:
    // Instances of no object, in no list until a test lists them.
    void SetUp() override
    {
        InstanceWorld::SetUp();
        for (int32_t i = 0; i < 6; ++i) made.push_back(std::make_unique<CInstance>(0.0f, 0.0f, 100001 + i, -1, false));
    }
    void TearDown() override
    {
        for (ObjectInstanceList* list : {&list, &other}) list->Clear();
        made.clear();
        InstanceWorld::TearDown();
    }
    CInstance* I(size_t n) { return made[n].get(); }

    // The list front to back, checked against the backward links, the count and each instance's holder.
    std::vector<CInstance*> Order(const ObjectInstanceList& of)
    {
        std::vector<CInstance*> out, back;
        for (CInstance* instance = of.head; instance; instance = instance->objectNext) {
            EXPECT_TRUE(of.Holds(instance));
            out.push_back(instance);
        }
        for (CInstance* instance = of.tail; instance; instance = instance->objectPrevious) back.insert(back.begin(), instance);
        EXPECT_EQ(out, back) << "the backward links disagree";
        EXPECT_EQ(size_t(of.count), out.size());
        return out;
    }

    std::vector<std::unique_ptr<CInstance>> made;
    ObjectInstanceList list, other;
};

TEST_F(OwnInstanceList, RemovalAnywhereKeepsTheOrderOfTheRest)
{
    for (size_t i = 0; i < 6; ++i) list.Append(I(i));
    EXPECT_TRUE(list.Remove(I(2)));
    EXPECT_TRUE(list.Remove(I(0)));
    EXPECT_TRUE(list.Remove(I(5)));
    EXPECT_FALSE(list.Remove(I(2)));
    EXPECT_EQ(Order(list), (std::vector<CInstance*>{I(1), I(3), I(4)}));
    EXPECT_EQ(I(2)->objectList, nullptr);
    EXPECT_EQ(I(2)->objectNext, nullptr);
    list.Append(I(2));
    EXPECT_EQ(Order(list), (std::vector<CInstance*>{I(1), I(3), I(4), I(2)}));
    for (size_t i : {1, 3, 4, 2}) EXPECT_TRUE(list.Remove(I(i)));
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
}

TEST_F(OwnInstanceList, AnInstanceLiesInOneListAtATime)
{
    for (size_t i = 0; i < 3; ++i) list.Append(I(i));
    other.Append(I(3));
    EXPECT_FALSE(other.Remove(I(1))); // held by the other list: both stay as they are
    EXPECT_EQ(Order(list), (std::vector<CInstance*>{I(0), I(1), I(2)}));
    other.Append(I(1)); // leaves its list first
    EXPECT_EQ(Order(list), (std::vector<CInstance*>{I(0), I(2)}));
    EXPECT_EQ(Order(other), (std::vector<CInstance*>{I(3), I(1)}));
    other.Append(I(3)); // again in the same list: moves to the tail, listed once
    EXPECT_EQ(Order(other), (std::vector<CInstance*>{I(1), I(3)}));
}

TEST_F(OwnInstanceList, ClearingUnlinksEveryInstance)
{
    for (size_t i = 0; i < 3; ++i) list.Append(I(i));
    list.Clear();
    EXPECT_TRUE(Order(list).empty());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(I(i)->objectList, nullptr);
        EXPECT_EQ(I(i)->objectNext, nullptr);
        EXPECT_EQ(I(i)->objectPrevious, nullptr);
    }
    EXPECT_FALSE(list.Remove(I(1)));
    other.Append(I(1));
    list.Append(I(0));
    EXPECT_EQ(Order(list), (std::vector<CInstance*>{I(0)}));
    EXPECT_EQ(Order(other), (std::vector<CInstance*>{I(1)}));
}

// A walk sees the list as it was when it began, whatever changes meanwhile and in which list: its list
// changed ahead of it or behind it, an instance taken from it into another list, nested walks, clearing.
TEST_F(OwnInstanceList, AWalkSeesTheListAsItBegan)
{
    for (size_t i = 0; i < 5; ++i) list.Append(I(i));
    std::vector<CInstance*> outer, inner;
    {
        ObjectInstanceList::Walk walk(list);
        EXPECT_EQ(walk.Peek(), I(0));
        outer.push_back(walk.Next());
        list.Remove(I(3));   // ahead of the walk
        list.Append(I(5));   // not listed when it began
        other.Append(I(4));  // taken into another list
        {
            ObjectInstanceList::Walk nested(list);
            while (CInstance* instance = nested.Next()) {
                inner.push_back(instance);
                if (instance == I(1)) list.Remove(I(2));
            }
        }
        EXPECT_EQ(walk.Peek(), nullptr); // copied: nothing to peek at
        while (CInstance* instance = walk.Next()) outer.push_back(instance);
    }
    EXPECT_EQ(outer, (std::vector<CInstance*>{I(0), I(1), I(2), I(3), I(4)}));
    EXPECT_EQ(inner, (std::vector<CInstance*>{I(0), I(1), I(2), I(5)}));
    EXPECT_EQ(Order(list), (std::vector<CInstance*>{I(0), I(1), I(5)}));

    // A walk open while its list is cleared keeps its rest and may outlive the list.
    auto doomed = std::make_unique<ObjectInstanceList>();
    doomed->Append(I(2));
    doomed->Append(I(3));
    std::vector<CInstance*> rest;
    {
        ObjectInstanceList::Walk walk(*doomed);
        rest.push_back(walk.Next());
        doomed.reset();
        while (CInstance* instance = walk.Next()) rest.push_back(instance);
    }
    EXPECT_EQ(rest, (std::vector<CInstance*>{I(2), I(3)}));
    EXPECT_EQ(I(3)->objectList, nullptr);
}

// A walk reads the list's order, kept as instances are appended and the tail removed and made again after
// any other change: after each kind of change, with and without a walk open, it gives the list as it stands.
TEST_F(OwnInstanceList, AWalkAfterEachKindOfChangeGivesTheListInOrder)
{
    auto walked = [](ObjectInstanceList& of) {
        std::vector<CInstance*> out;
        ObjectInstanceList::Walk walk(of);
        while (CInstance* instance = walk.Next()) out.push_back(instance);
        return out;
    };
    enum Op { APPEND, REMOVE, TAKE, WALK_OPEN };
    struct Step {
        Op op;
        size_t instance;
    };
    const std::vector<std::vector<Step>> cases = {
        {{APPEND, 0}, {APPEND, 1}, {APPEND, 2}},                     // appends extend the order
        {{APPEND, 0}, {APPEND, 1}, {REMOVE, 1}, {APPEND, 2}},        // the tail removed, then an append
        {{APPEND, 0}, {APPEND, 1}, {APPEND, 2}, {REMOVE, 0}},        // the head removed: made again
        {{APPEND, 0}, {APPEND, 1}, {APPEND, 2}, {REMOVE, 1}, {APPEND, 1}}, // the middle, then it comes back
        {{APPEND, 0}, {APPEND, 1}, {TAKE, 0}, {APPEND, 3}},          // taken into the other list
        {{APPEND, 0}, {WALK_OPEN, 0}, {APPEND, 1}, {REMOVE, 0}, {APPEND, 2}}, // changes while a walk is open
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        EXPECT_TRUE(walked(list).empty());
        for (const Step& step : cases[c]) {
            if (step.op == APPEND) list.Append(I(step.instance));
            if (step.op == REMOVE) list.Remove(I(step.instance));
            if (step.op == TAKE) other.Append(I(step.instance));
            if (step.op == WALK_OPEN) {
                ObjectInstanceList::Walk open(list);
                open.Next();
                list.Append(I(5));
                list.Remove(I(5));
                EXPECT_EQ(walked(list), Order(list)) << "case " << c;
            }
            EXPECT_EQ(walked(list), Order(list)) << "case " << c;
        }
        list.Clear();
        other.Clear();
        EXPECT_TRUE(walked(list).empty());
    }
}

// A long list: the walk's look-ahead near the end and past it reads nothing beyond the order.
TEST_F(OwnInstanceList, ALongWalkGivesEveryInstanceOnce)
{
    std::vector<std::unique_ptr<CInstance>> many;
    std::vector<CInstance*> expected;
    for (int32_t i = 0; i < 40; ++i) {
        many.push_back(std::make_unique<CInstance>(0.0f, 0.0f, 200001 + i, -1, false));
        list.Append(many.back().get());
        expected.push_back(many.back().get());
    }
    list.Remove(expected[17]);
    expected.erase(expected.begin() + 17);
    std::vector<CInstance*> out;
    {
        ObjectInstanceList::Walk walk(list);
        while (CInstance* instance = walk.Next()) out.push_back(instance);
    }
    EXPECT_EQ(out, expected);
    list.Clear();
}

// The family lists link the instances' own nodes: instances of no object stand in for members.
class FamilyList : public OwnInstanceList {
protected:
    void TearDown() override
    {
        for (FamilyInstanceList* of : {&family, &wider}) of->Clear();
        OwnInstanceList::TearDown();
    }
    // The list front to back, checked against the backward links, the count and each node's holder.
    std::vector<CInstance*> Order(const FamilyInstanceList& of)
    {
        std::vector<CInstance*> out, back;
        for (const FamilyNode* node = of.head; node; node = node->next) {
            EXPECT_EQ(node->list, &of);
            EXPECT_TRUE(of.Holds(node->value));
            out.push_back(node->value);
        }
        for (const FamilyNode* node = of.tail; node; node = node->previous) back.insert(back.begin(), node->value);
        EXPECT_EQ(out, back) << "the backward links disagree";
        EXPECT_EQ(size_t(of.count), out.size());
        return out;
    }
    FamilyInstanceList family, wider;
};

TEST_F(FamilyList, RemovalAnywhereKeepsTheOrderOfTheRest)
{
    for (size_t i = 0; i < 6; ++i) family.Append(I(i));
    EXPECT_TRUE(family.Remove(I(2)));
    EXPECT_TRUE(family.Remove(I(0)));
    EXPECT_TRUE(family.Remove(I(5)));
    EXPECT_FALSE(family.Remove(I(2)));
    EXPECT_FALSE(family.Holds(I(2)));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1), I(3), I(4)}));
    family.Append(I(2));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1), I(3), I(4), I(2)}));
    for (size_t i : {1, 3, 4, 2}) EXPECT_TRUE(family.Remove(I(i)));
    EXPECT_EQ(family.head, nullptr);
    EXPECT_EQ(family.tail, nullptr);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(I(i)->familyNodes.Linked(), 0);
}

// An instance lies in one family list per object of its chain, each with its own links: leaving one list
// leaves the others as they are, leaving all of them joins the neighbours in each.
TEST_F(FamilyList, AnInstanceInSeveralListsKeepsEachListsLinks)
{
    for (size_t i = 0; i < 4; ++i) {
        family.Append(I(i));
        wider.Append(I(i));
        wider.Append(I(i == 0 ? 5 : 4)); // interleaved with others in the wider list only
    }
    EXPECT_EQ(Order(wider), (std::vector<CInstance*>{I(0), I(5), I(1), I(4), I(2), I(4), I(3), I(4)}));
    EXPECT_TRUE(family.Remove(I(1)));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(0), I(2), I(3)}));
    EXPECT_TRUE(wider.Holds(I(1)));
    FamilyInstanceList::LeaveAll(I(2));
    FamilyInstanceList::LeaveAll(I(4));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(0), I(3)}));
    EXPECT_EQ(Order(wider), (std::vector<CInstance*>{I(0), I(5), I(1), I(3)}));
    EXPECT_EQ(I(4)->familyNodes.Linked(), 0);
    // Its freed nodes serve the next lists it joins.
    family.Append(I(4));
    wider.Append(I(2));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(0), I(3), I(4)}));
    EXPECT_EQ(Order(wider), (std::vector<CInstance*>{I(0), I(5), I(1), I(3), I(2)}));
}

// Under a parent cycle an instance is listed more than once in one list (more times than it has inline
// nodes here); a removal takes its earliest node in the list, whichever node of the instance that is.
TEST_F(FamilyList, RepeatedValueLosesItsFirstNodeFirst)
{
    for (size_t i : {0, 1, 0, 2, 0}) family.Append(I(i));
    EXPECT_TRUE(family.Remove(I(0)));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1), I(0), I(2), I(0)}));
    family.Append(I(0)); // takes the freed node, which now lies last
    EXPECT_TRUE(family.Remove(I(0)));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1), I(2), I(0), I(0)}));
    EXPECT_TRUE(family.Remove(I(0)));
    EXPECT_TRUE(family.Remove(I(0)));
    EXPECT_FALSE(family.Remove(I(0)));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1), I(2)}));

    const int deep = FamilyNodes::kInline + FamilyNodes::kPerBlock + 2;
    for (int n = 0; n < deep; ++n) {
        family.Append(I(3));
        wider.Append(I(3));
    }
    EXPECT_EQ(I(3)->familyNodes.Linked(), 2 * deep);
    EXPECT_TRUE(wider.Remove(I(3)));
    EXPECT_TRUE(family.Remove(I(2)));
    EXPECT_EQ(Order(family).size(), size_t(deep + 1));
    FamilyInstanceList::LeaveAll(I(3));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1)}));
    EXPECT_TRUE(Order(wider).empty());
}

TEST_F(FamilyList, ClearedListUnlinksItsInstances)
{
    for (size_t i = 0; i < 3; ++i) {
        family.Append(I(i));
        wider.Append(I(i));
    }
    family.Clear();
    EXPECT_TRUE(Order(family).empty());
    EXPECT_FALSE(family.Remove(I(2)));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(I(i)->familyNodes.Linked(), 1);
    family.Append(I(2));
    family.Append(I(1));
    EXPECT_TRUE(family.Remove(I(2)));
    EXPECT_EQ(Order(family), (std::vector<CInstance*>{I(1)}));
    EXPECT_EQ(Order(wider), (std::vector<CInstance*>{I(0), I(1), I(2)}));

    // A list freed before its instances: they leave their other lists later without touching it.
    auto doomed = std::make_unique<FamilyInstanceList>();
    doomed->Append(I(4));
    wider.Append(I(4));
    doomed.reset();
    FamilyInstanceList::LeaveAll(I(4));
    EXPECT_EQ(Order(wider), (std::vector<CInstance*>{I(0), I(1), I(2)}));
}

} // namespace
