// rm_Test_Short, a small test room: its room code only, which starts it as a one-stage mission on the Moon's
// particles (no placed instance has code).
#include "game/kit/Kit.h"

VARIABLES(last_room, objective_controller, stage_num, victory_Check);
SCRIPTS(set_Moon_Particles, setup_Level);

ROOM_CREATE(rm_Test_Short)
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
