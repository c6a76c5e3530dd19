// The pass's side of an EventRange: the walk of one object's instances, what it was begun with, and the
// instance the range stopped at.
#pragma once
#include <cstdint>

#include "runner/instance/EventRange.h"
#include "runner/instance/ObjectInstanceList.h"

struct EventRangeState {
    ObjectInstanceList::Walk& walk;
    const uint64_t pass;
    const int32_t objectIndex;
    const uint64_t generation; // the handler generation the handler was looked up in
    const int32_t owner, type, subtype; // the current event each handler finds
    const char* const codeName;          // the handler's code name
    const int32_t depth;                 // the nesting depth inside the range
    CInstance* held = nullptr;

    // The instance Next stopped at, once (nullptr when the walk ended).
    CInstance* TakeHeld()
    {
        CInstance* instance = held;
        held = nullptr;
        return instance;
    }
};
