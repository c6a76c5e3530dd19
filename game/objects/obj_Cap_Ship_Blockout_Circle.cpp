// A capital-ship circle.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Cap_Ship_Blockout_Circle, Create) { player_Damage = 1; }
