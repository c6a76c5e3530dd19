// The first AI mover's operations on areas and routes: the area nearest the player, rebuilding a route
// with its stuck recovery, going to the player's area, patrolling, and planning the way out.
#include "game/kit/Kit.h"

// Chooses targets and builds routes as user events, which take no arguments and answer through
// instance variables such as player_at_area and area_target. Event 0 finds the player's area for
// event 3 and for the sensing step. Event 1 routes to a target already set, while events 3 and 4
// choose one first. Event 6 plans a way out but does not start the path it makes.
VARIABLES(CAN_REACH, DEMOVE, DESPAWN, IDLE, MOVE, STATE, WILL_DESPAWN, area_target, current_speed, defend_area_list,
          despawn_list, despawn_target, dist_to_player, drone_path, drone_speed, link_list, move_to_area, partner,
          path_grid, patrol_to_area, player_at_area, remove_size, spawned_by, stuck_check, target_x, target_y,
          temp_target, total_defend_areas);
SCRIPTS(ai_make_path, ai_make_path_xy, ai_start_path);

EVENT(obj_Ai_Mover, User, 0)
{
    // The queue is ordered by each area's dist_to_player, so distances 300, 120 and 450 yield the
    // area at 120. It is built for this one lookup and must be destroyed, as data structures are
    // not freed by themselves.
    Value queue = ds_priority_create();
    for (Value i = 0; i < ds_list_size(defend_area_list); i += 1) {
        Value area = ds_list_find_value(defend_area_list, i);
        ds_priority_add(queue, area, of(area)[dist_to_player]);
    }
    player_at_area = ds_priority_delete_min(queue);
    ds_priority_destroy(queue);
}

EVENT(obj_Ai_Mover, User, 1)
{
    // The old path goes before a new one is added; otherwise every rebuild would leave one behind.
    if (path_exists(drone_path)) path_delete(drone_path);
    drone_path = path_add();
    if (mp_grid_path(global.path_grid, drone_path, x, y, target_x, target_y, true) > 0.5) {
        ai_start_path();
        // The instance test comes first because area_target can be noone or already gone. DEMOVE
        // matters here: Step does nothing in that state and lets the path run, whereas MOVE would
        // end it inside an area and go on to GUARD.
        if (STATE == DESPAWN && instance_exists(area_target) && of(area_target)[object_index] == obj_Ai_Despawner) {
            STATE = DEMOVE;
        } else {
            STATE = MOVE;
            move_to_area = area_target;
        }
        stuck_check = 0;
        return;
    }
    // Failures add up over calls until a route succeeds. The first heads for the nearest area, the
    // second frees the grid cells under the mover, the third gives up and starts the count again.
    // IDLE makes Step choose another area.
    stuck_check += 1;
    int64_t tries = static_cast<int64_t>(stuck_check.Real());
    if (tries == 1) {
        Value nearest = instance_nearest(x, y, obj_Ai_Defend_Area);
        if (nearest != noone && ai_make_path(nearest) > 0.5) ai_start_path();
    } else if (tries == 2) {
        // The grid is shared, so the cells opened here are open to every mover that plans on it.
        mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
        STATE = IDLE;
    } else if (tries == 3) {
        STATE = IDLE;
        stuck_check = 0;
    }
}

EVENT(obj_Ai_Mover, User, 3)
{
    event_user(0);
    // Already heading there, so the current route is kept instead of being restarted at a new
    // random point.
    if (area_target == player_at_area) return;
    area_target = player_at_area;
    Value area = area_target;
    target_x = irandom_range(of(area)[bbox_left], of(area)[bbox_right]);
    target_y = irandom_range(of(area)[bbox_top], of(area)[bbox_bottom]);
    current_speed = drone_speed;
    if (ai_make_path_xy(target_x, target_y) > 0.5) ai_start_path();
}

EVENT(obj_Ai_Mover, User, 4)
{
    // With no area to patrol to there is nothing to do.
    if (ds_list_size(defend_area_list) == 0) return;
    // irandom includes its upper bound, hence the size less one.
    Value i = irandom(ds_list_size(defend_area_list) - 1);
    patrol_to_area = ds_list_find_value(defend_area_list, i);
    area_target = patrol_to_area;
    target_x = of(area_target)[x];
    target_y = of(area_target)[y];
    current_speed = drone_speed;
    if (ai_make_path_xy(target_x, target_y) > 0.5) ai_start_path();
}

FILE_LOCAL_BEGIN

// One pass of the breadth-first search over the spawners' links: the partners of the spawners that link
// to the frontier become the new frontier.
void WidenTheSearch()
{
    // Fixed before the loop appends anything, so partners added in this pass are not searched
    // until the next. It is an instance variable because the spawners read it through other.
    remove_size = ds_list_size(despawn_list);
    WITH(obj_Ai_Mover_Spawner)
    {
        for (Value j = 0; j < other.remove_size; j += 1)
            for (Value k = 0; k < ds_list_size(link_list); k += 1)
                if (ds_list_find_value(link_list, k) == ds_list_find_value(other.despawn_list, j))
                    ds_list_add(other.despawn_list, partner);
    }
    // The old frontier sits at the front: [A, B] grown to [A, B, C] loses its first two entries
    // and leaves [C].
    for (Value i = 0; i < remove_size; i += 1) ds_list_delete(despawn_list, 0);
}

FILE_LOCAL_END;

EVENT(obj_Ai_Mover, User, 6)
{
    temp_target = noone;
    despawn_target = noone;
    WILL_DESPAWN = 0;
    STATE = DEMOVE;
    ds_list_clear(despawn_list);
    WITH(obj_Ai_Mover_Spawner)
    {
        // Each reachable spawner overwrites the last, so the final one visited decides.
        if (CAN_REACH) other.despawn_target = partner;
    }
    if (despawn_target == noone) {
        Value spawner = spawned_by;
        if (instance_exists(spawner)) {
            Value list = of(spawner)[defend_area_list];
            // Shuffles the spawner's own list, not a copy, so its order changes for other readers
            // too.
            ds_list_shuffle(list);
            STATE = MOVE;
            for (Value i = 0; i < of(spawner)[total_defend_areas]; i += 1) {
                area_target = ds_list_find_value(list, i);
                if (ai_make_path(area_target) > 0.5) break;
            }
        }
    } else {
        area_target = despawn_target;
        Value found = ai_make_path(area_target);
        WILL_DESPAWN = 1;
        if (!(found > 0.5)) {
            ds_list_clear(despawn_list);
            ds_list_add(despawn_list, despawn_target);
            bool done = false;
            // Entries already searched can come back through circular links, so the limit of five
            // passes is what guarantees an end.
            for (int pass = 0; pass < 5 && !done; ++pass) {
                WidenTheSearch();
                if (!ds_list_empty(despawn_list)) {
                    for (Value k = 0; k < ds_list_size(despawn_list); k += 1) {
                        area_target = ds_list_find_value(despawn_list, k);
                        if (ai_make_path(area_target) > 0.5) {
                            done = true;
                            break;
                        }
                    }
                } else {
                    // An empty frontier means the links lead no further, so the nearest despawner
                    // is taken and WILL_DESPAWN is withdrawn.
                    area_target = instance_nearest(x, y, obj_Ai_Despawner);
                    WILL_DESPAWN = 0;
                    done = true;
                }
            }
        }
    }
    if (area_target == noone) area_target = instance_nearest(x, y, obj_Ai_Despawner);
}
