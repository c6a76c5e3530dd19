// The pass's side of an EventRange: the walk of one object's instances, what it was begun with, and the
// instance the range stopped at.
#pragma once
#include <cstdint>

#include "runner/instance/Event.h"
#include "runner/instance/EventRange.h"
#include "runner/instance/ObjectInstanceList.h"

struct EventRangeState {
    ObjectInstanceList::Walk& walk;
    const uint64_t pass;
    const int32_t objectIndex;
    const uint64_t generation; // the handler generation the handler was looked up in
    // The current event (with the nesting depth inside the range) and the report's view of it, as the pass
    // set them for the whole range: each handler must find them so.
    const CurrentEvent current;
    const int32_t eventType, eventNumber, objectIndexRun;
    const char* const codeName;
    CInstance* held = nullptr;

    // The instance Next stopped at, once (nullptr when the walk ended).
    CInstance* TakeHeld()
    {
        CInstance* instance = held;
        held = nullptr;
        return instance;
    }
};
