// The instance R-tree: searches agree with a brute-force scan through inserts, splits, removals with
// re-insertion and the retry over the whole tree, and a random mix of inserts, moves and removals; line
// searches agree with an exact segment-against-box scan; a callback can stop the search.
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

// The segment meets the box [minX, maxX] x [minY, maxY + 1): every point of the segment with x in the box's
// columns is tested through its parameter, exactly in integers (t = num / den over the segment).
bool SegmentMeets(int64_t x1, int64_t y1, int64_t x2, int64_t y2, const RTreeRect& r)
{
    // Parameter range with minX <= x(t) <= maxX, as fractions lo and hi over a common positive denominator.
    int64_t dx = x2 - x1, dy = y2 - y1;
    int64_t den = dx == 0 ? 1 : (dx > 0 ? dx : -dx);
    int64_t lo = 0, hi = den;
    if (dx == 0) {
        if (x1 < r.minX || x1 > r.maxX) return false;
    } else {
        int64_t a = dx > 0 ? r.minX - x1 : x1 - r.maxX; // x(t) at the near side times den / |dx|
        int64_t b = dx > 0 ? r.maxX - x1 : x1 - r.minX;
        lo = std::max<int64_t>(lo, a), hi = std::min<int64_t>(hi, b);
        if (lo > hi) return false;
    }
    // y(t) * den = y1 * den + dy * t*den over [lo, hi]: its extent against [minY, maxY + 1).
    int64_t ya = y1 * den + dy * lo, yb = y1 * den + dy * hi;
    int64_t ymin = std::min(ya, yb), ymax = std::max(ya, yb);
    return ymax >= int64_t(r.minY) * den && ymin < (int64_t(r.maxY) + 1) * den;
}

TEST(InstanceTree, RandomInsertsMovesAndRemovalsKeepSearchAndLineSearchExact)
{
    std::mt19937 random(2024);
    auto coord = [&](int32_t range) { return static_cast<int32_t>(random() % range); };
    auto box = [&] {
        int32_t x = coord(800) - 100, y = coord(800) - 100;
        return RTreeRect{x, y, x + coord(60), y + coord(60)};
    };
    RTree tree;
    std::vector<Entry> entries(300, Entry{{0, 0, 0, 0}, false});
    for (int op = 0; op < 1000; ++op) {
        size_t i = random() % entries.size();
        Entry& e = entries[i];
        int kind = static_cast<int>(random() % 3);
        if (!e.present) {
            e = {box(), true};
            tree.Insert(e.rect, Handle(i));
        } else if (kind == 0) {
            EXPECT_FALSE(tree.Remove(e.rect, Handle(i), false)) << op;
            e.present = false;
        } else {
            EXPECT_FALSE(tree.Remove(e.rect, Handle(i), true)) << op; // a move: out under the old box, in under the new
            e.rect = box();
            tree.Insert(e.rect, Handle(i));
        }
        if (op % 50 != 49) continue;
        for (int q = 0; q < 6; ++q) ExpectAgrees(tree, entries, box());
        for (int q = 0; q < 12; ++q) {
            int32_t x1 = coord(900) - 150, y1 = coord(900) - 150, x2 = coord(900) - 150, y2 = coord(900) - 150;
            if (q == 0) x2 = x1;             // vertical
            if (q == 1) y2 = y1;             // horizontal
            if (q == 2) x2 = x1, y2 = y1;    // a point
            std::vector<CInstance*> found;
            int32_t hits = tree.SearchLine(x1, y1, x2, y2, Collect, &found);
            std::multiset<CInstance*> want;
            for (size_t k = 0; k < entries.size(); ++k)
                if (entries[k].present && SegmentMeets(x1, y1, x2, y2, entries[k].rect)) want.insert(Handle(k));
            EXPECT_EQ(hits, static_cast<int32_t>(want.size())) << op << " " << q;
            EXPECT_EQ(std::multiset<CInstance*>(found.begin(), found.end()), want) << op << " " << q;
        }
    }
}

TEST(InstanceTree, LineSearchEdgesAndStop)
{
    RTree tree;
    tree.Insert({10, 10, 19, 19}, Handle(0));
    struct Case {
        int32_t x1, y1, x2, y2;
        int32_t hits;
    } cases[] = {
        {0, 15, 9, 15, 0},   // ends left of min x
        {20, 15, 30, 15, 0}, // starts at max x + 1
        {19, 15, 30, 15, 1}, // starts on the last column
        {0, 9, 30, 9, 0},    // wholly above min y
        {0, 20, 30, 20, 0},  // wholly at max y + 1
        {0, 0, 30, 30, 1},   // the diagonal
        {30, 30, 0, 0, 1},   // the same, reversed
        {0, 30, 8, 22, 0},   // heads for the box but stops short
        {15, 0, 15, 40, 1},  // vertical through it
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.SearchLine(c.x1, c.y1, c.x2, c.y2, nullptr, nullptr), c.hits)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    for (size_t i = 1; i < 30; ++i) tree.Insert({10, 10, 19, 19}, Handle(i));
    int32_t seen = 0;
    EXPECT_EQ(tree.SearchLine(0, 15, 40, 15, [](CInstance*, void* c) { return ++*static_cast<int32_t*>(c) < 4; }, &seen), 4);
}

} // namespace
