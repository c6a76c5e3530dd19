// The power cell on the wheel switch's hub: decoration that plays its "on" animation.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Power_Cell, Create) { skeleton_animation_set("on"); }
