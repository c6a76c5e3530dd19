// An object's own instance list, linked through the instances themselves (CInstance::objectNext and
// objectPrevious): appended at the tail, an instance listed in one such list at a time, removal constant time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runner/instance/Instance.h"
#include "runner/instance/WalkPlace.h"

class DenseBlock;

struct ObjectInstanceList {
    CInstance* head = nullptr;
    CInstance* tail = nullptr;
    int32_t count = 0;
    // The object's dense block, when its steps have dense forms (EventDense.cpp): the listed instances' rows,
    // in list order. Every append and removal gives a row or takes it back.
    std::unique_ptr<DenseBlock> dense;

    ObjectInstanceList();
    ~ObjectInstanceList();
    ObjectInstanceList(const ObjectInstanceList&) = delete;
    ObjectInstanceList& operator=(const ObjectInstanceList&) = delete;

    // A walk over the instances as they were when it began. It reads the list's order (the instances in
    // list order, one array, made again only after the list changed) while the list stays as it is; the
    // list copies the rest of every open walk before it changes, and the walk goes on in the copy.
    class Walk {
    public:
        explicit Walk(ObjectInstanceList& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        // The next instance, nullptr at the end.
        CInstance* Next()
        {
            WalkPlace& w = place_;
            if (w.copied) return w.at < rest_.size() ? rest_[w.at++] : nullptr;
            if (w.at >= w.end) return nullptr;
            // The hot group's line (the visit word, the speeds and the first cells of a variable array in the
            // slot's room) of the instance kWalkAhead on and the line of its variable look-up's fields start
            // loading now: both at known places, so no load waits on another.
            if (w.at + kWalkAhead < w.end) {
                const CInstance* ahead = w.order[w.at + kWalkAhead];
                __builtin_prefetch(&ahead->bboxDirty);
                __builtin_prefetch(&ahead->denseCount);
            }
            return w.order[w.at++];
        }
        // The instance Next will give, without moving on (nullptr at the end or once the walk has copied).
        CInstance* Peek() const { return !place_.copied && place_.at < place_.end ? place_.order[place_.at] : nullptr; }
        // Where the walk stands, for a step taken outside Next (a handler's loop form takes it inline and
        // leaves a copied walk to Next).
        WalkPlace& Place() { return place_; }

    private:
        friend struct ObjectInstanceList;
        void KeepRest();
        ObjectInstanceList* list_;
        WalkPlace place_;
        Walk* outer_;
        std::vector<CInstance*> rest_;
    };

    // At the tail; an instance listed elsewhere leaves that list first.
    void Append(CInstance* instance);
    bool Remove(CInstance* instance); // false when the instance is not in this list
    bool Holds(const CInstance* instance) const { return instance->objectList == this; }
    void Clear();

private:
    // Before a change: every open walk copies the instances it has still to visit.
    void KeepWalks()
    {
        for (Walk* walk = walks; walk; walk = walk->outer_) walk->KeepRest();
    }
    // The list in order as the walks read it. While it is kept an append extends it and removing the tail
    // shortens it; any other change leaves it to be made again by the next walk. An open walk reads it only
    // while the list is as it was when the walk began: a change copies each open walk's rest first.
    void KeepOrder();
    Walk* walks = nullptr; // the innermost open walk; each links the one opened before it
    std::vector<CInstance*> order_;
    bool orderKept_ = true; // order_ is the list as it stands
};
