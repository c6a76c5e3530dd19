// A circle of level geometry.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Circle, Create) { player_Damage = 1; }
