// A turret shield's hit point: besides the weapons' damage, every collision event with the player ship
// counts 1.
#include "game/kit/Kit.h"

VARIABLES(my_damage);

EVENT(obj_Turret_Shield_Hit_Point_2, Collision, obj_Player) { my_damage = my_damage + 1; }
