// The large door leaf of retractable doors, wheel arms and the attack arm.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Door_Col_Large, Create) { player_Damage = 1; }
