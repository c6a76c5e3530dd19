// The timed trigger: a delay of trigger_time seconds from room start (when it starts on) or from an off
// signal, after which it sends the off signal, the on signal or both, each enabled by a flag of its own.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(CAN_TRIGGER_OFF, CAN_TRIGGER_ON, START_ON, TRIGGER_ONCE, action, player_Damage, target, trigger_time);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void StartCountdown()
{
    alarm[0] = trigger_time * room_speed;
    alarm[1] = trigger_time * room_speed;
}
FILE_LOCAL_END;

EVENT(obj_Trigger_Timed, Create)
{
    target = ds_queue_create();
    CAN_TRIGGER_ON = 0;
    CAN_TRIGGER_OFF = 0;
    TRIGGER_ONCE = 0;
    trigger_time = 120;
    START_ON = 1;
    action = -1;
    player_Damage = 0;
}

EVENT(obj_Trigger_Timed, Destroy) { ds_queue_destroy(target); }

EVENT(obj_Trigger_Timed, Room_Start)
{
    if (START_ON > 0.5) StartCountdown();
}

// An off signal starts the countdown again from the full time.
EVENT(obj_Trigger_Timed, Alarm, 9) { StartCountdown(); }

EVENT(obj_Trigger_Timed, Alarm, 0)
{
    if (CAN_TRIGGER_ON > 0.5) {
        SignalTargets(9);
        if (TRIGGER_ONCE > 0.5) CAN_TRIGGER_ON = 0;
    }
}

EVENT(obj_Trigger_Timed, Alarm, 1)
{
    if (CAN_TRIGGER_OFF > 0.5) {
        SignalTargets(10);
        if (TRIGGER_ONCE > 0.5) CAN_TRIGGER_OFF = 0;
    }
}
