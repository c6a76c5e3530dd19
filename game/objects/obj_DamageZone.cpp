// A sensor zone carrying a contact damage of 10.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_DamageZone, Create) { player_Damage = 10; }
