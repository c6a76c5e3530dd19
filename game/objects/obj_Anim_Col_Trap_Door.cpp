// The trap door's leaf.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Trap_Door, Create) { player_Damage = 1; }
