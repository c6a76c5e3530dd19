// A drip forming under an acid stalactite: at the end of its animation it lets a drop fall.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Acid_Drip, Animation_End)
{
    instance_create(x, y, obj_Acid_Drop);
    instance_destroy();
}
