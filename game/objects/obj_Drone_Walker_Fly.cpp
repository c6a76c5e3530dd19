// The walker's flyer: plans a flight onto the ledge, carries the walker's body along it and hands the
// walker back on arrival.
#include "game/kit/Kit.h"

VARIABLES(HIT, MOVE_LEFT, ON_STATE, PATHFIND, PATH_START, WALkING, fly_end_range, fly_speed, my_damage, my_parent, my_path,
          path_grid_large, target_x, target_y);

EVENT(obj_Drone_Walker_Fly, Create)
{
    ON_STATE = 0;
    PATH_START = 0;
    MOVE_LEFT = 0;
    my_parent = 0;
    target_x = 0;
    target_y = 0;
    my_path = 0;
    HIT = 0;
    fly_speed = 2;
    fly_end_range = 5;
    my_damage = 0; // what weapons add to it has no effect
}

EVENT(obj_Drone_Walker_Fly, Step)
{
    if (!ON_STATE) return;
    // A walker destroyed in flight leaves nothing to carry: the flight ends.
    if (!instance_exists(my_parent)) {
        path_end();
        instance_destroy();
        return;
    }
    Value gx = target_x, gy = target_y - sprite_height;
    if (PATH_START) {
        if (mp_grid_path(global.path_grid_large, my_path, x, y, gx, gy, true) > 0.5) {
            path_start(my_path, fly_speed, 0, false);
            PATH_START = 0;
        } else {
            show_debug_message("Failed to create path.");
        }
    }
    of(my_parent)[phy_position_x] = x;
    of(my_parent)[phy_position_y] = y;
    if (point_distance(x, y, gx, gy) < fly_end_range) {
        path_end();
        of(my_parent)[PATHFIND] = 0;
        of(my_parent)[WALkING] = 1;
        show_debug_message("Reached end of path.");
        instance_destroy();
    }
}

EVENT(obj_Drone_Walker_Fly, Draw)
{
    if (!ON_STATE) return;
    Value xs = MOVE_LEFT ? Value(image_xscale) : -image_xscale;
    Value colour = HIT ? Value(255) : Value(image_blend);
    draw_sprite_ext(sprite_index, image_index, x, y, xs, image_yscale, image_angle, colour, image_alpha);
    if (HIT) HIT = 0;
}
