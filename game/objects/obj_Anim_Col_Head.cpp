// The hammer machine's head.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Head, Create) { player_Damage = 1; }
