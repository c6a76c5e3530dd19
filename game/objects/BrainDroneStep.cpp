// The brain drones' Step: firing on the schedule, engaging the ship near it, the hostage rule, the attack
// from the factory's formation place and the patrol around home.
#include "game/objects/BrainDrone.h"
#include "game/objects/DroneShot.h"
#include "game/objects/NoNumber.h"

#include "game/kit/Kit.h"

// Runs one step of a brain drone: it fires if the ship is in range, decides whether to engage,
// then either attacks or patrols, and last sets its tint. Both movements plan routes on the shared
// level grid into the drone's single path, so a new route replaces the one being flown.
// ai_patrol_state links the patrol steps: 0 plans the way home, 2 flies it, 1 picks a patrol
// point, 3 flies to it and 4 heads for the ship. The parent factory supplies the attack place and
// can set state 4 from outside.
VARIABLES(Flee_Home, Home_WP_x, Home_WP_y, Target_WP_x, Target_WP_y, ai_patrol_state, attack_mode_on,
          attack_player_direction, attack_player_range, attack_reposition_count, attack_reposition_limit,
          carried_object_id, drone_attack_direction, drone_attack_distance, drone_attack_on, drone_blend,
          drone_slot, drone_speed, engage_player_distance, fire_range, found_player, g_player_id, game_running,
          my_Hostage, my_parent, my_path, path_grid, patrol_WP_x, patrol_WP_y, patrol_count, patrol_direction,
          patrol_limit, patrol_range, patrol_turn, player_Marker, player_pos_x, player_pos_y, player_range,
          waypoint_change_dist);

namespace brain_drone {

namespace {

// A route over the level grid, started when one is found; without one the path being followed goes on.
bool RouteTo(const Value& gx, const Value& gy)
{
    if (!mp_grid_path(global.path_grid, my_path, x, y, gx, gy, true)) return false;
    path_start(my_path, drone_speed, 0, 0);
    return true;
}

void Attack()
{
    // Once the attack ends, the patrol starts again by planning the way home.
    ai_patrol_state = 0;
    Target_WP_x = of(player_Marker)[x] + lengthdir_x(attack_player_range, attack_player_direction);
    Target_WP_y = of(player_Marker)[y] + lengthdir_y(attack_player_range, attack_player_direction);
    // The target moves every step, but a route is planned only when the count is at its limit.
    // With limit 20, a success sets 0 and the next plan comes 21 steps later; a failure sets 19,
    // so it tries again two steps later.
    if (attack_reposition_count == attack_reposition_limit) {
        if (RouteTo(Target_WP_x, Target_WP_y))
            attack_reposition_count = 0;
        else
            attack_reposition_count -= 1;
    } else {
        attack_reposition_count += 1;
    }
}

void Patrol()
{
    int64_t state = static_cast<int64_t>(ai_patrol_state.Real());
    if (state == 0) {
        // Without a route the state stays 0 and the search is repeated next step.
        if (RouteTo(Home_WP_x, Home_WP_y)) ai_patrol_state = 2;
    } else if (state == 1) {
        // With patrol_turn 90 the heading shifts by up to 45 degrees either way, so the drone
        // wanders on instead of jumping about. A point with no route leaves state 1, and another
        // is drawn next step.
        patrol_direction += kit::fn::random(patrol_turn) - patrol_turn * 0.5;
        patrol_WP_x = x + lengthdir_x(patrol_range, patrol_direction);
        patrol_WP_y = y + lengthdir_y(patrol_range, patrol_direction);
        if (RouteTo(patrol_WP_x, patrol_WP_y)) {
            show_debug_message("Patrol path set.");
            ai_patrol_state = 3;
        }
    } else if (state == 2) {
        if (point_distance(x, y, Home_WP_x, Home_WP_y) < waypoint_change_dist) {
            show_debug_message("I'm home, switching state.");
            patrol_direction = kit::fn::random(359);
            ai_patrol_state = 1;
        }
    } else if (state == 3) {
        if (point_distance(x, y, patrol_WP_x, patrol_WP_y) < waypoint_change_dist) {
            show_debug_message("Patrol waypoint reached.");
            // Starting from count 0 with limit 5, the first five arrivals each lead to a new point
            // and the sixth sends the drone home.
            if (patrol_count != patrol_limit) {
                ai_patrol_state = 1;
                patrol_count += 1;
                show_debug_message("Moving to next patrol point.");
            } else {
                show_debug_message("Returning home.");
                patrol_count = 0;
                ai_patrol_state = 0;
            }
        }
    } else if (state == 4 && !shot::HoldsNoValue(global.player_pos_x) && !shot::HoldsNoValue(global.player_pos_y)) {
        // The ship's position is copied once a route is found, so the drone flies to where the
        // ship was. Arrival then counts as a patrol point in state 3.
        patrol_WP_x = global.player_pos_x;
        patrol_WP_y = global.player_pos_y;
        if (RouteTo(patrol_WP_x, patrol_WP_y)) {
            show_debug_message("Patrol path set.");
            ai_patrol_state = 3;
        }
    }
}

} // namespace

void Step()
{
    if (instance_exists(global.g_player_id) && static_cast<int64_t>(Value(global.game_running).Real()) > 0) {
        player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
        // Firing depends on range alone, so a drone fleeing home still shoots.
        if (player_range <= fire_range) drone::ScheduleStep(global.player_pos_x, global.player_pos_y);
    }

    // A drone fleeing home does not engage, nor one that has no ship position yet (no ship ever made).
    bool known = !shot::HoldsNoValue(global.player_pos_x) && !shot::HoldsNoValue(global.player_pos_y);
    bool engage = known && point_distance(x, y, global.player_pos_x, global.player_pos_y) < engage_player_distance && !Flee_Home;
    if (engage) {
        attack_mode_on = 1;
        found_player = 1;
        if (instance_exists(my_parent)) {
            int64_t slot = static_cast<int64_t>(drone_slot.Real());
            // The formation place is read anew each step, so a change in the factory's arrays
            // reaches the drone at its next planned route.
            attack_player_direction = of(my_parent)[drone_attack_direction][slot];
            attack_player_range = of(my_parent)[drone_attack_distance][slot];
            of(my_parent)[drone_attack_on] = 1;
        } else {
            // A drone without a factory draws a new place every step, but only the draw made when
            // a route is planned has an effect.
            attack_player_direction = round(kit::fn::random(359));
            attack_player_range = 100 + round(kit::fn::random(100));
        }
    } else {
        attack_mode_on = 0;
        found_player = 0;
        if (instance_exists(my_parent)) of(my_parent)[drone_attack_on] = 0;
    }

    // While its hostage is carried, the drone replans the way home every step, which lets it
    // follow a home point that moves with the hostage.
    if (global.carried_object_id == my_Hostage && !(attack_mode_on > 0.5)) ai_patrol_state = 0;

    if (attack_mode_on > 0.5) {
        Attack();
    } else {
        if (Flee_Home) ai_patrol_state = 0;
        Patrol();
    }

    // The tint is rewritten every step, which also ends the 255 that Draw sets after a hit.
    if (collision_circle(x, y, 15, obj_Barrier_Parent, true, true) != noone)
        drone_blend = 65535;
    else
        drone_blend = 16777215;
}

} // namespace brain_drone
