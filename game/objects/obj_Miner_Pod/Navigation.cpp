// The miner pod's way to its formation slot: the slot request, choose target, travel and hold, the path
// search with its two failures and the tunnel escape, the look-ahead, the hover, facing and position
// history.
#include "game/objects/obj_Miner_Pod/MinerPod.h"

#include "game/kit/Kit.h"

// Brings a pod to its place around defend_point and keeps it there. StateSwitch copies the target
// in state 0, watches the trip in state 1 and holds in state 2, going back to 0 when the point
// moves or the pod drifts off. Alarm 0 does the path search, with PATH_SET barring a second search
// while a path is being followed. Near the slot, Hover replaces the path with small direct moves.
// Facing and the look-ahead both work from the position history.
VARIABLES(FLIP_CHECK, GUN_ON, HAS_DEFEND_POINT, IS_ALIVE, PATH_SET, STATE, STUCK, buf2_x, buf2_y, buf_x, buf_y,
          circ_x, circ_y, col_check_dist, col_check_rate, col_check_size, cur_move_x, cur_move_y, defend_point,
          defend_radius, drone_path, drone_speed, form_pos, formation_position, hit_point, last_x, last_y, light,
          move_pos, parent, parsys_above, part_Shrapnel_Ship, path_grid, pemitt_above, position, s_emit, spawn_List,
          target_radius, target_sub_x, target_sub_y, target_x, target_y, tunnel_list, tunnel_target_list, waiting_ai);

FILE_LOCAL_BEGIN

void Arrive()
{
    path_end();
    // Must be cleared here, because alarm 0 refuses to search while it is set and the pod could
    // not set off again.
    PATH_SET = 0;
    STATE = 2;
    // The look-ahead re-arms itself every time it runs, so it has to be cancelled explicitly.
    alarm[4] = -1;
}

// A fresh path towards the target; true when one was found.
bool Search()
{
    // Each path_add makes a new path that lasts until deleted, so the old one goes first. After a
    // failure drone_path still names an existing path, though an empty one.
    if (path_exists(drone_path)) path_delete(drone_path);
    drone_path = path_add();
    return mp_grid_path(global.path_grid, drone_path, x, y, target_x, target_y, true) > 0.5;
}

FILE_LOCAL_END;

namespace miner_pod {

void StateSwitch()
{
    FILE_NAMES(STATE);
    FILE_HELPERS;
    switch (static_cast<int>(STATE.Real())) {
    case 0:
        target_x = of(defend_point)[x];
        target_y = of(defend_point)[y];
        target_sub_x = of(defend_point)[form_pos][formation_position][0];
        target_sub_y = of(defend_point)[form_pos][formation_position][1];
        target_radius = of(defend_point)[defend_radius];
        // A copy of the point's position value, compared in the later states to notice that the
        // point has moved.
        move_pos = of(defend_point)[position];
        alarm[0] = 1;
        STATE = 1;
        break;
    case 1:
        if (point_distance(x, y, target_x, target_y) < target_radius) Arrive();
        // Ends the trip even though the pod has not arrived. State 2 sees the same difference on
        // the next call and goes to 0, which copies the new target: 1, 2, 0, 1.
        if (move_pos != of(defend_point)[position]) Arrive();
        break;
    case 2:
        if (move_pos != of(defend_point)[position]) STATE = 0;
        // The extra 22 keeps a pod at the edge from switching back and forth: with a radius of 100
        // it arrives below 100 and leaves only beyond 122.
        if (point_distance(x, y, target_x, target_y) > target_radius + 22) STATE = 0;
        break;
    default:
        break;
    }
}

void Hover()
{
    FILE_NAMES(drone_speed);
    target_sub_x = of(defend_point)[form_pos][formation_position][0];
    target_sub_y = of(defend_point)[form_pos][formation_position][1];
    // Stops once the slot is within a single step's move, which would otherwise carry the pod past
    // it.
    if (distance_to_point(target_sub_x, target_sub_y) > drone_speed) {
        Value dx = target_sub_x - x, dy = target_sub_y - y;
        Value len = sqrt(dx * dx + dy * dy);
        Value vx = dx / len * drone_speed, vy = dy / len * drone_speed;
        // Averaging with the last move smooths starts and turns: from rest towards a speed of 4,
        // the moves are 2, 3, 3.5 and so on.
        cur_move_x = (cur_move_x + vx) * 0.5;
        cur_move_y = (cur_move_y + vy) * 0.5;
        phy_position_x += cur_move_x;
        phy_position_y += cur_move_y;
    }
}

void Facing()
{
    FILE_NAMES(IS_ALIVE, buf_x, last_x);
    if (IS_ALIVE && FLIP_CHECK) {
        // A pod that has not moved sideways gets 1, the same as one moving right.
        image_xscale = x < last_x ? -1 : 1;
        last_x = buf_x;
        buf_x = x;
    }
}

void History()
{
    FILE_NAMES(buf_x, buf_y, last_x, last_y);
    // Shifts oldest first, or one value would fill every place. After calls with y at 10, 12 and
    // 14, last_y is 10, buf2_y 12 and buf_y 14.
    last_x = buf2_x;
    buf2_x = buf_x;
    buf_x = x;
    last_y = buf2_y;
    buf2_y = buf_y;
    buf_y = y;
}

} // namespace miner_pod

EVENT(obj_Miner_Pod, Alarm, 3)
{
    if (!instance_exists(defend_point)) return;
    // waiting_ai has room for a single pod: a stored id means another request is pending, so this
    // one tries again in 3 steps. If the point is gone, the request ends.
    if (of(defend_point)[waiting_ai] > 0.5) {
        alarm[3] = 3;
        return;
    }
    WITH(defend_point)
    {
        alarm[10] = 1;
        alarm[11] = 2;
    }
    of(defend_point)[waiting_ai] = id;
}

EVENT(obj_Miner_Pod, Alarm, 0)
{
    if (PATH_SET > 0.5) return;
    if (Search()) {
        path_set_kind(drone_path, 1);
        path_set_precision(drone_path, 2);
        path_start(drone_path, drone_speed, 0, false);
        PATH_SET = 1;
        alarm[4] = 1;
    } else {
        show_debug_message("Path finding failed");
        // The first failure sets STUCK and clears the grid cells under the pod's own box, in case
        // they were what blocked the search. A failure with STUCK already set goes to User 3
        // instead.
        if (STUCK > 0.5) {
            event_user(3);
            STUCK = 0;
        } else {
            STUCK = 1;
            mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
            alarm[0] = 3;
        }
    }
    if (path_get_length(drone_path) <= 1) alarm[0] = 62;
}

EVENT(obj_Miner_Pod, Alarm, 4)
{
    if (STATE == 1 && x != last_x) {
        // The heading is taken from last_x and last_y to the present place, and the circle tested
        // lies col_check_dist along it.
        Value a = point_direction(last_x, last_y, x, y);
        circ_x = x + lengthdir_x(col_check_dist, a);
        circ_y = y + lengthdir_y(col_check_dist, a);
        if (collision_circle(circ_x, circ_y, col_check_size, obj_Blockout_Col_Parent, false, true) != noone) alarm[0] = 1;
    }
    alarm[4] = col_check_rate;
}

EVENT(obj_Miner_Pod, User, 3)
{
    show_debug_message("Path finding SUPER-failed");
    // A pod whose centre is inside terrain has no way out, so it is put out of action here and the
    // tunnel search is skipped.
    if (collision_point(x, y, obj_Blockout_Parent, true, true) != noone) {
        audio_play_sound_on(s_emit, 93, false, 100);
        show_debug_message("Drone Turret dead");
        GUN_ON = 0;
        IS_ALIVE = 0;
        WITH(hit_point) { instance_destroy(); }
        // Inside the WITH block id means the parent's, so the pod's own is saved beforehand to
        // find its entry in the list.
        Value me = id;
        WITH(parent) { ds_list_delete(spawn_List, ds_list_find_index(spawn_List, me)); }
        light = instance_create(x, y, obj_Explo_Med_1_Light);
        of(light)[image_xscale] = 2;
        of(light)[image_yscale] = 2;
        part_emitter_region(global.parsys_above, pemitt_above, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_above, pemitt_above, global.part_Shrapnel_Ship, 5);
        return;
    }
    ds_priority_clear(tunnel_target_list);
    // Ranks the tunnels that have no defend point by straight-line distance. One that cannot be
    // reached gets 100000 and so comes last: with reachable ones at 300 and 500 and an unreachable
    // one at 50, the one at 300 is taken.
    for (Value i = 0; i < ds_list_size(tunnel_list); i += 1) {
        Value t = ds_list_find_value(tunnel_list, i);
        if (of(t)[HAS_DEFEND_POINT] > 0.5) continue;
        target_x = of(t)[x];
        target_y = of(t)[y];
        // Each trial search replaces drone_path and needs target_x and target_y set to the tunnel,
        // so both are set again from the winner after the loop.
        if (Search())
            ds_priority_add(tunnel_target_list, t, point_distance(x, y, target_x, target_y));
        else
            ds_priority_add(tunnel_target_list, t, 100000);
    }
    // With no tunnel to take, the queue's empty answer (0) names no tunnel: the target stays as it was.
    if (!ds_priority_empty(tunnel_target_list)) {
        Value t = ds_priority_delete_min(tunnel_target_list);
        target_x = of(t)[x];
        target_y = of(t)[y];
    }
    STATE = 0;
    alarm[0] = 1;
}
