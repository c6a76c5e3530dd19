// The power dispenser: the uranium dispenser handing out power units, which its pad check always looks for.
#include "game/kit/Kit.h"
#include "game/objects/Dispenser.h"

VARIABLES(s_off_x, s_off_y, spawn_object);

EVENT(obj_Power_dispenser, Create)
{
    event_inherited();
    spawn_object = obj_Power_Unit;
    s_off_x = 49;
    s_off_y = 60;
    skeleton_skin_set("1");
}

EVENT(obj_Power_dispenser, Begin_Step) { dispenser::BeginStep(false, obj_Power_Unit); }
