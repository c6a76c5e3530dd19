// An armour plate of the central core.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Core_Armour, Create) { player_Damage = 1; }
