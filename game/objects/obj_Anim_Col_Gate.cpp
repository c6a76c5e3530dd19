// A check gate's round collider.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Gate, Create) { player_Damage = 1; }
