// A tall triangle of level geometry, left out of the AI grids.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Tri, Create) { player_Damage = 1; }
