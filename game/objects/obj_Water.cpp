// A water sensor that floating logs and ice meet.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Water, Create) { player_Damage = 0; }
