// The waypoint drone: the drone parent's brain with its own waypoint roles, damage, a sting on the ship,
// a red flash and a wreck when it dies.
#include "game/objects/DroneShot.h"
#include "game/objects/NoNumber.h"

#include "game/kit/Kit.h"

// Create fixes the waypoint roles that the waypoint collision compares to choose ai_state. Damage
// passes through my_damage, which End_Step takes off my_health, destroying a drone with none left.
// The hit flag links the events: End_Step and the ship's collision raise it, Draw shows it once
// and clears it.
VARIABLES(ai_on, ai_state, blast, blast_count, blast_damage, blast_dx, blast_dy, blast_fx, blast_fy, blast_magnitude,
          child_count, current_wp, drone_speed, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range, fire_rate,
          fire_spread, hit, hostage_wp, last_wp, my_Hostage, my_damage, my_health, my_parent, my_path, patrol_wp, rage,
          shield_count, start_wp, target_wp, waypoint);

EVENT(obj_Ai_Drone, Create)
{
    ai_on = 1;
    start_wp = instance_nearest(x, y, obj_WayPoint);
    last_wp = 0;
    current_wp = start_wp;
    my_Hostage = instance_nearest(x, y, obj_Hostage);
    // With no hostage in the room there is no waypoint to read: the role stays empty (noone), which the
    // parent's Step reads as no waypoint.
    hostage_wp = instance_exists(my_Hostage) ? Value(of(my_Hostage)[waypoint]) : Value(noone);
    rage = 0;
    target_wp = 0;
    drone_speed = 2;
    my_path = path_add();
    my_parent = noone;
    hit = 0;
    blast = 0;
    blast_count = 0;
    blast_dx = 0;
    blast_dy = 0;
    blast_fx = 0;
    blast_fy = 0;
    blast_magnitude = 0;
    blast_damage = 0;
    fire_range = 220;
    fire_rate = 14;
    fire_pattern = 0;
    fire_burst_limit = 2;
    fire_burst_rate = 2;
    fire_spread = 35;
    drone::BuildSchedule();
    ai_state = 0;
    my_health = 5;
    my_damage = 0;
}

EVENT(obj_Ai_Drone, End_Step)
{
    // The damage gathered since the last step is taken in one go and cleared, or it would count
    // again: 5 health with my_damage 2 leaves 3.
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    if (my_health <= 0) instance_destroy();
}

EVENT(obj_Ai_Drone, Collision, obj_WayPoint)
{
    show_debug_message("Ai drone has hit a way point");
    Value wp = other.id;
    // patrol_wp gets no value in Create, hence the test before the comparison. When one waypoint
    // holds several roles, patrol wins over start, and start over hostage.
    if (!shot::HoldsNoValue(patrol_wp) && wp == patrol_wp) {
        ai_state = 5;
        show_debug_message("Ai Drone has hit patrol_wp");
    } else if (wp == start_wp) {
        ai_state = 0;
        show_debug_message("Ai Drone has hit start_wp");
    } else if (wp == hostage_wp) {
        ai_state = 1;
        show_debug_message("Ai Drone has hit hostage_wp");
    } else {
        show_debug_message("Ai Drone has hit non-target waypoint");
    }
}

EVENT(obj_Ai_Drone, Collision, obj_Player)
{
    // Relative mode makes the -1 a loss of one health instead of a new value; it is switched off
    // again below so that later actions are absolute.
    action_set_relative(1);
    action_set_health(-1);
    action_effect(1, 0, 0, 1, 16711808, 0);
    other.shield_count = 10;
    hit = 1;
    action_set_relative(0);
}

EVENT(obj_Ai_Drone, Draw)
{
    if (hit > 0.5) {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, 255, image_alpha);
        hit = 0;
    } else {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                        image_alpha);
    }
}

EVENT(obj_Ai_Drone, Destroy)
{
    // my_parent starts as noone and a parent can be gone before its drone; then there is no count
    // to lower.
    if (instance_exists(my_parent)) of(my_parent)[child_count] += -1;
    instance_create(x, y, obj_Dead_Drone);
}
