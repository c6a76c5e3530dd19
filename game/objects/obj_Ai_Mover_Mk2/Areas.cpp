// The second AI mover's area and path operations (its user events): the area nearest the player, a
// re-path with stuck recovery, re-targeting to the player's area, a patrol to a random area and the way
// out of the level.
#include "game/kit/Kit.h"

// Chooses where a mover goes next and asks for a grid path there, keeping the choice in
// area_target and, for most events, a point in target_x and target_y. User 3 runs User 0 first,
// because it compares the fresh player_at_area with the current target. User 1 plans to the point
// already stored and counts its failures in stuck_check across calls. User 6 tries a spawner's
// partner, then searches outward through the spawners' link lists; with no partner it falls back
// on its own spawner's areas.
VARIABLES(CAN_REACH, DEMOVE, DESPAWN, IDLE, MOVE, PATH_FOUND, STATE, WILL_DESPAWN, area_target, current_speed,
          defend_area_list, despawn_list, despawn_target, drone_path, drone_speed, link_list, partner, path_grid,
          player_at_area, reach_length, remove_size, spawned_by, stuck_check, target_x, target_y,
          total_defend_areas);
SCRIPTS(ai_make_path, ai_make_path_xy, ai_start_path);

EVENT(obj_Ai_Mover_Mk2, User, 0)
{
    // The area with the smallest reach_length comes out first; the queue is not freed by itself,
    // so it is destroyed before the event ends.
    Value queue = ds_priority_create();
    for (Value i = 0; i < ds_list_size(defend_area_list); i += 1) {
        Value area = ds_list_find_value(defend_area_list, i);
        ds_priority_add(queue, area, of(area)[reach_length]);
    }
    player_at_area = ds_priority_delete_min(queue);
    ds_priority_destroy(queue);
}

EVENT(obj_Ai_Mover_Mk2, User, 1)
{
    // path_add makes a new path on each call, so the old one is deleted first; path_exists covers
    // a drone_path that is still noone.
    if (path_exists(drone_path)) path_delete(drone_path);
    drone_path = path_add();
    if (mp_grid_path(global.path_grid, drone_path, x, y, target_x, target_y, 1) > 0.5) {
        ai_start_path();
        if (STATE == DESPAWN && instance_exists(area_target) && of(area_target)[object_index] == obj_Ai_Despawner)
            STATE = DEMOVE;
        else
            STATE = MOVE;
        stuck_check = 0;
        return;
    }
    // Failures in a row escalate: the first tries the nearest defend area, the second frees the
    // grid cells under the mover, the third idles and restarts the count.
    stuck_check += 1;
    if (stuck_check == 1) {
        PATH_FOUND = ai_make_path(instance_nearest(x, y, obj_Ai_Defend_Area));
        if (PATH_FOUND) ai_start_path();
    } else if (stuck_check == 2) {
        mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
        STATE = IDLE;
    } else if (stuck_check == 3) {
        STATE = IDLE;
        stuck_check = 0;
    }
}

EVENT(obj_Ai_Mover_Mk2, User, 3)
{
    event_user(0);
    if (area_target == player_at_area) return;
    area_target = player_at_area;
    target_x = irandom_range(of(area_target)[bbox_left], of(area_target)[bbox_right]);
    target_y = irandom_range(of(area_target)[bbox_top], of(area_target)[bbox_bottom]);
    current_speed = drone_speed;
    if (ai_make_path_xy(target_x, target_y) > 0.5) ai_start_path();
}

EVENT(obj_Ai_Mover_Mk2, User, 4)
{
    area_target = ds_list_find_value(defend_area_list, irandom(ds_list_size(defend_area_list) - 1));
    target_x = of(area_target)[x];
    target_y = of(area_target)[y];
    current_speed = drone_speed;
    if (ai_make_path_xy(target_x, target_y) > 0.5) ai_start_path();
}

FILE_LOCAL_BEGIN
// One pass of the search from the spawners the list holds: each spawner linked to one of the list's first
// `remove_size` entries adds its partner once per such link; those entries then go.
void WidenTheSearch()
{
    // remove_size is a field, not a local, so that the spawners in the WITH block can read it
    // through other. Partners join at the end, which keeps the old entries in front: [A, B] with
    // one spawner linked to both becomes [A, B, P, P], and two deletes at index 0 leave [P, P].
    remove_size = ds_list_size(despawn_list);
    WITH(obj_Ai_Mover_Spawner)
    {
        for (Value i = 0; i < other.remove_size; i += 1) {
            Value entry = ds_list_find_value(other.despawn_list, i);
            if (ds_list_find_index(link_list, entry) >= 0) ds_list_add(other.despawn_list, partner);
        }
    }
    for (Value i = 0; i < remove_size; i += 1) ds_list_delete(despawn_list, 0);
}

bool PathToAnEntry()
{
    for (Value i = 0; i < ds_list_size(despawn_list); i += 1) {
        area_target = ds_list_find_value(despawn_list, i);
        PATH_FOUND = ai_make_path(area_target);
        if (PATH_FOUND) return true;
    }
    return false;
}
FILE_LOCAL_END;

EVENT(obj_Ai_Mover_Mk2, User, 6)
{
    despawn_target = noone;
    WILL_DESPAWN = 0;
    STATE = DEMOVE;
    ds_list_clear(despawn_list);
    WITH(obj_Ai_Mover_Spawner)
    {
        if (CAN_REACH) other.despawn_target = partner;
    }
    if (despawn_target != noone) {
        area_target = despawn_target;
        PATH_FOUND = ai_make_path(area_target);
        WILL_DESPAWN = 1;
        if (!PATH_FOUND) {
            ds_list_add(despawn_list, despawn_target);
            // Five passes bound the search, since linked spawners could lead round in a circle.
            for (int pass = 0; pass < 5; ++pass) {
                WidenTheSearch();
                if (ds_list_size(despawn_list) > 0) {
                    if (PathToAnEntry()) break;
                } else {
                    area_target = instance_nearest(x, y, obj_Ai_Despawner);
                    WILL_DESPAWN = 0;
                    break;
                }
            }
        }
    } else if (instance_exists(spawned_by)) {
        Value areas = of(spawned_by)[defend_area_list];
        // This is the spawner's own list, not a copy, so its order changes for the spawner too;
        // the first area with a path wins.
        ds_list_shuffle(areas);
        STATE = MOVE;
        for (Value i = 0; i < of(spawned_by)[total_defend_areas]; i += 1) {
            area_target = ds_list_find_value(areas, i);
            if (ai_make_path(area_target) > 0.5) break;
        }
    }
    if (area_target == noone) area_target = instance_nearest(x, y, obj_Ai_Despawner);
}
