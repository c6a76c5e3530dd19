// Running an event's code, inline for the event walks; CEvent::Execute is the same for every other caller.
#pragma once
#include "runner/core/CodeExecuteInline.h"
#include "runner/instance/Event.h"

// Runs the event's code with argument_relative cleared for its duration; the result of the code run.
inline bool Event_ExecuteInline(CEvent* event, CInstance* self, CInstance* other)
{
    bool relative = g_Core.argumentRelative;
    g_Core.argumentRelative = false;
    bool ok = Code_ExecuteDiscarding(self, other, event->code);
    g_Core.argumentRelative = relative;
    return ok;
}
