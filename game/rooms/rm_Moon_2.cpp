// rm_Moon_2, the moon test with the miners' databank: the room code, and the codes that wire the hack bases
// and laser trips to the databank and the piston door.
#include "game/kit/Kit.h"

VARIABLES(AM_RED, HAS_CHIP, am_objective, objective_controller, stage_num, target, victory_Check);
SCRIPTS(setup_Level, setup_Particle_Systems);

ROOM_CREATE(rm_Moon_2)
{
    setup_Level();
    setup_Particle_Systems();
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_ControlPanel)[stage_num] = 1;
}

INSTANCE_CREATE(rm_Moon_2, 3220) { HAS_CHIP = 1; }

INSTANCE_CREATE(rm_Moon_2, 3221)
{
    ds_queue_enqueue(target, instance_nearest(976, 600, obj_Objective_Miners_Databank));
    am_objective = 1;
}

INSTANCE_CREATE(rm_Moon_2, 3222)
{
    AM_RED = 0;
    ds_queue_enqueue(target, instance_nearest(2112, 768, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Moon_2, 3223)
{
    AM_RED = 1;
    ds_queue_enqueue(target, instance_nearest(2112, 768, obj_Piston_Door));
}

INSTANCE_CREATE(rm_Moon_2, 3224) { ds_queue_enqueue(target, instance_nearest(2112, 768, obj_Piston_Door)); }
