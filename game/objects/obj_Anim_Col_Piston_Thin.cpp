// The rod of the tall thin piston.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Piston_Thin, Create) { player_Damage = 1; }
