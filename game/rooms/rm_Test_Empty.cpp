// rm_Test_Empty, a small test room: the room code that starts it as a one-stage mission on the Moon's particles,
// and the placed instances' creation codes (a mine spawner held back to guard its defend point, and that
// point's patrol).
#include "game/kit/Kit.h"

VARIABLES(START_ON, defend_point, last_room, move_points, objective_controller, stage_num, victory_Check);
SCRIPTS(set_Moon_Particles, setup_Level);

ROOM_CREATE(rm_Test_Empty)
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

INSTANCE_CREATE(rm_Test_Empty, 4178) // 108329
{
    defend_point = 108330;
    START_ON = 0;
}

INSTANCE_CREATE(rm_Test_Empty, 4179) // 108330
{
    ds_list_add(move_points, 108331);
    ds_list_add(move_points, 108333);
    ds_list_add(move_points, 108332);
}
