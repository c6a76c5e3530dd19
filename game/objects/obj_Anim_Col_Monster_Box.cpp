// The attack arm's machine box.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Monster_Box, Create) { player_Damage = 1; }
