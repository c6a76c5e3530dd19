// An object's instance list: order after removals anywhere, repeated values, and reuse after clearing.
#include <gtest/gtest.h>

#include "runner/instance/Object.h"

#include <vector>

namespace {

// The list never reads through its values: stand-ins for instances.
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

TEST(ObjectInstanceList, RemovalAnywhereKeepsTheOrderOfTheRest)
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

TEST(ObjectInstanceList, RepeatedValueLosesItsFirstNodeFirst)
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

TEST(ObjectInstanceList, ClearedListForgetsItsValues)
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
