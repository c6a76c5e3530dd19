// The top of a hammer arm.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Arm_Top, Create) { player_Damage = 1; }
