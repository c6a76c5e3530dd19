// The drill machine's collider.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Rect_Offset, Create) { player_Damage = 1; }
