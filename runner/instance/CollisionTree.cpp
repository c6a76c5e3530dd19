// RTree: insertion with the least-enlargement descent, the quadratic split, removal with re-insertion of
// under-filled nodes, and the overlap search. Nodes come from blocks of 1024 and a free list.
#include "runner/instance/CollisionTree.h"

#include <algorithm>

namespace {

// Keeps instance rectangles in a balanced tree so that a search opens only the branches whose
// rectangle can match. Insertion descends from the root to the wanted level; a full node splits,
// and its new half is handed upwards until a parent has room or a new root is made. Removal
// descends by rectangle, detaches a node left under-filled and feeds its branches back through the
// same insertion at their old level, which keeps the leaves at equal depth. Both searches share
// one pattern: test a branch's rectangle, then recurse into the child or, in a leaf, call back.
float Area(const RTreeRect& r) { return static_cast<float>(r.maxX - r.minX) * static_cast<float>(r.maxY - r.minY); }

RTreeRect Combine(const RTreeRect& a, const RTreeRect& b)
{
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

// Bounds are closed, so a shared edge counts: 0..10 and 10..20 overlap, 0..10 and 11..20 do not.
bool Overlap(const RTreeRect& a, const RTreeRect& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

} // namespace

RTree::RTree() { root_ = AllocNode(), root_->level = 0; }
// The blocks own the nodes, so a tree goes without being walked; the instances it points to are
// not owned.
RTree::~RTree() = default;

// The free list is served first, then the current block. usedInBlock_ starts at kBlockSize, so the
// first call makes the first block. The level comes back as -1 and the branches keep old contents:
// the caller must set the level and fill branches before raising the count.
RTree::Node* RTree::AllocNode()
{
    Node* node;
    if (freeList_) {
        node = freeList_;
        freeList_ = node->branch[0].child; // freed nodes are chained through their first branch
    } else {
        if (usedInBlock_ == kBlockSize) {
            blocks_.push_back(std::make_unique<Node[]>(kBlockSize));
            usedInBlock_ = 0;
        }
        node = &blocks_.back()[usedInBlock_++];
    }
    node->count = 0;
    node->level = -1;
    return node;
}

// Overwrites the first child pointer with the list link, so a caller must have read the branches
// it still needs before this call.
void RTree::FreeNode(Node* node)
{
    node->branch[0].child = freeList_;
    freeList_ = node;
}

void RTree::Insert(const RTreeRect& rect, CInstance* instance) { InsertAtLevel({rect, nullptr, instance}, 0); }

// Enters a branch at a node of the given level: 0 for an instance, higher for a subtree put back
// by Remove. When the root itself splits, a new root one level up takes the two halves; this is
// the only place where the tree grows taller.
void RTree::InsertAtLevel(const Branch& branch, int32_t level)
{
    Node* newNode = nullptr;
    if (!InsertRec(branch, root_, &newNode, level)) return;
    Node* newRoot = AllocNode();
    newRoot->level = root_->level + 1;
    auto cover = [](const Node* n) {
        RTreeRect r = n->branch[0].rect;
        for (int32_t i = 1; i < n->count; ++i) r = Combine(r, n->branch[i].rect);
        return r;
    };
    newRoot->branch[0] = {cover(root_), root_, nullptr};
    newRoot->branch[1] = {cover(newNode), newNode, nullptr};
    newRoot->count = 2;
    root_ = newRoot;
}

// True when the node was split; *newNode is then the new sibling, which the caller has to link in.
// On false *newNode is untouched.
bool RTree::InsertRec(const Branch& branch, Node* node, Node** newNode, int32_t level)
{
    if (node->level <= level) return AddBranch(branch, node, newNode);
    // The branch needing the least enlargement; ties to the smaller area, then the earlier branch.
    int32_t best = 0;
    float bestIncrease = 0, bestArea = 0;
    for (int32_t i = 0; i < node->count; ++i) {
        float area = Area(node->branch[i].rect);
        float increase = Area(Combine(branch.rect, node->branch[i].rect)) - area;
        if (i == 0 || increase < bestIncrease || (increase == bestIncrease && area < bestArea))
            best = i, bestIncrease = increase, bestArea = area;
    }
    Node* child = node->branch[best].child;
    Node* split = nullptr;
    if (!InsertRec(branch, child, &split, level)) {
        // Without a split the child only gained the new branch, so widening its rectangle is
        // enough.
        node->branch[best].rect = Combine(branch.rect, node->branch[best].rect);
        return false;
    }
    auto cover = [](const Node* n) {
        RTreeRect r = n->branch[0].rect;
        for (int32_t i = 1; i < n->count; ++i) r = Combine(r, n->branch[i].rect);
        return r;
    };
    // A split moved some branches out of the child, so its rectangle is computed afresh and may
    // shrink. The sibling then enters this node, which can split in turn.
    node->branch[best].rect = cover(child);
    return AddBranch({cover(split), split, nullptr}, node, newNode);
}

bool RTree::AddBranch(const Branch& branch, Node* node, Node** newNode)
{
    if (node->count < kMaxNodes) {
        node->branch[node->count++] = branch;
        return false;
    }
    SplitNode(node, branch, newNode);
    return true;
}

void RTree::SplitNode(Node* node, const Branch& extra, Node** newNode)
{
    constexpr int32_t total = kMaxNodes + 1;
    // Works on a copy of the six branches plus the extra one, because the node's own array is
    // refilled below.
    Branch buffer[total];
    std::copy(node->branch, node->branch + kMaxNodes, buffer);
    buffer[kMaxNodes] = extra;
    RTreeRect coverAll = buffer[0].rect;
    float areas[total];
    for (int32_t i = 0; i < total; ++i) coverAll = Combine(coverAll, buffer[i].rect), areas[i] = Area(buffer[i].rect);

    int32_t group[total];
    std::fill(group, group + total, -1);
    int32_t count[2] = {0, 0};
    RTreeRect cover[2];
    float coverArea[2];
    auto classify = [&](int32_t i, int32_t g) {
        cover[g] = count[g] == 0 ? buffer[i].rect : Combine(buffer[i].rect, cover[g]);
        coverArea[g] = Area(cover[g]);
        group[i] = g;
        ++count[g];
    };
    // Seeds: the pair that would waste the most area together.
    float worst = -Area(coverAll) - 1;
    // The starting value lies below any possible waste, as two rectangles waste at least minus the
    // smaller area. The defaults 0 and 1 still give two distinct seeds if rounding lets no pair
    // win.
    int32_t seed0 = 0, seed1 = 1;
    for (int32_t a = 0; a < total - 1; ++a)
        for (int32_t b = a + 1; b < total; ++b) {
            float waste = Area(Combine(buffer[a].rect, buffer[b].rect)) - areas[a] - areas[b];
            if (waste > worst) worst = waste, seed0 = a, seed1 = b;
        }
    classify(seed0, 0);
    classify(seed1, 1);
    // Stops once a group holds 5 of the 7, since the other needs what is left to reach kMinNodes.
    while (count[0] + count[1] < total && count[0] < total - kMinNodes && count[1] < total - kMinNodes) {
        float biggestDiff = -1;
        int32_t chosen = -1, chosenGroup = 0;
        for (int32_t i = 0; i < total; ++i) {
            if (group[i] >= 0) continue;
            float increase0 = Area(Combine(buffer[i].rect, cover[0])) - coverArea[0];
            float increase1 = Area(Combine(buffer[i].rect, cover[1])) - coverArea[1];
            float diff = increase1 - increase0;
            int32_t g = 0;
            // The branch with the strongest preference goes first, to the group it enlarges less:
            // increases of 10 and 4 give -6, hence group 1 with a preference of 6.
            if (diff < 0) diff = -diff, g = 1;
            if (diff > biggestDiff || (diff == biggestDiff && count[g] < count[chosenGroup]))
                biggestDiff = diff, chosen = i, chosenGroup = g;
        }
        classify(chosen, chosenGroup);
    }
    // One group is at its limit of 5, so the remainder goes to the other: 5 and 1 placed become 5
    // and 2.
    if (count[0] + count[1] < total) {
        int32_t rest = count[0] >= total - kMinNodes ? 1 : 0;
        for (int32_t i = 0; i < total; ++i)
            if (group[i] < 0) classify(i, rest);
    }
    // The old node keeps group 0, so the parent's pointer to it stays valid; only the sibling has
    // to be linked.
    Node* other = AllocNode();
    other->level = node->level;
    node->count = 0;
    for (int32_t i = 0; i < total; ++i) {
        Node* target = group[i] == 0 ? node : other;
        target->branch[target->count++] = buffer[i];
    }
    *newNode = other;
}

bool RTree::Remove(const RTreeRect& rect, CInstance* instance, bool retry)
{
    std::vector<Node*> reinsert;
    bool notFound = RemoveRec(rect, instance, root_, reinsert);
    // The given rectangle only steers the descent. If it no longer leads to the leaf, the second
    // try uses the cover of the whole root, which overlaps every branch and so visits every leaf
    // until the instance turns up.
    if (notFound && retry && root_->count > 0) {
        RTreeRect all = root_->branch[0].rect;
        for (int32_t i = 1; i < root_->count; ++i) all = Combine(all, root_->branch[i].rect);
        notFound = RemoveRec(all, instance, root_, reinsert);
    }
    // Each branch returns at the level of the node it came from, so subtrees are kept whole. The
    // node is freed after its branches are copied out; freed earlier, it could be handed out again
    // by a split during these insertions.
    for (Node* node : reinsert) {
        for (int32_t i = 0; i < node->count; ++i) InsertAtLevel(node->branch[i], node->level);
        FreeNode(node);
    }
    // An inner root with a single branch adds a level for nothing, so its child takes over. One
    // step is enough: a removal takes at most one branch from the root, and a node below the root
    // holds at least two. The child is read before FreeNode overwrites it.
    if (root_->count == 1 && root_->level > 0) {
        Node* old = root_;
        root_ = old->branch[0].child;
        FreeNode(old);
    }
    return notFound;
}

bool RTree::RemoveRec(const RTreeRect& rect, CInstance* instance, Node* node, std::vector<Node*>& reinsert)
{
    // The last branch fills the gap, so order within a node is not kept. Both users return right
    // after, so no loop skips the moved branch.
    auto disconnect = [](Node* n, int32_t i) { n->branch[i] = n->branch[--n->count]; };
    if (node->level > 0) {
        for (int32_t i = 0; i < node->count; ++i) {
            if (!Overlap(rect, node->branch[i].rect)) continue;
            Node* child = node->branch[i].child;
            // True means not found here; sibling rectangles may overlap, so the next one is tried.
            if (RemoveRec(rect, instance, child, reinsert)) continue;
            if (child->count >= kMinNodes) {
                RTreeRect r = child->branch[0].rect;
                for (int32_t k = 1; k < child->count; ++k) r = Combine(r, child->branch[k].rect);
                node->branch[i].rect = r;
            } else {
                reinsert.push_back(child);
                disconnect(node, i);
            }
            return false;
        }
        return true;
    }
    // A leaf matches by instance alone and does not compare the rectangle.
    for (int32_t i = 0; i < node->count; ++i)
        if (node->branch[i].instance == instance) {
            disconnect(node, i);
            return false;
        }
    return true;
}

int32_t RTree::Search(const int32_t min[2], const int32_t max[2], Callback callback, void* context) const
{
    int32_t hits = 0;
    SearchRec(root_, {min[0], min[1], max[0], max[1]}, &hits, callback, context);
    return hits;
}

bool RTree::SearchRec(const Node* node, const RTreeRect& rect, int32_t* hits, Callback callback, void* context) const
{
    for (int32_t i = 0; i < node->count; ++i) {
        if (!Overlap(rect, node->branch[i].rect)) continue;
        if (node->level > 0) {
            if (!SearchRec(node->branch[i].child, rect, hits, callback, context)) return false;
        } else {
            // Counted before the callback, so the entry that stops the search is included. A null
            // callback just counts.
            ++*hits;
            if (callback && !callback(node->branch[i].instance, context)) return false;
        }
    }
    return true;
}

// The segment from its endpoint of smaller x (the second one when both x are equal): dx >= 0.
struct RTree::Segment {
    int64_t sx, sy, ex, ey;
    int64_t slack;
};

namespace {

// Whether the segment can meet the rectangle: it is clipped to the rectangle's x range and its y extent
// there compared with the rectangle's rows. The comparisons are exact (scaled by dx, in 128 bits).
bool LineMayCross(int64_t sx, int64_t sy, int64_t ex, int64_t ey, const RTreeRect& rect, int64_t slack)
{
    // Widened to 64 bits first, so adding the slack cannot overflow at the ends of the 32-bit
    // range.
    const int64_t minX = rect.minX - slack, minY = rect.minY - slack;
    const int64_t maxX = rect.maxX + slack, maxY = rect.maxY + slack;
    if (sx >= maxX + 1 || ex < minX) return false;
    if (sy < minY && ey < minY) return false;
    if (sy >= maxY + 1 && ey >= maxY + 1) return false;
    const int64_t dx = ex - sx, dy = ey - sy;
    if (dx == 0) return true; // vertical: the y extent is the whole segment, already compared
    const int64_t left = std::max(sx, minX), right = std::min(ex, maxX);
    // y at a clipped end times dx: sy * dx + dy * (x - sx).
    using Wide = __int128;
    // Differences of 32-bit coordinates approach 2^32 and their product 2^64, beyond int64_t.
    // Example: segment (0,0)-(10,5) and a rectangle with x 4..6, y 3..8 give yl = 20 and yr = 30;
    // 30 is not below 3 * 10, so it may cross. With minY = 4 the limit is 40 and it is rejected.
    const Wide yl = Wide(sy) * dx + Wide(dy) * (left - sx);
    const Wide yr = Wide(sy) * dx + Wide(dy) * (right - sx);
    const Wide lo = std::min(yl, yr), hi = std::max(yl, yr);
    if (hi < Wide(minY) * dx) return false;
    // A row reaches up to the next integer: with maxY = 10 a segment at y 10.5 still counts, one
    // at 11 does not.
    if (lo >= (Wide(maxY) + 1) * dx) return false;
    return true;
}

} // namespace

int32_t RTree::SearchLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Callback callback, void* context,
                          int32_t slack) const
{
    // Ordering the ends keeps dx from being negative, so LineMayCross can multiply its limits by
    // dx without turning the comparisons round.
    Segment segment = x1 < x2 ? Segment{x1, y1, x2, y2, slack} : Segment{x2, y2, x1, y1, slack};
    int32_t hits = 0;
    SearchLineRec(root_, segment, &hits, callback, context);
    return hits;
}

bool RTree::SearchLineRec(const Node* node, const Segment& s, int32_t* hits, Callback callback, void* context) const
{
    for (int32_t i = 0; i < node->count; ++i) {
        if (!LineMayCross(s.sx, s.sy, s.ex, s.ey, node->branch[i].rect, s.slack)) continue;
        if (node->level > 0) {
            if (!SearchLineRec(node->branch[i].child, s, hits, callback, context)) return false;
        } else {
            ++*hits;
            if (callback && !callback(node->branch[i].instance, context)) return false;
        }
    }
    return true;
}
