// The hammer machine's arm.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Arm, Create) { player_Damage = 1; }
