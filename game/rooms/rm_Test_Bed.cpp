// rm_Test_Bed, a small test room: the room code that starts it as a one-stage mission on the Moon's particles,
// and the placed instances' creation codes (an explosives dispenser switched on, an AI spawner
// and the pulse trigger that drives it).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, last_room, objective_controller, spawn_limit, spawn_obj, stage_num, start_slot, target,
          victory_Check);
SCRIPTS(set_Moon_Particles, setup_Level);

ROOM_CREATE(rm_Test_Bed)
{
    setup_Level();
    set_Moon_Particles();
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_ControlPanel)[stage_num] = 1;
}

INSTANCE_CREATE(rm_Test_Bed, 4181) { AM_ON = 1; } // 108367

INSTANCE_CREATE(rm_Test_Bed, 4182) // 108369
{
    spawn_limit = 1;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Shield;
}

INSTANCE_CREATE(rm_Test_Bed, 4183) { ds_queue_enqueue(target, 108369); } // 108371
