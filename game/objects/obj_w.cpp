// A walking test skeleton: its "walk" animation in skin "1".
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_w, Create)
{
    skeleton_animation_set("walk");
    skeleton_skin_set("1");
}
