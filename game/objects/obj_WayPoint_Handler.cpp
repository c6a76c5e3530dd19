// The waypoint drones' helper: makes the global waypoint map and, with the debug display on, draws every
// waypoint drone's path and the level grid.
#include "game/kit/Kit.h"

VARIABLES(debug_is_on, my_path, path_grid, waypoint_map);

EVENT(obj_WayPoint_Handler, Create) { global.waypoint_map = ds_map_create(); }

EVENT(obj_WayPoint_Handler, Draw)
{
    Value debug = global.debug_is_on;
    Value grid = global.path_grid;
    if (!debug) return;
    WITH(obj_Ai_Drone)
    {
        draw_set_colour(16711935);
        draw_path(my_path, x, y, true);
    }
    draw_set_alpha(0.3);
    mp_grid_draw(grid);
    draw_set_alpha(1);
}
