// The pulse: every trigger_time steps it fires the alarm its type names, 1 sending the off signal and 2 the
// on signal, while it is on; an on signal mutes it, an off signal unmutes it and ticks it in the next step.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(AM_ON, target, trigger_time, trigger_type);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Trigger_Pulse, Create)
{
    target = ds_queue_create();
    trigger_type = 1;
    trigger_time = room_speed * 4;
    AM_ON = 1;
    alarm[0] = 1;
}

EVENT(obj_Trigger_Pulse, Destroy) { ds_queue_destroy(target); }

// The period: the type's alarm next, the period again.
EVENT(obj_Trigger_Pulse, Alarm, 0)
{
    alarm[static_cast<int>(trigger_type.Real())] = 1;
    alarm[0] = trigger_time;
}

EVENT(obj_Trigger_Pulse, Alarm, 1)
{
    if (AM_ON > 0.5) SignalTargets(9);
}

EVENT(obj_Trigger_Pulse, Alarm, 2)
{
    if (AM_ON > 0.5) SignalTargets(10);
}

EVENT(obj_Trigger_Pulse, Alarm, 10) { AM_ON = 0; }

EVENT(obj_Trigger_Pulse, Alarm, 9)
{
    AM_ON = 1;
    alarm[0] = 1;
}
