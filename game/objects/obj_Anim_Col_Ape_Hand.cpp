// The ape's hand, which costs the scraping ship 2.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Ape_Hand, Create) { player_Damage = 2; }
