// The path tracer: a spinning marker that runs from the player's ship to the objective along a path planned
// on the trace grid, trailing particles, and jumps back to the ship for the next run when it arrives.
#include "game/kit/Kit.h"

VARIABLES(PART_ON, drone_path, drone_speed, g_player_id, nearest_objective_id, parsys_below, part_Tracer,
          pemitt_trace, player_pos_x, player_pos_y, trace_grid);

FILE_LOCAL_BEGIN

// Back to the ship, hidden, trying again in a second.
void Wait()
{
    alarm[0] = room_speed;
    x = global.player_pos_x;
    y = global.player_pos_y;
    visible = false;
    PART_ON = false;
}

FILE_LOCAL_END;

EVENT(obj_Path_Tracer, Create)
{
    drone_path = -4;
    drone_speed = 18;
    PART_ON = false;
    pemitt_trace = part_emitter_create(global.parsys_below);
    alarm[0] = 1;
    visible = false;
    image_alpha = 0.65;
}

EVENT(obj_Path_Tracer, Alarm, 0)
{
    Value target = global.nearest_objective_id;
    if (!instance_exists(target)) {
        alarm[0] = room_speed;
        return;
    }
    Value tx = of(target)[x];
    Value ty = of(target)[y];
    if (point_distance(global.player_pos_x, global.player_pos_y, tx, ty) <= 75) return;
    if (path_exists(drone_path)) path_delete(drone_path);
    drone_path = path_add();
    if (mp_grid_path(global.trace_grid, drone_path, x, y, tx, ty, true)) {
        path_set_kind(drone_path, 1);
        path_set_precision(drone_path, 2);
        path_start(drone_path, drone_speed, 0, false);
        visible = true;
        PART_ON = true;
    } else {
        Wait();
    }
    if (path_get_length(drone_path) <= 1) Wait();
}

// The leash: more than 400 pixels from the ship, the tracer hides and plans again from where it stands.
EVENT(obj_Path_Tracer, Begin_Step)
{
    if (distance_to_object(global.g_player_id) > 400) {
        alarm[0] = 1;
        visible = false;
        PART_ON = false;
    }
}

EVENT(obj_Path_Tracer, Step)
{
    if (PART_ON) {
        part_emitter_region(global.parsys_below, pemitt_trace, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt_trace, global.part_Tracer, 1);
    }
    image_angle += 10;
}

EVENT(obj_Path_Tracer, End_Of_Path)
{
    alarm[0] = 1;
    x = global.player_pos_x;
    y = global.player_pos_y;
    PART_ON = false;
    visible = false;
}
