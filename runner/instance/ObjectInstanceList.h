// An object's own instance list, linked through the instances themselves (CInstance::objectNext and
// objectPrevious): appended at the tail, an instance listed in one such list at a time, removal constant time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/instance/Instance.h"

struct ObjectInstanceList {
    CInstance* head = nullptr;
    CInstance* tail = nullptr;
    int32_t count = 0;

    ObjectInstanceList() = default;
    ~ObjectInstanceList() { Clear(); }
    ObjectInstanceList(const ObjectInstanceList&) = delete;
    ObjectInstanceList& operator=(const ObjectInstanceList&) = delete;

    // A walk over the instances as they were when it began. It follows the links while the list stays as
    // it is; the list copies the rest of every open walk before it changes, and the walk goes on in the copy.
    class Walk {
    public:
        explicit Walk(ObjectInstanceList& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        // The next instance, nullptr at the end.
        CInstance* Next()
        {
            if (copied_) return at_ < rest_.size() ? rest_[at_++] : nullptr;
            CInstance* value = next_;
            if (!value) return nullptr;
            next_ = value->objectNext;
            // Instances made one after another mostly lie at a steady distance from each other: the hot
            // lines (the variable fields, the link and the hot group) of the instance kAhead such distances
            // on start loading now, so the walk does not wait on each link in turn. A wrong guess costs one
            // wasted load; a prefetch never faults.
            if (next_) {
                const uintptr_t on = kAhead * (reinterpret_cast<uintptr_t>(next_) - reinterpret_cast<uintptr_t>(value));
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&next_->denseCount) + on));
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&next_->vspeed) + on));
            }
            // The variable array of the instance kBlockAhead on (its own allocation, at no steady distance)
            // starts loading too: its link and array pointer lie in the lines loaded above some turns ago.
            if (ahead_) {
                __builtin_prefetch(ahead_->dense);
                ahead_ = ahead_->objectNext;
            }
            return value;
        }
        // The instance Next will give, without moving on (nullptr at the end or once the walk has copied).
        CInstance* Peek() const { return copied_ ? nullptr : next_; }

    private:
        friend struct ObjectInstanceList;
        void KeepRest();
        static constexpr int kAhead = 8;
        static constexpr int kBlockAhead = 4;
        ObjectInstanceList* list_;
        CInstance* next_;
        CInstance* ahead_; // kBlockAhead instances past next_ (null near the end and once the walk has copied)
        Walk* outer_;
        std::vector<CInstance*> rest_;
        size_t at_ = 0;
        bool copied_ = false;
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
    Walk* walks = nullptr; // the innermost open walk; each links the one opened before it
};
