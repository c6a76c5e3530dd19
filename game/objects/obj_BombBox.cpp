// The bomb pickup box: the ship flying into it counts a bomb box in the profile and opens it.
#include "game/objects/WeaponBox.h"

#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_BombBox, Create) { player_Damage = 0; }
EVENT(obj_BombBox, Collision, obj_Player) { weapon_box::PickUp(true, "Player bomb #:", obj_BombBox_Open); }
