// A leg of the spider walker, which costs the scraping ship 6.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Leg_Col, Create) { player_Damage = 6; }
