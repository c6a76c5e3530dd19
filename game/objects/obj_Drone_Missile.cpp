// The guided drone missile: drops a waypoint where the player's ship is and flies a grid path to it; it
// goes off as a bomb of the family, and where the player's shots have taken its health.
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
