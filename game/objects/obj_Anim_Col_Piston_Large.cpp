// The rod of the large pistons.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Piston_Large, Create) { player_Damage = 1; }
