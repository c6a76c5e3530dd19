// A small round collider of the centurion.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Circle_Small, Create) { player_Damage = 1; }
