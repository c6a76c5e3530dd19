// The marine carriers' spawn point: a carrier at room start, and one on each signal while it has any left.
#include "game/kit/Kit.h"

VARIABLES(FIRST_SPAWN, carried, parent, primary_objective);

FILE_LOCAL_BEGIN
void Release()
{
    if (!(carried > 0)) return;
    Value apc = instance_create(x, y, obj_Marine_APC);
    of(apc)[parent] = id;
    // A carrier made here waits to be ferried: it shows its hook point, as a start marker's carrier does.
    of(apc)[alarm][2] = 1;
    global.primary_objective = apc;
}
FILE_LOCAL_END;

EVENT(obj_APC_Spawn, Create)
{
    carried = 1;
    FIRST_SPAWN = 1;
}

EVENT(obj_APC_Spawn, Room_Start)
{
    if (FIRST_SPAWN == 1) alarm[10] = 1;
}

EVENT(obj_APC_Spawn, Alarm, 10) { Release(); }
EVENT(obj_APC_Spawn, Alarm, 9) { Release(); }
