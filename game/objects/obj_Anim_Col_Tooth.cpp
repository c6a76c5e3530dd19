// A grinder tooth, which costs the scraping ship 2.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Tooth, Create) { player_Damage = 2; }
