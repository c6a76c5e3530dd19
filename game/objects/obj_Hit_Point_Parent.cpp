// The hit points, damage receivers of enemies and turrets: what weapons add to my_damage goes to the
// owner's child_damage once a step, while the owner lives.
#include "game/kit/Kit.h"

VARIABLES(child_damage, my_damage, parent);

EVENT(obj_Hit_Point_Parent, Create)
{
    my_damage = 0;
    parent = 0;
}

// Damage taken while the owner is gone stays here.
EVENT(obj_Hit_Point_Parent, Step)
{
    if (instance_exists(parent) && my_damage > 0) {
        of(parent)[child_damage] = of(parent)[child_damage] + my_damage;
        my_damage = 0;
    }
}
