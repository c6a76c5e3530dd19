// The instance R-tree: searches agree with a brute-force scan through inserts, splits, removals with
// re-insertion and the retry over the whole tree; a callback can stop the search.
#include <gtest/gtest.h>

#include "runner/instance/CollisionTree.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

// Entries are fake instance handles: only their identity matters to the tree.
CInstance* Handle(size_t i) { return reinterpret_cast<CInstance*>(static_cast<uintptr_t>(i + 1) * 16); }

bool Collect(CInstance* found, void* context)
{
    static_cast<std::vector<CInstance*>*>(context)->push_back(found);
    return true;
}

struct Entry {
    RTreeRect rect;
    bool present;
};

void ExpectAgrees(const RTree& tree, const std::vector<Entry>& entries, const RTreeRect& q)
{
    std::vector<CInstance*> found;
    int32_t min[2] = {q.minX, q.minY}, max[2] = {q.maxX, q.maxY};
    int32_t hits = tree.Search(min, max, Collect, &found);
    std::multiset<CInstance*> want;
    for (size_t i = 0; i < entries.size(); ++i) {
        const RTreeRect& r = entries[i].rect;
        if (entries[i].present && r.minX <= q.maxX && q.minX <= r.maxX && r.minY <= q.maxY && q.minY <= r.maxY)
            want.insert(Handle(i));
    }
    EXPECT_EQ(hits, static_cast<int32_t>(want.size()));
    EXPECT_EQ(std::multiset<CInstance*>(found.begin(), found.end()), want);
}

TEST(InstanceTree, SearchesMatchABruteForceScanThroughInsertsAndRemovals)
{
    std::mt19937 random(7);
    auto coord = [&](int32_t range) { return static_cast<int32_t>(random() % range); };
    RTree tree;
    std::vector<Entry> entries;
    for (size_t i = 0; i < 600; ++i) {
        int32_t x = coord(1000), y = coord(1000);
        entries.push_back({{x, y, x + coord(40), y + coord(40)}, true});
        tree.Insert(entries.back().rect, Handle(i));
    }
    std::vector<RTreeRect> queries;
    for (int q = 0; q < 40; ++q) {
        int32_t x = coord(1000), y = coord(1000);
        queries.push_back({x, y, x + coord(200), y + coord(200)});
    }
    queries.push_back({-10, -10, 2000, 2000});
    queries.push_back({5, 5, 5, 5});
    for (const RTreeRect& q : queries) ExpectAgrees(tree, entries, q);

    for (size_t i = 0; i < entries.size(); i += 2) {
        EXPECT_FALSE(tree.Remove(entries[i].rect, Handle(i), false)) << i;
        entries[i].present = false;
    }
    EXPECT_TRUE(tree.Remove(entries[0].rect, Handle(0), true)); // already gone
    for (const RTreeRect& q : queries) ExpectAgrees(tree, entries, q);

    // A stale rectangle finds the entry only with the retry over the whole tree.
    RTreeRect stale = {5000, 5000, 5001, 5001};
    EXPECT_TRUE(tree.Remove(stale, Handle(1), false));
    EXPECT_FALSE(tree.Remove(stale, Handle(1), true));
    entries[1].present = false;
    for (size_t i = 3; i < entries.size(); i += 2) {
        EXPECT_FALSE(tree.Remove(entries[i].rect, Handle(i), false)) << i;
        entries[i].present = false;
    }
    for (const RTreeRect& q : queries) ExpectAgrees(tree, entries, q);
    tree.Insert({1, 1, 2, 2}, Handle(0)); // the emptied tree takes entries again
    entries[0] = {{1, 1, 2, 2}, true};
    ExpectAgrees(tree, entries, {0, 0, 3, 3});
}

TEST(InstanceTree, CallbackStopsTheSearch)
{
    RTree tree;
    for (size_t i = 0; i < 50; ++i) tree.Insert({0, 0, 10, 10}, Handle(i));
    int32_t seen = 0;
    int32_t min[2] = {5, 5}, max[2] = {5, 5};
    int32_t hits = tree.Search(min, max, [](CInstance*, void* c) { return ++*static_cast<int32_t*>(c) < 3; }, &seen);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(hits, 3);
    int32_t none[2] = {11, 11};
    EXPECT_EQ(tree.Search(none, none, nullptr, nullptr), 0);
}

} // namespace
