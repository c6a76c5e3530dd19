// A block that nothing collides with in a physics room, and that does no damage.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_No_Block, Create) { player_Damage = 0; }
