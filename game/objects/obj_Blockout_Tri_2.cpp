// A tall triangle of level geometry from its top-left corner, left out of the AI grids.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Tri_2, Create) { player_Damage = 1; }
