// FamilyInstanceList: joining at the tail, leaving from anywhere through the instance's own nodes, clearing.
#include "runner/instance/FamilyInstanceList.h"

#include "runner/instance/Instance.h"

FamilyNodes::~FamilyNodes()
{
    while (Block* block = more_) {
        more_ = block->more;
        delete block;
    }
}

FamilyNode* FamilyNodes::Free()
{
    for (FamilyNode& node : inline_)
        if (!node.list) return &node;
    Block** link = &more_;
    for (; *link; link = &(*link)->more)
        for (FamilyNode& node : (*link)->nodes)
            if (!node.list) return &node;
    *link = new Block;
    return &(*link)->nodes[0];
}

void FamilyInstanceList::Append(CInstance* value)
{
    Node* node = value->familyNodes.Free();
    node->value = value;
    node->list = this;
    node->next = nullptr;
    node->previous = tail;
    if (tail) tail->next = node;
    else head = node;
    tail = node;
    ++count;
    ++value->familyNodes.linked_;
}

void FamilyInstanceList::Unlink(Node* node)
{
    if (node->previous) node->previous->next = node->next;
    else head = node->next;
    if (node->next) node->next->previous = node->previous;
    else tail = node->previous;
    node->next = node->previous = nullptr;
    node->list = nullptr;
    --count;
    --node->value->familyNodes.linked_;
}

namespace {

// Whether a comes before b in their list (both linked in the same one).
bool Precedes(const FamilyNode* a, const FamilyNode* b)
{
    for (const FamilyNode* at = a->next; at; at = at->next)
        if (at == b) return true;
    return false;
}

} // namespace

bool FamilyInstanceList::Remove(CInstance* value)
{
    Node* first = nullptr;
    value->familyNodes.ForEachLinked([&](Node& node) {
        // More than one node in this list only under a parent cycle: the earliest in the list goes.
        if (node.list == this && (!first || Precedes(&node, first))) first = &node;
    });
    if (!first) return false;
    Unlink(first);
    return true;
}

bool FamilyInstanceList::Holds(const CInstance* value) const
{
    bool held = false;
    const_cast<CInstance*>(value)->familyNodes.ForEachLinked([&](Node& node) { held = held || node.list == this; });
    return held;
}

void FamilyInstanceList::Clear()
{
    while (Node* node = head) {
        head = node->next;
        node->next = node->previous = nullptr;
        node->list = nullptr;
        --node->value->familyNodes.linked_;
    }
    tail = nullptr;
    count = 0;
}

void FamilyInstanceList::LeaveAll(CInstance* value)
{
    value->familyNodes.ForEachLinked([](Node& node) { node.list->Unlink(&node); });
}
