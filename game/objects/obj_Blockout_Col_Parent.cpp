// The parent of the ordinary collision shapes of the level: a block whose scraping costs the ship 1.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Col_Parent, Create) { player_Damage = 1; }
