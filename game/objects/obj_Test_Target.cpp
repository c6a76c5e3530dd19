// The steering rig's moving goal: it paths to one point of its list after another and moves on its path
// only while its test mover is close behind.
#include "game/kit/Kit.h"

VARIABLES(HAVE_PATH, current_speed, dist, drone_path, move_dist, parent, path_target, targ_ptr, target_list);
SCRIPTS(ai_make_path_xy, ai_start_path);

EVENT(obj_Test_Target, Create)
{
    drone_path = noone;
    current_speed = 3;
    move_dist = 70;
    parent = instance_nearest(x, y, obj_Test_Mover_2);
    HAVE_PATH = 0;
    target_list[0] = 0;
    targ_ptr = 0;
}

EVENT(obj_Test_Target, Step)
{
    // Without its mover the target has no one to wait for.
    if (!instance_exists(parent)) return;
    dist = point_distance(x, y, of(parent)[x], of(parent)[y]);
    path_speed = dist > move_dist ? Value(0) : current_speed;
}

EVENT(obj_Test_Target, User, 0)
{
    path_target = target_list[targ_ptr];
    // An entry that names no point plans nothing.
    HAVE_PATH = instance_exists(path_target) ? ai_make_path_xy(of(path_target)[x], of(path_target)[y]) : Value(0);
    if (HAVE_PATH) ai_start_path();
    targ_ptr += 1;
    if (targ_ptr > 7) targ_ptr = 0;
}

EVENT(obj_Test_Target, End_Of_Path) { HAVE_PATH = 0; }
