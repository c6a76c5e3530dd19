// The memory-chip store: a chip lowered into its slot is swallowed, the store's targets are switched on
// and, two seconds later, its objective is complete.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, oh_offest_x, oh_offest_y, oh_type, player_carrying, player_detach, target, temp_target);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Chip_Store, Create)
{
    skeleton_animation_set("idle");
    AM_OBJ = 0;
    target = ds_queue_create();
    oh_offest_x = 32;
    oh_offest_y = -26;
    oh_type = 3;
}

EVENT(obj_Chip_Store, Alarm, 0)
{
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(obj_Chip_Store, Step)
{
    Value chip = collision_circle(x + 32, y - 48, 8, obj_Memory_Collect, true, true);
    if (!(chip > 0.5)) return;
    skeleton_animation_set("activate");
    WITH(chip) { instance_destroy(); }
    global.player_carrying = 0;
    global.player_detach = 1;
    alarm[0] = room_speed * 2;
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, 10, 1);
    }
    ds_queue_destroy(queue);
}

EVENT(obj_Chip_Store, Collision_obj_Blockout_Col_Parent, 0) {}

EVENT(obj_Chip_Store, Animation_End) { skeleton_animation_set("idle"); }

EVENT(obj_Chip_Store, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}
