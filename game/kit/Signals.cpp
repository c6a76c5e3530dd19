// Signals to queued instances, passing over ids that name no instance (destroyed or never made); an alarm
// reaches a sleeping instance too.
#include "game/kit/Signals.h"

#include "game/kit/RunnerNames.h"
#include "game/kit/With.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"

namespace kit {

// An instance that an activation zone has put to sleep keeps the alarm: it counts down from the first alarm
// pass after the instance wakes.
void SignalAlarm(const Value& id, int32_t n, const Value& steps)
{
    CInstance* instance = Instance_FindById(IndexOf(id));
    if (!instance || instance->marked) return;
    BuiltinElement(vars::alarm.Index(), instance, n) = steps;
}

void SignalUser(const Value& id, int32_t n)
{
    CInstance* instance = Instance_FindById(IndexOf(id));
    if (!instance || !instance->IsLive()) return;
    WithScope with(id);
    while (with.Next()) PerformEvent(g_Context.self, g_Context.other, constants::ev_other, constants::ev_user0 + n);
}

} // namespace kit
