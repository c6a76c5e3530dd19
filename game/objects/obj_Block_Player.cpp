// A block that stops the ship and the rounds without damage.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Block_Player, Create) { player_Damage = 0; }
