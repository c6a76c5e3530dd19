// A door leaf of the robot and attack arms and the centurion.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Door, Create) { player_Damage = 1; }
