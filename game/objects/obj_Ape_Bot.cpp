// The ape bot: when its dying animation ends it leaves a power unit that is a mission objective.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, psu, psu_x, psu_y);

EVENT(obj_Ape_Bot, Animation_End)
{
    if (skeleton_animation_get() != "die") return;
    psu = instance_create(psu_x, psu_y, obj_Power_Unit);
    of(psu)[AM_OBJ] = 1;
}
