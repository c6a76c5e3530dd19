// The marine carrier's stop zone: an objective with an arrow until a carrier drives in; then the next tip,
// the signal to its queue (a spawn point gives one carrier less) and, unless the carrier drives on after
// a halt, a marine base in the carrier's place.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, APC_CONTINUE, IS_ON, apc_obj, carried, current_tip, head_message, oh_offest_x,
          oh_offest_y, oh_type, primary_objective, target, temp_target);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

FILE_LOCAL_BEGIN
// A carrier in the zone's box widened by 10 pixels to each side, or noone.
Value CarrierInZone() { return collision_rectangle(bbox_left - 10, bbox_top, bbox_right + 10, bbox_bottom, obj_Marine_APC, false, true); }
FILE_LOCAL_END;

EVENT(obj_APC_Complete, Create)
{
    head_message = "Mission Complete";
    AM_OBJ = 1;
    apc_obj = noone;
    APC_CONTINUE = 0;
    obj_add(id);
    arw_add(id);
    target = ds_queue_create();
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
}

EVENT(obj_APC_Complete, Step)
{
    if (!(AM_OBJ > 0.5)) return;
    Value apc = CarrierInZone();
    if (apc == noone) return;
    AM_OBJ = 0;
    of(apc)[IS_ON] = 0;
    obj_del(id);
    arw_del(id);
    apc_obj = apc;
    alarm[10] = 1;
    // The tip moves on from the first menu's; without a pause menu there is no tip to move.
    if (instance_exists(obj_Pause_Menu)) {
        Value tip = of(obj_Pause_Menu)[current_tip] + 1;
        WITH(obj_Pause_Menu) { current_tip = tip; }
    }
    if (APC_CONTINUE > 0.5) {
        alarm[0] = 120;
    } else {
        global.primary_objective = noone;
        WITH(apc) { event_user(0); }
    }
}

// After the halt the carrier drives on, if it is still here.
EVENT(obj_APC_Complete, Alarm, 0)
{
    Value apc = CarrierInZone();
    if (apc != noone) of(apc)[IS_ON] = 1;
}

EVENT(obj_APC_Complete, Alarm, 10)
{
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        if (instance_exists(temp_target) && of(temp_target)[object_index] == obj_APC_Spawn) of(temp_target)[carried] = of(temp_target)[carried] - 1;
        SignalAlarm(temp_target, 10, 1);
    }
    ds_queue_destroy(queue);
}
