// The AI mover spawner: an invisible marker that releases units of one kind on trigger signals, alone or
// in one-second bursts, into formation slots and towards its spawn area, opens its hatch for each, and
// checks every second whether a grid path leads to the player.
#include "game/kit/Kit.h"

// Releases units of spawn_obj and keeps the books on them: spawn_list is counted against
// spawn_limit, and form_slot holds who has which formation slot. Alarms 10 and 9 lead through
// SpawnAttempt to User 0, which makes the unit, has User 1 find a slot and sends the unit on a
// path into spawn_area. Alarm 1 works out which despawners and defend areas can be reached, and
// movers read those lists when they look for a way out. User 3 refreshes CAN_REACH.
VARIABLES(AM_ON, CAN_REACH, HAS_SHIELD, OPEN, PATH_FOUND, POD_SHIELD, SPAWNING, SPAWN_BURST, STATE, avaliable_slot,
          current_speed, defend_area_list, defend_check_list, despawn_list, drone_path, drone_speed, form_pos,
          form_slot, link_list, parent, parse_parent, parse_state, partner, path_check_time, path_grid,
          player_pos_x, player_pos_y, reach_path, spawn_area, spawn_burst_count, spawn_display, spawn_limit,
          spawn_list, spawn_obj, spawn_time, spawn_x, spawn_y, spawned_by, start_slot, target, total_defend_areas);
SCRIPTS(ai_make_path_xy, ai_start_path);

EVENT(obj_Ai_Mover_Spawner, Create)
{
    AM_ON = 1;
    SPAWN_BURST = 0;
    spawn_list = ds_list_create();
    spawn_limit = 3;
    spawn_burst_count = 0;
    spawn_obj = obj_Ai_Mover;
    alarm[0] = 1;
    parse_parent = noone;
    parse_state = 0;
    // 0 marks a free slot, as -1 does later; a held slot stores the unit's id.
    for (int i = 0; i < 20; ++i) form_slot[i] = 0;
    reach_path = 0;
    CAN_REACH = 0;
    path_check_time = room_speed * 1;
    link_list = ds_list_create();
    start_slot = 0;
    spawn_area = instance_nearest(x, y, obj_Ai_Spawn_Area);
    spawn_x = x;
    spawn_y = y;
    spawn_display = noone;
    POD_SHIELD = 0;
    drone_path = noone;
    // Nothing names an exit for the spawner; a mover's despawn routing reads it.
    partner = noone;
}

// Set at Room Start rather than in Create, so a spawn_limit changed in between is taken over.
EVENT(obj_Ai_Mover_Spawner, Room_Start) { spawn_burst_count = spawn_limit; }

FILE_LOCAL_BEGIN
void SpawnAttempt()
{
    if (!(AM_ON > 0.5)) return;
    event_user(0);
    // In a burst, alarm 9 repeats the attempt a second later. From a count of 3 it goes 2, 1, 0,
    // and the third attempt lowers the flag.
    if (SPAWN_BURST > 0.5) {
        spawn_burst_count -= 1;
        if (spawn_burst_count <= 0) SPAWN_BURST = 0;
        alarm[9] = room_speed * 1;
    }
}

// A grid path from the spawner to the instance, diagonal moves allowed; the test path does not stay.
bool Reaches(const Value& to)
{
    reach_path = path_add();
    bool found = mp_grid_path(global.path_grid, reach_path, x, y, of(to)[x], of(to)[y], 1) > 0.5;
    path_delete(reach_path);
    return found;
}
FILE_LOCAL_END;

EVENT(obj_Ai_Mover_Spawner, Alarm, 10) { SpawnAttempt(); }

EVENT(obj_Ai_Mover_Spawner, Alarm, 9) { SpawnAttempt(); }

EVENT(obj_Ai_Mover_Spawner, Alarm, 0) { event_user(3); }

EVENT(obj_Ai_Mover_Spawner, Alarm, 1)
{
    despawn_list = ds_list_create();
    WITH(obj_Ai_Despawner) { ds_list_add(other.despawn_list, id); }
    for (Value i = 0; i < ds_list_size(despawn_list); i += 1) {
        Value despawner = ds_list_find_value(despawn_list, i);
        if (Reaches(despawner)) ds_list_add(link_list, despawner);
    }
    defend_area_list = ds_list_create();
    defend_check_list = ds_list_create();
    WITH(obj_Ai_Defend_Area) { ds_list_add(other.defend_check_list, id); }
    for (Value i = 0; i < ds_list_size(defend_check_list); i += 1) {
        Value area = ds_list_find_value(defend_check_list, i);
        if (Reaches(area)) ds_list_add(defend_area_list, area);
    }
    // Movers loop up to this count over defend_area_list, so the two must be kept in step.
    total_defend_areas = ds_list_size(defend_area_list);
    show_debug_message("Spawner (" + string(id) + ") can see " + string(total_defend_areas) + " areas");
}

EVENT(obj_Ai_Mover_Spawner, User, 0)
{
    Value n = ds_list_size(spawn_list);
    if (n > 0 && !instance_exists(ds_list_find_value(spawn_list, 0))) show_debug_message("Error Ai doesn't exist");
    // A burst ignores spawn_limit, so spawn_list can grow past it.
    if (!(n < spawn_limit || SPAWN_BURST > 0.5)) return;
    Value unit = instance_create(x, y, spawn_obj);
    spawn_x = irandom_range(of(spawn_area)[bbox_left], of(spawn_area)[bbox_right]);
    spawn_y = irandom_range(of(spawn_area)[bbox_top], of(spawn_area)[bbox_bottom]);
    // Create has already run inside instance_create, so these values replace the mover's noone and
    // -1 defaults.
    of(unit)[parent] = id;
    of(unit)[spawned_by] = id;
    ds_list_add(spawn_list, unit);
    event_user(1);
    of(unit)[form_pos] = avaliable_slot;
    if (avaliable_slot >= 0) form_slot[avaliable_slot] = unit;
    of(unit)[HAS_SHIELD] = POD_SHIELD;
    // Plain names are the unit's here, so SPAWNING and drone_speed come from it, while the point
    // comes from the spawner through other.
    WITH(unit)
    {
        STATE = SPAWNING;
        ai_make_path_xy(other.spawn_x, other.spawn_y);
        current_speed = drone_speed;
        ai_start_path();
    }
    if (spawn_display != noone) {
        WITH(spawn_display)
        {
            STATE = OPEN;
            alarm[0] = spawn_time;
        }
    }
}

EVENT(obj_Ai_Mover_Spawner, User, 1)
{
    avaliable_slot = -1;
    for (int i = 0; i < 10; ++i) {
        // Instance ids start at 100000, so smaller values are free marks; a holder that no longer
        // exists gives its slot back.
        Value holder = form_slot[i];
        if (holder >= 100000 && !instance_exists(holder)) form_slot[i] = -1;
    }
    // Searches spawn_limit slots from start_slot on: with 3 and 3 these are 3, 4 and 5. If none is
    // free, the result stays -1 and User 0 records no holder.
    for (Value i = start_slot; i <= start_slot + spawn_limit - 1; i += 1) {
        if (!(form_slot[i] > 0.5)) {
            avaliable_slot = i;
            break;
        }
    }
}

EVENT(obj_Ai_Mover_Spawner, User, 2)
{
    PATH_FOUND = 0;
    if (Reaches(target)) PATH_FOUND = 1;
}

EVENT(obj_Ai_Mover_Spawner, User, 3)
{
    // Alarm 0 runs this event, so re-arming it here keeps the check repeating.
    alarm[0] = path_check_time;
    // The answer is all the check needs: the test path does not stay.
    Value before = drone_path;
    CAN_REACH = ai_make_path_xy(global.player_pos_x, global.player_pos_y);
    if (path_exists(drone_path) && drone_path != before) path_delete(drone_path);
    drone_path = noone;
}

EVENT(obj_Ai_Mover_Spawner, Draw)
{
    draw_self();
    // The dot shows the last check's answer, which can be up to path_check_time old.
    draw_set_colour(CAN_REACH > 0.5 ? c_lime : c_red);
    draw_circle(x, y, 5, false);
}
