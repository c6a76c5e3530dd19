// An animation test object: sets a skeleton animation and picks another at random at each end.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Anim_Test, Create) { skeleton_animation_set("R_ON"); }

EVENT(obj_Anim_Test, Animation_End)
{
    Value n = irandom(2);
    if (n == 0) skeleton_animation_set("R_ON");
    if (n == 1) skeleton_animation_set("G_ON");
    if (n == 2) skeleton_animation_set("B_ON");
}
