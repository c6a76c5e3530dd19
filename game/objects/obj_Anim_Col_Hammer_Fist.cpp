// A hammer fist's collider.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Hammer_Fist, Create) { player_Damage = 1; }
