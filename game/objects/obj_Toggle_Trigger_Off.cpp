// The toggle off trigger: while armed, a ship or a puzzle part's marker entering its area sends the off
// signal to its targets at once, and an on signal relays the on signal; an off signal disarms it for good.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"
#include "game/objects/WholeFlag.h"

VARIABLES(AI_TRIGGER, CAN_TRIGGER, PLAYER_TRIGGER, TRIGGER_ONCE, player_Damage, primary_target, target);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Toggle_Trigger_Off, Create)
{
    target = ds_queue_create();
    CAN_TRIGGER = 1;
    PLAYER_TRIGGER = 1;
    AI_TRIGGER = 1;
    TRIGGER_ONCE = 0;
    primary_target = noone;
    player_Damage = 0;
}

EVENT(obj_Toggle_Trigger_Off, Destroy) { ds_queue_destroy(target); }

EVENT(obj_Toggle_Trigger_Off, Alarm, 10) { Relay(); }

EVENT(obj_Toggle_Trigger_Off, Alarm, 9) { CAN_TRIGGER = 0; }

EVENT(obj_Toggle_Trigger_Off, Collision, obj_Player)
{
    if (whole_flag(PLAYER_TRIGGER) && whole_flag(CAN_TRIGGER)) SignalTargets(9);
}

EVENT(obj_Toggle_Trigger_Off, Collision, obj_Trigger_Ai)
{
    if (whole_flag(AI_TRIGGER) && whole_flag(CAN_TRIGGER)) SignalTargets(9);
}
