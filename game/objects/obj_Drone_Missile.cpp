// The guided drone missile: drops a waypoint where the player's ship is and flies a grid path to it; it
// goes off as a bomb of the family, and where the player's shots have taken its health. Its waypoint and
// path are its own: they go with it, and its path with its room.
#include "game/objects/NoNumber.h"

#include "game/kit/Kit.h"

VARIABLES(drone_speed, g_player_id, my_health, my_path, path_grid, player_pos_x, player_pos_y, target_wp);

// The player's shots take from my_health, which the missile starts with here: one shot downs it.
EVENT(obj_Drone_Missile, Create)
{
    drone_speed = 2.5;
    my_health = 1;
    my_path = path_add();
    // No ship position yet (no ship ever made): nothing to fly to.
    if (shot::HoldsNoValue(global.player_pos_x) || shot::HoldsNoValue(global.player_pos_y)) return;
    target_wp = instance_create(global.player_pos_x, global.player_pos_y, obj_WayPoint);
    if (mp_grid_path(global.path_grid, my_path, x, y, of(target_wp)[x], of(target_wp)[y], true))
        path_start(my_path, drone_speed, 0, false);
}

// Shot down (the player's shots take from my_health as they strike it): it goes off where it is.
EVENT(obj_Drone_Missile, Step)
{
    if (my_health > 0) return;
    instance_create(x, y, obj_BombExplo);
    instance_destroy();
}

// The waypoint would stay in the level for the drones to find, and the path for the rest of the run.
EVENT(obj_Drone_Missile, Destroy)
{
    if (!shot::HoldsNoValue(target_wp) && instance_exists(target_wp)) WITH(target_wp) { instance_destroy(); }
    if (path_exists(my_path)) path_delete(my_path);
}

// A room change removes the missile without its Destroy (its waypoint goes with the room).
EVENT(obj_Drone_Missile, Room_End)
{
    if (path_exists(my_path)) path_delete(my_path);
}
