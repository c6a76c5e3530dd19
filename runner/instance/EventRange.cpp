// The instance range of a compiled handler's loop form.
#include "runner/instance/EventRange.h"

#include <cstring>

#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventRangeState.h"
#include "runner/instance/EventVisitRule.h"
#include "runner/instance/Object.h"

namespace {
// The current event and the report's view of it as the range set them: a handler that left either changed
// (a nested event puts back what it changes) gives the next instance to the pass's whole path.
bool StateAsSet(const EventRangeState& s)
{
    return std::memcmp(&g_CurrentEvent, &s.current, sizeof(CurrentEvent)) == 0 &&
           g_Execution.eventType == s.eventType && g_Execution.eventNumber == s.eventNumber &&
           g_Execution.objectIndex == s.objectIndexRun && g_Execution.codeName == s.codeName;
}
} // namespace

CInstance* EventRange::Next()
{
    EventRangeState& s = state_;
    while (CInstance* instance = s.walk.Next()) {
        if (!Event_Visitable(instance, s.pass)) continue;
        if (instance->object_index != s.objectIndex || g_PendingRoom != ROOM_NONE ||
            Object_HandlersGeneration() != s.generation || g_ProfilerFrameSampling || !StateAsSet(s)) [[unlikely]] {
            s.held = instance;
            return nullptr;
        }
        g_RuntimeErrors.occurred = false;
        g_ArgumentRelative = false;
        return instance;
    }
    return nullptr;
}
