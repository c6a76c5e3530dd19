// The pass's side of an EventRange: the walk of one object's instances.
#pragma once

#include "runner/instance/EventRange.h"
#include "runner/instance/ObjectInstanceList.h"

struct EventRangeState {
    ObjectInstanceList::Walk& walk;
};
