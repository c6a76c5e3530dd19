// The instance range of a compiled handler's loop form.
#include "runner/instance/EventRange.h"

#include "runner/instance/EventRangeState.h"
#include "runner/instance/EventVisitRule.h"
#include "runner/instance/InstanceState.h"

namespace {
bool g_Checks = false;     // kept: a test seam
uint64_t g_CheckMisses = 0; // kept: the test seam's count
} // namespace

bool EventRangeView::Holds() const
{
    return MayRun() && g_CurrentEvent.object == owner && g_CurrentEvent.type == type &&
           g_CurrentEvent.number == number && g_Core.execution.objectIndex == owner && g_Core.execution.eventType == type &&
           g_Core.execution.eventNumber == number && g_Core.execution.codeName == codeName && !g_Core.argumentRelative &&
           !g_Core.runtimeErrors.occurred;
}

bool EventRange_Renew(const EventRangeView& view, EpochMark& mark)
{
    if (mark.seen == g_EventEpoch) {
        // Only with the checks on: the range goes on as it would without them, and counts a stale state.
        if (!view.Holds()) ++g_CheckMisses;
        return true;
    }
    if (!view.MayRun()) return false;
    view.Set();
    mark.seen = g_EventEpoch;
    mark.fast = g_Checks ? 0 : mark.seen;
    return true;
}

void EventRange_SetChecksTestSeam(bool on) { g_Checks = on; }
uint64_t EventRange_CheckMisses() { return g_CheckMisses; }

CInstance* EventRange::NextInWalk()
{
    EventRangeView& v = view;
    while (CInstance* instance = state_->walk.Next()) {
        if (InstanceVisitWord(instance) > v.visitLimit) continue;
        if (instance->object_index != v.objectIndex ||
            (g_EventEpoch != mark_.fast && !EventRange_Renew(v, mark_))) [[unlikely]] {
            v.held = instance;
            return nullptr;
        }
        return instance;
    }
    return nullptr;
}
