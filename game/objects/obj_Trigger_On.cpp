// The on trigger: a ship or a puzzle part's marker entering its area, or a signal, makes it relay the on
// signal to its targets in the next alarm pass; once only when asked, naming its primary target an
// objective as it relays.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(AI_TRIGGER, CAN_TRIGGER, PLAYER_TRIGGER, TRIGGER_ONCE, action, player_Damage, primary_target, target);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Trigger_On, Create)
{
    target = ds_queue_create();
    CAN_TRIGGER = 1;
    PLAYER_TRIGGER = 1;
    AI_TRIGGER = 1;
    TRIGGER_ONCE = 0;
    primary_target = noone;
    action = -1;
    player_Damage = 0;
}

EVENT(obj_Trigger_On, Destroy) { ds_queue_destroy(target); }

EVENT(obj_Trigger_On, Alarm, 10) { Relay(); }

EVENT(obj_Trigger_On, Alarm, 9) { Relay(); }

EVENT(obj_Trigger_On, Collision, obj_Player)
{
    if (PLAYER_TRIGGER > 0.5) alarm[9] = 1;
}

EVENT(obj_Trigger_On, Collision, obj_Trigger_Ai)
{
    if (AI_TRIGGER > 0.5) alarm[9] = 1;
}
