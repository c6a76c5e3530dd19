// The top of the magnet chain under the ship: lets the chain down over a hook point, takes back an empty
// chain the ship has flown away from, takes the chain down when told, and ends with the ship.
#include "game/kit/Kit.h"

VARIABLES(detach, endpoint_id, g_player_id, hook_deployed, hook_target, player_carrying, player_detach);

EVENT(obj_HookStart, Create)
{
    detach = 0;
    global.hook_target = 0;
    hook_deployed = noone;
}

EVENT(obj_HookStart, Collision_obj_HookPoint, 0)
{
    if (global.hook_target) return;
    detach = 0;
    hook_deployed = other.id;
    global.hook_target = 1;
    endpoint_id = instance_create(x, y + 5, obj_Chain);
    physics_joint_revolute_create(id, endpoint_id, x, y + 1, -10, 10, 1, 0, 0, 0, 0);
    alarm[0] = 30;
    WITH(obj_Hud_LiveComm) { alarm[4] = 1; }
}

// The watchdog of an empty chain: released once the ship is more than 70 pixels from the hook point.
EVENT(obj_HookStart, Alarm, 0)
{
    if (!instance_exists(hook_deployed)) return;
    Value d = point_distance(x, y, of(hook_deployed)[x], of(hook_deployed)[y]);
    if (global.player_carrying == 0 && d > 70) {
        global.player_detach = 1;
        return;
    }
    alarm[0] = 30;
}

EVENT(obj_HookStart, Step)
{
    if (health <= 0) detach = 1;
    if (detach && global.hook_target) {
        WITH(obj_Hud_LiveComm) { alarm[5] = 1; }
        global.hook_target = 0;
        global.player_carrying = 0;
        if (instance_exists(endpoint_id)) of(endpoint_id)[detach] = 1;
    }
    if (health <= 0) {
        instance_destroy();
        if (instance_exists(global.g_player_id)) WITH(global.g_player_id) { instance_destroy(); }
    }
}
