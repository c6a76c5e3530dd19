// The parent of the capital-ship shapes, which enemy rounds also meet.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Cap_Ship, Create) { player_Damage = 1; }
