// A side of the landing cradle, which does no damage.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Cradle_Side, Create) { player_Damage = 0; }
