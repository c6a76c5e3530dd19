// A small six-frame flash that removes itself when its animation ends.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Bullet_Bang, Animation_End) { action_kill_object(); }
