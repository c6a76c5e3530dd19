// The ape's base plate.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Ape_Base, Create) { player_Damage = 1; }
