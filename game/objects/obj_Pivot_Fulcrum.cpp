// The pivot puzzle's fulcrum: builds the see-saw (arm, landing cradle, power cradle) on itself.
#include "game/kit/Kit.h"

VARIABLES(HAS_POWER, arm, land, parent, player_Damage, power_cradle);

EVENT(obj_Pivot_Fulcrum, Create)
{
    arm = instance_create(x, y, obj_Pivot_Arm);
    physics_joint_revolute_create(id, arm, x, y, 0, 360, 0, 0, 0, 0, 0);
    land = instance_create(x + 73, y, obj_Pivot_Land_Cradle);
    physics_joint_revolute_create(arm, land, x + 73, y, -20, 20, 1, 0, 0, 0, 0);
    power_cradle = instance_create(x - 73, y, obj_Pivot_Power);
    physics_joint_revolute_create(arm, power_cradle, x - 73, y, -20, 20, 1, 0, 0, 0, 0);
    of(power_cradle)[parent] = id;
    HAS_POWER = 0;
    player_Damage = 0;
}
