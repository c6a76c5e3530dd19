// A family list: the instances of an object and of its descendants, in the order they joined. An instance
// lies in the family list of every object of its parent chain; each membership is a node the instance
// carries itself (FamilyNodes), so joining and leaving are constant time and allocate nothing for the
// chains the game has. A parent cycle lists an instance more than once in one list.
#pragma once
#include <cstdint>

class CInstance;
struct FamilyInstanceList;

struct FamilyNode {
    FamilyNode* next = nullptr;
    FamilyNode* previous = nullptr;
    CInstance* value = nullptr;
    FamilyInstanceList* list = nullptr; // null while the node is free
};

// An instance's family nodes: enough inline for the deepest chain of the game, further ones in blocks made
// on demand (a node's place never moves while it is linked).
class FamilyNodes {
public:
    static constexpr int kInline = 6;
    static constexpr int kPerBlock = 8;

    FamilyNodes() = default;
    ~FamilyNodes();
    FamilyNodes(const FamilyNodes&) = delete;
    FamilyNodes& operator=(const FamilyNodes&) = delete;

    int32_t Linked() const { return linked_; }
    // Calls visit(node) for every node linked in a list, inline ones first.
    template <typename Visit> void ForEachLinked(Visit visit)
    {
        if (!linked_) return;
        for (FamilyNode& node : inline_)
            if (node.list) visit(node);
        for (Block* block = more_; block; block = block->more)
            for (FamilyNode& node : block->nodes)
                if (node.list) visit(node);
    }

private:
    friend struct FamilyInstanceList;
    struct Block {
        FamilyNode nodes[kPerBlock];
        Block* more = nullptr;
    };
    FamilyNode* Free();

    FamilyNode inline_[kInline];
    Block* more_ = nullptr;
    int32_t linked_ = 0;
};

struct FamilyInstanceList {
    using Node = FamilyNode;
    Node* head = nullptr;
    Node* tail = nullptr;
    int32_t count = 0;

    FamilyInstanceList() = default;
    ~FamilyInstanceList() { Clear(); }
    FamilyInstanceList(const FamilyInstanceList&) = delete;
    FamilyInstanceList& operator=(const FamilyInstanceList&) = delete;

    void Append(CInstance* value);
    bool Remove(CInstance* value); // the value's first node in list order; false when it holds none
    bool Holds(const CInstance* value) const;
    void Clear(); // every node is unlinked: the instances must still exist

    // The instance leaves every family list it lies in.
    static void LeaveAll(CInstance* value);

private:
    void Unlink(Node* node);
};
