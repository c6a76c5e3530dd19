// A bouncy block that does no damage.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_NoDamage_Blockout, Create) { player_Damage = 0; }
