// An object's instance lists: the own list linked through the instances (order after removals anywhere,
// one list at a time, clearing, walks that see the list as it began) and the family list of nodes
// (repeated values, reuse after clearing).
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

// The family lists hold their values in nodes and never read through them: stand-ins for instances.
CInstance* Fake(uintptr_t n) { return reinterpret_cast<CInstance*>(n * 16); }

std::vector<uintptr_t> Order(const SLinkedList& list)
{
    std::vector<uintptr_t> out;
    for (const SLinkedList::Node* node = list.head; node; node = node->next) out.push_back(reinterpret_cast<uintptr_t>(node->value) / 16);
    std::vector<uintptr_t> back;
    for (const SLinkedList::Node* node = list.tail; node; node = node->previous) back.insert(back.begin(), reinterpret_cast<uintptr_t>(node->value) / 16);
    EXPECT_EQ(out, back) << "the backward links disagree";
    EXPECT_EQ(size_t(list.count), out.size());
    return out;
}

TEST(FamilyInstanceList, RemovalAnywhereKeepsTheOrderOfTheRest)
{
    SLinkedList list;
    for (uintptr_t i = 1; i <= 6; ++i) list.Append(Fake(i));
    EXPECT_TRUE(list.Remove(Fake(3)));
    EXPECT_TRUE(list.Remove(Fake(1)));
    EXPECT_TRUE(list.Remove(Fake(6)));
    EXPECT_FALSE(list.Remove(Fake(3)));
    EXPECT_FALSE(list.Remove(Fake(9)));
    EXPECT_EQ(Order(list), (std::vector<uintptr_t>{2, 4, 5}));
    list.Append(Fake(3));
    EXPECT_EQ(Order(list), (std::vector<uintptr_t>{2, 4, 5, 3}));
    for (uintptr_t i : {2, 4, 5, 3}) EXPECT_TRUE(list.Remove(Fake(i)));
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    list.Clear();
}

TEST(FamilyInstanceList, RepeatedValueLosesItsFirstNodeFirst)
{
    SLinkedList list;
    for (uintptr_t i : {7, 1, 7, 2, 7}) list.Append(Fake(i));
    EXPECT_TRUE(list.Remove(Fake(7)));
    EXPECT_EQ(Order(list), (std::vector<uintptr_t>{1, 7, 2, 7}));
    list.Append(Fake(7));
    EXPECT_TRUE(list.Remove(Fake(7)));
    EXPECT_EQ(Order(list), (std::vector<uintptr_t>{1, 2, 7, 7}));
    EXPECT_TRUE(list.Remove(Fake(7)));
    EXPECT_TRUE(list.Remove(Fake(7)));
    EXPECT_FALSE(list.Remove(Fake(7)));
    EXPECT_EQ(Order(list), (std::vector<uintptr_t>{1, 2}));
    list.Clear();
}

TEST(FamilyInstanceList, ClearedListForgetsItsValues)
{
    SLinkedList list;
    for (uintptr_t i = 1; i <= 3; ++i) list.Append(Fake(i));
    list.Clear();
    EXPECT_FALSE(list.Remove(Fake(2)));
    list.Append(Fake(2));
    list.Append(Fake(1));
    EXPECT_TRUE(list.Remove(Fake(2)));
    EXPECT_EQ(Order(list), (std::vector<uintptr_t>{1}));
    list.Clear();
}

} // namespace
