// The drones' parent: the shared drone brain (waypoint roles, rage, guard, return and chase over the level
// grid, explosion push, death at no health, the firing schedule) and the bodies it bumps against.
#include "game/objects/DroneShot.h"
#include "game/objects/NoNumber.h"

#include "game/kit/Kit.h"

VARIABLES(ai_on, ai_state, blast, blast_count, blast_damage, blast_fx, blast_fy, carried_object_id, current_wp,
          drone_speed, fire_range, g_player_id, hit_wp, hostage_wp, last_wp, my_Hostage, my_health, my_path,
          patrol_wp, path_grid, player_pos_x, player_pos_y, player_range, player_wp, rage, start_wp, target_wp);

FILE_LOCAL_BEGIN

// A waypoint role matches only when the role holds a value: an unassigned role never matches.
bool Is(const Value& wp, const Value& role) { return !shot::HoldsNoValue(role) && wp == role; }

// The three roles of a touched waypoint, first match taken.
void WaypointRoles(const Value& wp)
{
    if (Is(wp, patrol_wp)) {
        ai_state = 5;
        show_debug_message("Ai Drone has hit patrol_wp");
    } else if (Is(wp, start_wp)) {
        ai_state = 0;
        show_debug_message("Ai Drone has hit start_wp");
    } else if (Is(wp, hostage_wp)) {
        ai_state = 1;
        show_debug_message("Ai Drone has hit hostage_wp");
    } else {
        show_debug_message("Ai Drone has hit non-target waypoint");
    }
}

// A path over the level grid to (wx, wy), started at the drone's speed when one is found.
bool PlanTo(const Value& grid, const Value& wx, const Value& wy)
{
    if (!mp_grid_path(grid, my_path, x, y, wx, wy, true)) return false;
    path_start(my_path, drone_speed, 0, false);
    return true;
}

// A waypoint's coordinate as the messages print it; a missing waypoint prints an undefined value.
Value CoordOf(const Value& wp, bool wantX)
{
    if (!instance_exists(wp)) return Value();
    return wantX ? Value(of(wp)[x]) : Value(of(wp)[y]);
}

FILE_LOCAL_END;

EVENT(obj_Drone_Parent, Step)
{
    Value carried = global.carried_object_id;
    Value playerWp = global.player_wp;
    Value grid = global.path_grid;
    Value player = global.g_player_id;
    Value px = global.player_pos_x;
    Value py = global.player_pos_y;

    if (ai_on) {
        if (physics_test_overlap(x, y, 0, obj_WayPoint)) hit_wp = instance_nearest(x, y, obj_WayPoint);
        if (!shot::HoldsNoValue(hit_wp) && hit_wp != last_wp) {
            WaypointRoles(hit_wp);
            last_wp = hit_wp;
        }

        Value hostage = static_cast<double>(static_cast<int64_t>(my_Hostage.Real()));
        if (instance_exists(hostage) && carried == my_Hostage) {
            rage = 1;
            show_debug_message("Ai drone :" + string(id) + " is RAGING");
        } else {
            rage = 0;
        }

        bool w = static_cast<int64_t>(current_wp.Real()) > 0 || static_cast<int64_t>(target_wp.Real()) > 0;
        bool p = playerWp > 0.5;
        if (ai_state == 0) {
            if (rage) ai_state = 2;
            if (!rage && w == p) ai_state = 2;
            show_debug_message("Ai drone :" + string(id) + " in guard mode has changed state to: " + string(ai_state));
        } else if (ai_state == 1) {
            if (rage) ai_state = 2;
            if (!rage && current_wp == playerWp) ai_state = 2;
            show_debug_message("Ai drone :" + string(id) + " in return mode has changed state to: " + string(ai_state));
        } else if (ai_state == 2) {
            if (rage) ai_state = 2;
            if (!rage && w != p) ai_state = 1;
            show_debug_message("Ai drone :" + string(id) + " in chase mode has changed state to: " + string(ai_state));
        } else if (ai_state == 3) {
            if (rage) ai_state = 2;
            if (!rage && w == p) ai_state = 2;
        }

        if (ai_state == 0) {
            Value d = round(kit::fn::random(3));
            Value probeX = x, probeY = y;
            if (d == 0) probeY = y - 200;
            else if (d == 1) probeY = y + 200;
            else if (d == 2) probeX = x - 200;
            else probeX = x + 200;
            patrol_wp = instance_nearest(probeX, probeY, obj_WayPoint);
            show_debug_message("Ai drone has selected target waypoint: " + string(d) + " target waypoint is:" +
                               string(patrol_wp) + " waypoint is at x: " + string(CoordOf(patrol_wp, true)) + " y: " +
                               string(CoordOf(patrol_wp, false)));
            if (patrol_wp != noone) {
                if (PlanTo(grid, of(patrol_wp)[x], of(patrol_wp)[y]))
                    ai_state = 3;
                else
                    show_debug_message("Ai Drone failed to find path to waypoint at x: " + string(of(patrol_wp)[x]) +
                                       " y: " + string(of(patrol_wp)[y]));
            }
        } else if (ai_state == 1) {
            if (start_wp != noone && PlanTo(grid, of(start_wp)[x], of(start_wp)[y])) ai_state = 3;
        } else if (ai_state == 2) {
            if (playerWp != noone && PlanTo(grid, of(playerWp)[x], of(playerWp)[y])) ai_state = 3;
        } else if (ai_state == 5) {
            if (hostage_wp != noone && PlanTo(grid, of(hostage_wp)[x], of(hostage_wp)[y])) ai_state = 3;
        } else if (ai_state != 3 && ai_state != 4) {
            ai_state = 1;
        }
    }

    if (blast) {
        physics_apply_local_force(0, 0, blast_fx, blast_fy);
        blast_fx = blast_fx * 0.8;
        blast_fy = blast_fy * 0.8;
        blast_count += 1;
        if (blast_count == 40) {
            blast = 0;
            blast_count = 0;
        }
        my_health -= blast_damage;
        blast_damage = 0;
    }

    if (my_health <= 0) instance_destroy();

    if (physics_test_overlap(x, y, 0, obj_WayPoint)) hit_wp = instance_nearest(x, y, obj_WayPoint);

    if (instance_exists(player)) {
        player_range = point_distance(x, y, px, py);
        if (player_range <= fire_range) drone::ScheduleStep(px, py);
    }
}

EVENT(obj_Drone_Parent, Collision, obj_WayPoint)
{
    if (!physics_test_overlap(x, y, 0, obj_WayPoint)) return;
    hit_wp = instance_nearest(x, y, obj_WayPoint);
    WaypointRoles(hit_wp);
}

EVENT(obj_Drone_Parent, Collision, obj_Player) {}
EVENT(obj_Drone_Parent, Collision, obj_Blockout_Parent) {}
