// The gun pickup box: the ship flying into it counts a gun box in the profile and opens it.
#include "game/objects/WeaponBox.h"

#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Gun, Create) { player_Damage = 0; }
EVENT(obj_Gun, Collision, obj_Player) { weapon_box::PickUp(false, "Player gun #:", obj_Gun_Open); }
