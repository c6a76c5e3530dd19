// The tick-tock: while running it sends the off signal, waits its off time, sends the on signal, waits its
// on time, and again; an on signal stops it, an off signal starts it after its on time.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(AM_ON, action, player_Damage, target, trigger_time_off, trigger_time_on);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Trigger_Tick_Tock, Create)
{
    target = ds_queue_create();
    AM_ON = 1;
    trigger_time_on = room_speed * 2;
    trigger_time_off = trigger_time_on;
    action = -1;
    player_Damage = 0;
    alarm[0] = 1;
}

EVENT(obj_Trigger_Tick_Tock, Destroy) { ds_queue_destroy(target); }

// The off phase begins.
EVENT(obj_Trigger_Tick_Tock, Alarm, 0)
{
    if (!(AM_ON > 0.5)) return;
    SignalTargets(9);
    alarm[1] = trigger_time_off;
}

// The on phase begins.
EVENT(obj_Trigger_Tick_Tock, Alarm, 1)
{
    if (AM_ON > 0.5) SignalTargets(10);
    alarm[0] = trigger_time_on;
}

EVENT(obj_Trigger_Tick_Tock, Alarm, 10)
{
    alarm[0] = -1;
    alarm[1] = -1;
    AM_ON = 0;
}

EVENT(obj_Trigger_Tick_Tock, Alarm, 9)
{
    alarm[0] = trigger_time_on;
    AM_ON = 1;
}
