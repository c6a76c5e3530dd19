// The parent of the enemies the player's ordinary bullets hurt: their damage account.
#include "game/kit/Kit.h"

VARIABLES(my_damage);

EVENT(obj_Ai_Col_Parent, Create) { my_damage = 0; }
