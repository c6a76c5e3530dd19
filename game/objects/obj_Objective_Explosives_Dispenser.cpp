// The explosives dispenser: the uranium dispenser handing out explosives.
#include "game/kit/Kit.h"
#include "game/objects/Dispenser.h"

VARIABLES(s_off_x, s_off_y, spawn_object);

EVENT(obj_Objective_Explosives_Dispenser, Create)
{
    event_inherited();
    spawn_object = obj_Explosives;
    s_off_x = 49;
    s_off_y = 60;
    skeleton_skin_set("2");
}

EVENT(obj_Objective_Explosives_Dispenser, Begin_Step) { dispenser::BeginStep(false, spawn_object); }
