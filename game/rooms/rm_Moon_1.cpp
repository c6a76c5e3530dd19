// rm_Moon_1, the moon test with three drone factories to destroy: the room code, and the factories' codes
// that make them mission objectives.
#include "game/kit/Kit.h"

VARIABLES(am_objective, objective_controller, objective_destroy, stage_num, victory_Check);
SCRIPTS(setup_Level, setup_Particle_Systems);

ROOM_CREATE(rm_Moon_1)
{
    setup_Level();
    setup_Particle_Systems();
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_ControlPanel)[stage_num] = 1;
}

INSTANCE_CREATE(rm_Moon_1, 3216)
{
    ds_list_add(of(obj_Objective_Controller)[objective_destroy], id);
    am_objective = 1;
}

INSTANCE_CREATE(rm_Moon_1, 3217)
{
    ds_list_add(of(obj_Objective_Controller)[objective_destroy], id);
    am_objective = 1;
}

INSTANCE_CREATE(rm_Moon_1, 3218)
{
    ds_list_add(of(obj_Objective_Controller)[objective_destroy], id);
    am_objective = 1;
}
