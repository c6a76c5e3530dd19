// RTree: the two-dimensional R-tree of instance bounding boxes (at most 6, at least 2 branches per node,
// quadratic split) that the collision tree mode searches. Rectangles are inclusive integer bounds.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class CInstance;

struct RTreeRect {
    int32_t minX, minY, maxX, maxY;
};

class RTree {
public:
    static constexpr int32_t kMaxNodes = 6;
    static constexpr int32_t kMinNodes = 2;
    // Answers false to stop the search.
    using Callback = bool (*)(CInstance* found, void* context);

    RTree();
    virtual ~RTree();
    RTree(const RTree&) = delete;
    RTree& operator=(const RTree&) = delete;

    void Insert(const RTreeRect& rect, CInstance* instance);
    // True when the entry was not found (also after the retry over the whole tree).
    bool Remove(const RTreeRect& rect, CInstance* instance, bool retry);
    // Visits every entry whose rectangle overlaps the closed rectangle; the number of hits.
    int32_t Search(const int32_t min[2], const int32_t max[2], Callback callback, void* context) const;
    // Visits every entry whose rectangle the segment may cross (a coarse test; the callback applies the exact
    // one); the number of hits. `slack` widens every rectangle by that many units on each side first, for a
    // caller whose segment was rounded from a finer one.
    int32_t SearchLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Callback callback, void* context,
                       int32_t slack = 0) const;
    // The level of the root node (0 while the root is a leaf).
    int32_t RootLevel() const { return root_->level; }

private:
    struct Node;
    struct Branch {
        RTreeRect rect;
        Node* child;          // inner nodes
        CInstance* instance;  // leaves
    };
    struct Node {
        int32_t count;
        int32_t level; // 0 for a leaf
        Branch branch[kMaxNodes];
    };

    Node* AllocNode();
    void FreeNode(Node* node);
    void InsertAtLevel(const Branch& branch, int32_t level);
    bool InsertRec(const Branch& branch, Node* node, Node** newNode, int32_t level);
    bool AddBranch(const Branch& branch, Node* node, Node** newNode);
    void SplitNode(Node* node, const Branch& branch, Node** newNode);
    bool RemoveRec(const RTreeRect& rect, CInstance* instance, Node* node, std::vector<Node*>& reinsert);
    bool SearchRec(const Node* node, const RTreeRect& rect, int32_t* hits, Callback callback, void* context) const;
    struct Segment;
    bool SearchLineRec(const Node* node, const Segment& segment, int32_t* hits, Callback callback, void* context) const;

    static constexpr int32_t kBlockSize = 1024;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    int32_t usedInBlock_ = kBlockSize;
    Node* freeList_ = nullptr;
    Node* root_ = nullptr;
};
