// An octagon of level geometry.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Oct, Create) { player_Damage = 1; }
