// The hack's progress indicator: when its animation has played through it reports the hack to its pad.
#include "game/kit/Kit.h"

VARIABLES(HACK_SUCCES, parent);

EVENT(obj_Hack_Ui, Create)
{
    parent = noone;
    image_speed = 2;
}

EVENT(obj_Hack_Ui, Animation_End)
{
    of(parent)[HACK_SUCCES] = 1;
    instance_destroy();
}
