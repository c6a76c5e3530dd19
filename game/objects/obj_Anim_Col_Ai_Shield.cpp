// The shield plate of a shielded enemy.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Ai_Shield, Create) { player_Damage = 1; }
