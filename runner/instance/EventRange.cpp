// The instance range of a compiled handler's loop form.
#include "runner/instance/EventRange.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventRangeState.h"
#include "runner/instance/EventVisitRule.h"
#include "runner/instance/Object.h"

CInstance* EventRange::Next()
{
    EventRangeState& s = state_;
    while (CInstance* instance = s.walk.Next()) {
        if (!Event_Visitable(instance, s.pass)) continue;
        if (instance->object_index != s.objectIndex || g_PendingRoom != ROOM_NONE ||
            Object_HandlersGeneration() != s.generation || g_ProfilerFrameSampling ||
            g_CurrentEvent.depth != s.depth) [[unlikely]] {
            s.held = instance;
            return nullptr;
        }
        // What a handler may have left changed goes back to what the next one must find.
        g_CurrentEvent.object = g_Execution.objectIndex = s.owner;
        g_CurrentEvent.type = g_Execution.eventType = s.type;
        g_CurrentEvent.number = g_Execution.eventNumber = s.subtype;
        g_Execution.codeName = s.codeName;
        g_RuntimeErrors.occurred = false;
        g_ArgumentRelative = false;
        return instance;
    }
    return nullptr;
}
