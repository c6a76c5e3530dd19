// The boarding pod: launched by the trigger network, it calls the launch on the radio, flies to its dock
// start point, opens on the way to its dock point and boards there; shot down it explodes where it is.
#include "game/objects/TriggerSignals.h"

#include "game/kit/Kit.h"

// Runs the pod as a small state machine. STATE is 0 in flight, 1 on the dock run, 2 for boarding
// and 3 once its health is gone; DOCKING tells the first path end from the second. Alarm 9 picks
// the first goal, alarm 0 plans a path to it, and End_Of_Path picks the second goal and plans
// again. The movement and damage events only set STATE; Animation_End reads it when an animation
// finishes and chooses the next one, so a change waits for the running animation.
VARIABLES(AM_OBJ, AM_ON, DOCKING, DRAW_HEALTH, PAUSED, PAUSE_SET, STATE, bone_map, dock_start_point, dock_target,
          drone_path, drone_speed, hbar_height, hbar_inc, hbar_width, head_data, health_max, hit, hit_count,
          hit_time, my_damage, my_health, nearest_objective_id, oh_offest_x, oh_offest_y, oh_type, parsys_deep,
          part_Thrust_Player, path_grid, pause_x, pause_y, pemitt_thrust, target, target_x, target_y, text_data,
          thrust_f_x, thrust_f_y, thrust_r_x, thrust_r_y);
SCRIPTS(arw_add, draw_shadow, obj_add, obj_del);

FILE_LOCAL_BEGIN
void Flame(const Value& bx, const Value& by)
{
    // The region is moved before each burst, so one emitter serves both boosters. The 8 particles
    // start within 2 pixels of the given point.
    part_emitter_region(global.parsys_deep, pemitt_thrust, bx - 2, bx + 2, by - 2, by + 2, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_deep, pemitt_thrust, global.part_Thrust_Player, 8);
}
FILE_LOCAL_END;

EVENT(obj_Boarding_Pod, Create)
{
    health_max = 12;
    my_health = health_max;
    my_damage = 0;
    hit = 0;
    hit_count = 0;
    hit_time = 6;
    hbar_width = 22;
    hbar_height = 4;
    // Pixels of bar for each health point: 22 / 12, about 1.83, so the full 12 health fills the 22
    // pixels.
    hbar_inc = hbar_width / health_max;
    DRAW_HEALTH = 1;
    AM_ON = 0;
    AM_OBJ = 0;
    target = ds_queue_create();
    STATE = 0;
    thrust_r_x = 0;
    thrust_r_y = 0;
    thrust_f_x = 0;
    thrust_f_y = 0;
    dock_start_point = noone;
    dock_target = noone;
    target_x = 0;
    target_y = 0;
    drone_speed = 4;
    DOCKING = 0;
    bone_map = ds_map_create();
    skeleton_animation_set("idle");
    drone_path = noone;
    PAUSE_SET = 0;
    pause_x = 0;
    pause_y = 0;
    pemitt_thrust = part_emitter_create(global.parsys_deep);
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
}

// The path and the map go with the pod as well as its emitter and queue.
EVENT(obj_Boarding_Pod, Destroy)
{
    // The signal goes out while the target queue still exists; the queue is freed last. A pod that
    // was never launched still has noone as its path, which path_exists turns away.
    part_emitter_destroy(global.parsys_deep, pemitt_thrust);
    trigger_signals::SignalTargets(9);
    if (AM_OBJ) obj_del(id);
    if (path_exists(drone_path)) path_delete(drone_path);
    ds_map_destroy(bone_map);
    ds_queue_destroy(target);
}

EVENT(obj_Boarding_Pod, Room_Start)
{
    if (AM_OBJ) obj_add(id);
    // A start point that is already set is kept. The dock point is the one nearest to the start
    // point, not to the pod.
    if (dock_start_point == noone) dock_start_point = instance_nearest(x, y, obj_Dock_Point_Start);
    // A room without a dock start point leaves the pod without a dock point, where the search would end the
    // game on the missing position.
    if (instance_exists(dock_start_point))
        dock_target = instance_nearest(of(dock_start_point)[x], of(dock_start_point)[y], obj_Dock_Point);
}

EVENT(obj_Boarding_Pod, Alarm, 9)
{
    if (AM_OBJ) {
        arw_add(id);
        global.nearest_objective_id = id;
    }
    // AM_ON lets End_Step draw the flames. Alarm 0 then plans the path to the goal set here.
    AM_ON = 1;
    target_x = of(dock_start_point)[x];
    target_y = of(dock_start_point)[y];
    alarm[0] = 1;
    WITH(obj_Hud_LiveComm)
    {
        ds_queue_enqueue(text_data, "Launch detected");
        ds_queue_enqueue(head_data, "Zuvaz");
        // Inside WITH this is the alarm of obj_Hud_LiveComm, not the pod's own alarm 0 set above.
        alarm[0] = 1;
    }
}

EVENT(obj_Boarding_Pod, Alarm, 0)
{
    // Each run replaces the path, so the old one is deleted first and the two legs or repeated
    // tries don't pile up paths.
    if (path_exists(drone_path)) path_delete(drone_path);
    drone_path = path_add();
    if (mp_grid_path(global.path_grid, drone_path, x, y, target_x, target_y, true)) {
        path_set_kind(drone_path, 1);
        path_set_precision(drone_path, 2);
        path_start(drone_path, drone_speed, 0, false);
    } else {
        show_debug_message("Path finding failed");
    }
    // A failed search leaves the new path empty, with length 0, so it also ends here and is tried
    // again after 20 steps.
    if (path_get_length(drone_path) <= 1) {
        show_debug_message("New path too short - trying again");
        alarm[0] = 20;
    }
}

EVENT(obj_Boarding_Pod, End_Of_Path)
{
    if (DOCKING == 0) {
        alarm[0] = 1;
        target_x = of(dock_target)[x];
        target_y = of(dock_target)[y];
        STATE = 1;
        DOCKING = 1;
    } else if (DOCKING == 1) {
        STATE = 2;
    }
}

EVENT(obj_Boarding_Pod, End_Step)
{
    // Damage gathers in my_damage during the step and is zeroed once taken, so a hit counts once.
    if (my_damage > 0) {
        my_health -= my_damage;
        hit = 1;
        hit_count = hit_time;
    }
    my_damage = 0;
    // Health stays at or below 0, so this sets STATE to 3 again in every later step, even if
    // End_Of_Path has just written 1 or 2.
    if (my_health <= 0) {
        STATE = 3;
        DRAW_HEALTH = 0;
        phy_active = 0;
    }
    // The position is stored once, on the first paused step, and written back on each one. The
    // speed is zeroed each time too, which also holds a path that alarm 0 starts during the pause.
    if (global.PAUSED) {
        if (!PAUSE_SET) {
            pause_x = phy_position_x;
            pause_y = phy_position_y;
            PAUSE_SET = 1;
        }
        phy_position_x = pause_x;
        phy_position_y = pause_y;
        path_speed = 0;
    } else if (PAUSE_SET) {
        PAUSE_SET = 0;
        path_speed = drone_speed;
    }
    if (AM_ON.Int() > 0 && !global.PAUSED) {
        Flame(thrust_r_x, thrust_r_y);
        Flame(thrust_f_x, thrust_f_y);
    }
}

EVENT(obj_Boarding_Pod, Animation_Update)
{
    // Bone positions are offsets from the pod, so x and y are added to get the room positions that
    // Flame needs.
    ds_map_clear(bone_map);
    skeleton_bone_state_get("BoosterR", bone_map);
    thrust_r_x = x + ds_map_find_value(bone_map, "worldX");
    thrust_r_y = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
    skeleton_bone_state_get("BoosterF", bone_map);
    thrust_f_x = x + ds_map_find_value(bone_map, "worldX");
    thrust_f_y = y + ds_map_find_value(bone_map, "worldY");
}

EVENT(obj_Boarding_Pod, Animation_End)
{
    Value ended = skeleton_animation_get();
    int state = static_cast<int>(STATE.Real());
    if (ended == "explode" || ended == "board_explode") {
        instance_destroy();
    } else if (ended == "idle") {
        if (state == 0) skeleton_animation_set("idle");
        if (state == 1) skeleton_animation_set("open");
        if (state == 3) skeleton_animation_set("explode");
    } else if (ended == "open" || ended == "idle_open") {
        if (state == 1) skeleton_animation_set("idle_open");
        if (state == 2) skeleton_animation_set("close");
        if (state == 3) skeleton_animation_set("explode");
    } else if (ended == "close" || ended == "idle_board") {
        // A pod that has boarded repeats idle_board until it is shot down, and then ends through
        // board_explode instead of explode.
        if (state == 2) skeleton_animation_set("idle_board");
        if (state == 3) skeleton_animation_set("board_explode");
    }
}

EVENT(obj_Boarding_Pod, Draw)
{
    draw_shadow();
    image_blend = hit ? 255 : 16777215;
    draw_self();
    // With hit_time at 6 a hit tints six draws red; another hit in that time starts the count
    // again.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (DRAW_HEALTH) {
        Value bx = x - hbar_width * 0.5, by = bbox_bottom + 2;
        draw_set_colour(255);
        draw_rectangle(bx, by, bx + hbar_width, by + hbar_height, false);
        draw_set_colour(65280);
        draw_rectangle(bx, by, bx + my_health * hbar_inc, by + hbar_height, false);
    }
}
