// The lever: cargo the hook can pull over, carrying a trigger point at its top end.
#include "game/kit/Kit.h"

VARIABLES(hook_point, my_health, parent_id, player_Damage, trigger_point);

EVENT(obj_Lever_Switch, Create)
{
    event_inherited();
    hook_point = instance_create(x, y, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    of(hook_point)[kit::vars::KIT_FILE::hook_point] = 21;
    player_Damage = 0;
    trigger_point = instance_create(x, y, obj_Trigger_Ai);
    physics_joint_revolute_create(id, trigger_point, x, y, 90, -90, 0, 0, 0, 1, 0);
    my_health = 100;
}
