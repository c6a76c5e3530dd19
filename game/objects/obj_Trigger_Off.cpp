// The off trigger: a ship (when it counts ships) or a puzzle part's marker entering its area sends the off
// signal to its targets at once; a signal it receives, on or off, sends them the on signal.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(CAN_TRIGGER, PLAYER_TRIGGER, action, player_Damage, target);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Trigger_Off, Create)
{
    target = ds_queue_create();
    CAN_TRIGGER = 1;
    PLAYER_TRIGGER = 1;
    action = -1;
    player_Damage = 0;
}

EVENT(obj_Trigger_Off, Destroy) { ds_queue_destroy(target); }

EVENT(obj_Trigger_Off, Alarm, 10) { SignalTargets(10); }

EVENT(obj_Trigger_Off, Alarm, 9) { SignalTargets(10); }

EVENT(obj_Trigger_Off, Collision, obj_Player)
{
    if (PLAYER_TRIGGER > 0.5) SignalTargets(9);
}

EVENT(obj_Trigger_Off, Collision, obj_Trigger_Ai) { SignalTargets(9); }
