// The miners' objective computer: complete the moment a trigger fires it; it stays in place.
#include "game/kit/Kit.h"

// AM_OBJ gates both ends of the objective's life: Room_Start adds the computer through obj_add and
// arw_add, and alarm 10 takes it out through the matching calls.
VARIABLES(AM_OBJ, PAUSED, my_damage, oh_offest_x, oh_offest_y, oh_type);
SCRIPTS(arw_add, arw_del, draw_shadow, obj_add, obj_del);

EVENT(ocj_Objective_Computer, Create)
{
    // Room_Start comes after Create and the instance's creation code, so a placement can still
    // raise this flag in time.
    AM_OBJ = 0;
    my_damage = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 4;
}

EVENT(ocj_Objective_Computer, Alarm, 10)
{
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(ocj_Objective_Computer, End_Step) { image_speed = global.PAUSED ? 0 : 1; }

EVENT(ocj_Objective_Computer, Collision_obj_Player, 0) {}
EVENT(ocj_Objective_Computer, Collision_obj_Blockout_Col_Parent, 0) {}

EVENT(ocj_Objective_Computer, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(ocj_Objective_Computer, Draw)
{
    draw_shadow();
    draw_self();
}
