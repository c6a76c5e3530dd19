// The root of the level geometry and markers: a static block whose scraping costs the ship 1.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Parent, Create) { player_Damage = 1; }
