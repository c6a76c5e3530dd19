// The first-generation hostage: cargo that any landing base takes, counted on the base it reaches.
#include "game/kit/Kit.h"

// Keeps a hook point 21 pixels above itself for the chain to find, and turns contact with a base
// into a delivery. The delivery asks for the detach through globals, leaves an obj_Hostage_Open in
// its place and raises the base's count. Destroy takes the hostage off the objective list if it
// was an objective.
VARIABLES(am_objective, hook_point, hostage_count, levelObjective, my_health, nearest_objective_id,
          objective_collect, objective_num, parent_id, picked_up, player_carrying, player_detach, waypoint);

EVENT(obj_Hostage, Create)
{
    event_inherited();
    hook_point = instance_create(x, y - 21, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    // One name with two meanings: on the hostage it holds the sensor's id, on the sensor the
    // height to keep above its cargo.
    of(hook_point)[hook_point] = 21;
    waypoint = instance_nearest(x, y, obj_WayPoint);
    picked_up = 0;
    show_debug_message("Hostage id is: " + string(id) + " its hook id is: " + string(hook_point));
    am_objective = 0;
    my_health = 0;
}

// Moved in both axes: the nearest waypoint again.
EVENT(obj_Hostage, Step)
{
    if (x != xprevious && y != yprevious) waypoint = instance_nearest(x, y, obj_WayPoint);
}

EVENT(obj_Hostage, Destroy)
{
    if (am_objective) {
        Value list = of(obj_Objective_Controller)[objective_collect];
        ds_list_delete(list, ds_list_find_index(list, id));
    }
}

EVENT(obj_Hostage, Collision_obj_Player, 0) {}
EVENT(obj_Hostage, Collision_obj_Rock_Parent, 0) {}
EVENT(obj_Hostage, Collision_obj_Blockout_Parent, 0) {}

// Delivered on any base.
EVENT(obj_Hostage, Collision_obj_Base, 0)
{
    global.player_carrying = 0;
    global.player_detach = 1;
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    instance_create(x, y, obj_Hostage_Open);
    // Destroy runs at this point, but the event goes on to its end, so the counting below still
    // happens.
    instance_destroy();
    // Tested before the count goes up, so obj_FindMore appears only with the base's first hostage.
    if (other.hostage_count == 0) instance_create(other.x, other.y, obj_FindMore);
    other.hostage_count += 1;
    global.objective_num = global.levelObjective;
    global.nearest_objective_id = noone;
    show_debug_message("***** Objective num: " + string(global.objective_num) + " levelObjective: " +
                       string(global.levelObjective));
}
