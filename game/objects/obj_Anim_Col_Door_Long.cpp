// A barrier's long door leaf.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Door_Long, Create) { player_Damage = 1; }
