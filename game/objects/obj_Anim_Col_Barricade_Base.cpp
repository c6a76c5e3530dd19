// The base of a barricade part.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Barricade_Base, Create) { player_Damage = 1; }
