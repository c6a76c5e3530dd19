// A round collider of the asteroid lasers.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_28, Create) { player_Damage = 1; }
