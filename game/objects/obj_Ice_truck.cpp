// The ice truck: drives between the nearest ice drill and the nearest ice crusher, loading at one and
// unloading at the other, and flashes the ship's shield when the ship touches it.
#include "game/kit/Kit.h"

VARIABLES(HAVE_ICE, MOVE_LEFT, MOVING, drop_off_point, drop_range, my_damage, my_path, path_grid, path_grid_large,
          pick_up_point, shield_count, truck_speed, xlast, ylast);

FILE_LOCAL_BEGIN

// The truck's one route: made once and planned into again, so that planning in every standing step
// leaves no path behind.
void OwnPath()
{
    if (my_path == 0) my_path = path_add();
}

// Sets out for the target on the large grid, absolute; under way once a route is started.
bool SetOutFor(const Value& target)
{
    OwnPath();
    if (!(mp_grid_path(global.path_grid_large, my_path, x, y, of(target)[x], of(target)[y], true) > 0.5)) return false;
    path_start(my_path, truck_speed, 0, true);
    MOVING = 1;
    return true;
}

FILE_LOCAL_END;

EVENT(obj_Ice_truck, Create)
{
    pick_up_point = instance_nearest(x, y, obj_Ice_Drill);
    drop_off_point = instance_nearest(x, y, obj_Ice_Crusher);
    drop_range = 10;
    my_path = 0;
    truck_speed = 1;
    HAVE_ICE = 0;
    MOVE_LEFT = 0;
    MOVING = 0;
    xlast = x;
    ylast = y;
    my_damage = 0; // bombs add to it on every enemy they touch; the truck takes no damage from it
}

EVENT(obj_Ice_truck, Alarm, 0)
{
    OwnPath();
    if (mp_grid_path(global.path_grid, my_path, x, y, of(pick_up_point)[x], of(pick_up_point)[y], true) > 0.5)
        path_start(my_path, truck_speed, 0, false);
}

EVENT(obj_Ice_truck, Step)
{
    MOVE_LEFT = x < xprevious ? 1 : 0;
    if (x == xlast && y == ylast) {
        show_debug_message("Ice truck not moving.");
        MOVING = 0;
    }
    xlast = x;
    ylast = y;
    if (MOVING && HAVE_ICE && point_distance(of(drop_off_point)[x], of(drop_off_point)[y], x, y) < drop_range) {
        show_debug_message("******************Dropping ice.");
        HAVE_ICE = 0;
        path_end();
    }
    if (MOVING && !HAVE_ICE && point_distance(of(pick_up_point)[x], of(pick_up_point)[y], x, y) < drop_range) {
        show_debug_message("******************Picking up ice.");
        HAVE_ICE = 1;
        path_end();
    }
    if (!MOVING && !HAVE_ICE) SetOutFor(pick_up_point);
    if (!MOVING && HAVE_ICE && !SetOutFor(drop_off_point)) show_debug_message("Can't find path.");
}

EVENT(obj_Ice_truck, Collision, obj_Player) { other.shield_count = 10; }

EVENT(obj_Ice_truck, Draw)
{
    image_index = HAVE_ICE ? 1 : 0;
    image_xscale = MOVE_LEFT ? -1 : 1;
    draw_self();
}
