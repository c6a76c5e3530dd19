// A capital-ship square.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Cap_Ship_Square, Create) { player_Damage = 1; }
