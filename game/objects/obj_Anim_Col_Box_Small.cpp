// A small box collider of a machine.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Box_Small, Create) { player_Damage = 1; }
