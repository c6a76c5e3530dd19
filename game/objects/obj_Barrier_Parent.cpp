// The barrier family: solid level pieces that the player's shots stop at; its members have Creates of
// their own.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Barrier_Parent, Create) { player_Damage = 0; }
