// A shield-shaped collision piece that no door uses and no room places.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Shield_Field, Create) { player_Damage = 1; }
