// The platform service step, the pause latch behind os_is_paused, and the script callback queue.
#include "runner/services/platform/PlatformStep.h"

#include "platform/window/Window.h"

#include <vector>

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/Script.h"
#include "runner/services/ServicesState.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/platform/PlatformBuiltins.h"


ScriptCallbackQueue& ScriptCallbackQueue::operator=(ScriptCallbackQueue&& fresh) noexcept
{
    if (this == &fresh) return *this;
    std::lock_guard<std::recursive_mutex> hold(lock);
    queue = fresh.queue;
    return *this;
}

void PlatformStep_Reset()
{
    g_Services.pauseEvent = PauseEventState{};
    Window_TakePauseRequest(); // one the last pass's window left goes with it
    g_Services.callbacks = ScriptCallbackQueue{};
}

void PlatformServices_Step()
{
    AchievementCache_Pump();
    PauseEvent_Update();
}

void PauseEvent_Update()
{
    if (Window_TakePauseRequest()) g_Services.pauseEvent.pending = true;
    if (g_Services.pauseEvent.pending) {
        Console_Output("Pause event has been registered for this frame\n");
        g_Services.pauseEvent.paused = true;
        g_Services.pauseEvent.pending = false;
    } else if (g_Services.pauseEvent.paused) {
        Console_Output("Pause event has been unregistered\n");
        g_Services.pauseEvent.paused = false;
    }
}

void ScriptCallbacks_Run()
{
    std::lock_guard<std::recursive_mutex> hold(g_Services.callbacks.lock);
    int32_t queue = g_Services.callbacks.queue;
    if (queue < 0) return;
    while (DS_QueueSize(queue) > 0) {
        ScriptValue index = Value_MakeUndefined();
        DS_QueueDequeue(queue, &index);
        // A value that cannot be a script index is dropped alone; the next value is read as an index.
        if (index.Kind() != VALUE_REAL || !(index.real >= 0)) {
            Value_Free(&index);
            continue;
        }
        ScriptValue count = Value_MakeUndefined();
        DS_QueueDequeue(queue, &count);
        int32_t n = count.Kind() == VALUE_REAL && count.real > 0 ? static_cast<int32_t>(count.real) : 0;
        Value_Free(&count);
        std::vector<ScriptValue> arguments;
        for (int32_t i = 0; i < n && DS_QueueSize(queue) > 0; ++i) {
            arguments.push_back(Value_MakeUndefined());
            DS_QueueDequeue(queue, &arguments.back());
        }
        ScriptValue result = Value_MakeUndefined();
        g_Core.runtimeErrors.occurred = false;
        Script_Perform(static_cast<int32_t>(index.real), nullptr, nullptr, static_cast<int32_t>(arguments.size()),
                       &result, arguments.empty() ? nullptr : arguments.data());
        Value_Free(&result);
        if (g_Core.runtimeErrors.occurred) {
            g_Core.runtimeErrors.occurred = false;
            Error_ReportRuntime(g_Core.errorDisplay.lastError.c_str(), false);
        }
    }
}

namespace {
PLATFORM_BUILTIN(F_OSPauseEvent) { Value_SetReal(&result, g_Services.pauseEvent.paused ? 1 : 0); }
const BuiltinRegistration kPause[] = {
    {"os_is_paused", F_OSPauseEvent, 0, 0},
    {"Quenzel_OSPauseEvent", F_OSPauseEvent, 0, 0},
};
}

void Platform_RegisterPause() { Code_Function_AddTable(kPause); }
