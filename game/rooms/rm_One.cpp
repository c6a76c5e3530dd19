// rm_One, the planet test with three hostages to rescue: the room code, and the hostages' codes that make
// them mission objectives.
#include "game/kit/Kit.h"

VARIABLES(am_objective, objective_collect, objective_controller, stage_num, victory_Check);
SCRIPTS(setup_Level, setup_Particle_Systems);

ROOM_CREATE(rm_One)
{
    setup_Level();
    setup_Particle_Systems();
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_ControlPanel)[stage_num] = 1;
}

INSTANCE_CREATE(rm_One, 3212)
{
    ds_list_add(of(obj_Objective_Controller)[objective_collect], id);
    am_objective = 1;
}

INSTANCE_CREATE(rm_One, 3213)
{
    ds_list_add(of(obj_Objective_Controller)[objective_collect], id);
    am_objective = 1;
}

INSTANCE_CREATE(rm_One, 3214)
{
    ds_list_add(of(obj_Objective_Controller)[objective_collect], id);
    am_objective = 1;
}
