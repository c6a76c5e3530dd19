// A point on a capital ship's hull that the enemy aims at: hands the damage it takes to its ship's control.
#include "game/kit/Kit.h"

VARIABLES(attack_x, attack_y, control_point, my_damage);

EVENT(obj_Cap_Ship_Hit_Point, Create)
{
    control_point = -4;
    my_damage = 0;
    attack_x = 0;
    attack_y = 0;
}

EVENT(obj_Cap_Ship_Hit_Point, Step)
{
    if (my_damage > 0) {
        // A hit point wired to no ship drops what it takes.
        if (instance_exists(control_point)) of(control_point)[my_damage] += my_damage;
        my_damage = 0;
    }
}
