// The parent of the machine-part colliders, solid pieces that their machines move: scraping one costs the ship 1.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Anim_Col_Parent, Create) { player_Damage = 1; }
