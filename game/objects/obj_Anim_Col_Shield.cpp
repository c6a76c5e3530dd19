// The shield barrier's field.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Shield, Create) { player_Damage = 1; }
