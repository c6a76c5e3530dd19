// The resource crate, silver (worth 2) and the parent of gold and red: delivered, it adds its resources to
// the campaign and is recorded as found; scraped along damaging blockout on the hook it breaks after 64
// hits; found before, it is gone at room start.
#include "game/kit/Kit.h"

// Tracks a crate from the hook to one of three ends. Begin_Step works out whether it moves, hangs
// on the hook and has left its resting place; the collision event uses that to count damage, and
// End_Step breaks the crate when its health is gone. All ends pass through Destroy, which tells
// them apart by AM_FOUND and ALIVE, so those flags must be set before instance_destroy.
VARIABLES(ALIVE, AM_FOUND, CARRIED, MOVING, SILVER, STEAM_ON, UNIQUE, VULVERABLE, buf_x, buf_y, crate_num,
          hook_point, last_x, last_y, lx, ly, my_health, parent_id, parsys_below, part_Shrapnel_Uranium, pemitt,
          picked_up, resource_found, resource_points, resources);

EVENT(obj_Resource_Crate_Silver, Create)
{
    event_inherited();
    hook_point = instance_create(x, y - 21, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    // The same 21 pixels as the offset at which the hook point was just created above the crate.
    of(hook_point)[hook_point] = 21;
    lx = x;
    buf_x = x;
    last_x = x;
    ly = y;
    buf_y = y;
    last_y = y;
    MOVING = 0;
    VULVERABLE = 0;
    picked_up = 0;
    ALIVE = 1;
    SILVER = 1;
    resources = 2;
    crate_num = 1000;
    AM_FOUND = 0;
    UNIQUE = 1;
    my_health = 64;
    pemitt = part_emitter_create(global.parsys_below);
}

EVENT(obj_Resource_Crate_Silver, Room_Start)
{
    if (UNIQUE > 0.5 && of(obj_ControlPanel)[resource_found][crate_num] == 1) {
        // Without this flag Destroy would take the removal for a delivery and pay the resources
        // again.
        AM_FOUND = 1;
        instance_destroy();
    }
}

EVENT(obj_Resource_Crate_Silver, Begin_Step)
{
    // A two-slot history: at x 100 and then 103, last_x becomes 100 and buf_x 103, so last_x is
    // the previous step's position.
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
    CARRIED = place_meeting(x, y, obj_Hook) ? 1 : 0;
    if (x == last_x && y == last_y) {
        MOVING = 0;
        VULVERABLE = 0;
        // At rest, the starting point for the distance test moves along.
        lx = x;
        ly = y;
    } else {
        MOVING = 1;
    }
    // Damage starts more than 10 pixels from the last resting point: lifted 10 it is still immune,
    // lifted 11 it is not. This spares the crate contacts at pick-up.
    if (MOVING && point_distance(x, y, lx, ly) > 10) VULVERABLE = 1;
}

EVENT(obj_Resource_Crate_Silver, Collision_obj_Blockout_Parent, 0) {}

EVENT(obj_Resource_Crate_Silver, Collision_obj_Blockout_Col_Parent, 0)
{
    show_debug_message("Crate Impact");
    if (CARRIED && VULVERABLE) {
        image_blend = c_red;
        // One hit per step for each blockout touched, so 64 steps against a single piece break it.
        my_health -= 1;
    }
}

EVENT(obj_Resource_Crate_Silver, Draw_End) { image_blend = c_white; }

EVENT(obj_Resource_Crate_Silver, End_Step)
{
    if (my_health <= 0) {
        ALIVE = 0;
        instance_destroy();
    }
}

EVENT(obj_Resource_Crate_Silver, Destroy)
{
    // Neither found before nor broken, so it counts as delivered: silver pays 2 and its crate_num
    // is marked.
    if (!AM_FOUND && ALIVE) {
        of(obj_ControlPanel)[resource_points] += resources;
        of(obj_ControlPanel)[resource_found][crate_num] = 1;
    }
    if (!ALIVE) {
        // The burst needs the emitter, so it comes before the emitter is destroyed.
        part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_top, bbox_bottom,
                            ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Shrapnel_Uranium, 9);
    }
    part_emitter_destroy(global.parsys_below, pemitt);
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    if (global.STEAM_ON > 0.5) {
        if (SILVER) {
            Value n = steam_get_stat_int("silver_crates_collected");
            steam_set_stat_int("silver_crates_collected", n + 1);
        } else {
            Value n = steam_get_stat_int("gold_crates_collected");
            steam_set_stat_int("gold_crates_collected", n + 1);
        }
        // Rebuilt from both counts after the increase: 8 silver and 3 gold give 11.
        steam_set_stat_int("total_crates",
                           steam_get_stat_int("silver_crates_collected") + steam_get_stat_int("gold_crates_collected"));
    }
}
