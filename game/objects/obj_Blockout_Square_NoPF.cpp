// A large square of level geometry that the AI grids leave out.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Square_NoPF, Create) { player_Damage = 1; }
