// A capital-ship diamond.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Cap_Ship_Diamond, Create) { player_Damage = 1; }
