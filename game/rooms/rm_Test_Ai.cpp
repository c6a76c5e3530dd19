// rm_Test_Ai, a test room for the AI movers: the room code that starts it as a one-stage mission with the
// random generator seeded, and the placed instances' creation codes (four pulse triggers, each driving one
// AI mover spawner).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, last_room, objective_controller, offset_x, radar_div, radar_image, spawn_limit, spawn_obj,
          stage_num, start_slot, target, trigger_time, victory_Check);
SCRIPTS(set_Moon_Particles, setup_Level);

ROOM_CREATE(rm_Test_Ai)
{
    setup_Level();
    set_Moon_Particles();
    random_set_seed(1);
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_ControlPanel)[stage_num] = 1;
    of(obj_ControlPanel)[radar_image] = spr_Radar_Test_Ai;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 0;
}

INSTANCE_CREATE(rm_Test_Ai, 4168) // 108219
{
    ds_queue_enqueue(target, 108272);
    AM_ON = 0;
}

// This trigger stays on and pulses every ten seconds.
INSTANCE_CREATE(rm_Test_Ai, 4169) // 108265
{
    ds_queue_enqueue(target, 108270);
    trigger_time = 10 * room_speed;
}

INSTANCE_CREATE(rm_Test_Ai, 4170) // 108266
{
    ds_queue_enqueue(target, 108271);
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Test_Ai, 4171) // 108270
{
    spawn_limit = 3;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
}

INSTANCE_CREATE(rm_Test_Ai, 4172) // 108271
{
    spawn_limit = 0;
    spawn_obj = obj_Ai_New_Pod;
}

INSTANCE_CREATE(rm_Test_Ai, 4173) // 108272
{
    spawn_limit = 0;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Scout;
}

INSTANCE_CREATE(rm_Test_Ai, 4174) // 108276
{
    ds_queue_enqueue(target, 108277);
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Test_Ai, 4175) // 108277
{
    spawn_limit = 0;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Watcher;
}
