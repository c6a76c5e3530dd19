// The inverter: every on signal it receives goes to its targets as the off signal, every off signal as the
// on signal.
#include "game/kit/Kit.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(action, player_Damage, target);

FILE_LOCAL_BEGIN
using namespace trigger_signals;
FILE_LOCAL_END;

EVENT(obj_Trigger_Inverter, Create)
{
    target = ds_queue_create();
    action = -1;
    player_Damage = 0;
}

EVENT(obj_Trigger_Inverter, Destroy) { ds_queue_destroy(target); }

// A room change removes it without its Destroy: its target list goes here, once.
EVENT(obj_Trigger_Inverter, Room_End)
{
    if (ds_exists(target, ds_type_queue)) ds_queue_destroy(target);
    target = noone;
}

EVENT(obj_Trigger_Inverter, Alarm, 10) { SignalTargets(9); }

EVENT(obj_Trigger_Inverter, Alarm, 9) { SignalTargets(10); }
