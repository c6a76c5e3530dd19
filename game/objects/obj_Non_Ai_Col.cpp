// The parent of the collision objects that are no AI colliders (the gates): no damage.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Non_Ai_Col, Create) { player_Damage = 0; }
