// The centurion's shield box.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Cent_Shield, Create) { player_Damage = 1; }
