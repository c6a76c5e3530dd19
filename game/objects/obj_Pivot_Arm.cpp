// The pivot puzzle's arm: the ship passes through it and meets only the cradles at its ends.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Pivot_Arm, Create) { player_Damage = 0; }
