// The objective controller's timers: the victory and failure check, the hand-over from a decided mission
// to the result room or the next stage, the listing of the objective list, the HUD arrow's nearest
// objective and the path-finding grids made again.
#include "game/kit/Kit.h"

// Decides the mission and carries the result out as a chain of alarms. Alarm 0 polls for a loss or
// an empty objective list and calls Lost or Won, which stop the game and start alarm 1; that one
// tells the control panel how to fade, and alarm 2 changes the room. Alarm 6 keeps the arrow's
// target fresh beside this chain, woken by each poll. Results pass to the control panel before the
// controller's own counts are cleared.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, DEFEND_ZUVAZ, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET,
          HUD_CREATE, IM_TUT_LEVEL, MISSION_WIN, OBJECTIVE_HIGHLIGHT, STEAM_ON, SUCCESS, TUT_LEVEL, a,
          check_count, continue_to, cross_fade_out, current_node, damage_caused_percent, damage_exploit_factor,
          dest_building_dead, dest_building_total, fade_to_black, game_running, grid_size, grid_size_large,
          hud_ON, is_race, last_room, link_grid, mission_Complete, nearest_objective_id, obj_num,
          objective_arrow_list, objective_monitor_list, path_grid, path_grid_large, player_failed, player_lost,
          player_pos_x, player_pos_y, primary_objective, region_exp_factor_ceres, region_exp_percent_ceres,
          region_owned_ceres, resource_points, resource_reward, stage_num, tut_level_num, victory_Check,
          zuvaz_health);
SCRIPTS(set_pf_grid, set_pf_basic_grid);

FILE_LOCAL_BEGIN
// A test that cuts the value to a whole number first: 0.9 is false here.
bool Whole(const Value& value) { return value.Int() > 0; }

void Lost()
{
    player_failed = 1;
    of(obj_ControlPanel)[player_failed] = 1;
    // With this at 0 the poll in alarm 0 returns early, so a mission is decided only once.
    global.game_running = 0;
    of(obj_ControlPanel)[stage_num] = 0;
    global.MISSION_WIN = 0;
    SUCCESS = 0;
    // Has to run before DEFEND_ZUVAZ is cleared below; a failed defence costs one point of
    // zuvaz_health.
    if (global.DEFEND_ZUVAZ) of(obj_ControlPanel)[zuvaz_health] = Value(of(obj_ControlPanel)[zuvaz_health]) - 1;
    dest_building_total = 0;
    dest_building_dead = 0;
    damage_caused_percent = 0;
    global.DEFEND_ZUVAZ = 0;
    alarm[1] = 10;
}

void Won()
{
    global.game_running = 0;
    AUTO_OBJ_ARROW = 0;
    if (global.TUT_LEVEL) global.IM_TUT_LEVEL[global.tut_level_num.Int()] = 0;
    alarm[1] = 10;
    SUCCESS = 1;
    global.MISSION_WIN = 1;
    // No building counted means no damage done: 0 percent (50 / 0 would be no number, and the campaign
    // files keep what is handed on here).
    if (dest_building_total == 0)
        damage_caused_percent = 0;
    else
        damage_caused_percent = ceil(50 / dest_building_total * dest_building_dead);
    // With 3 of 4 buildings dead the damage is ceil(37.5) = 38 percent, and the factor ceil(62 *
    // 0.33) = 21. Losing every building counts as 50 percent, not 100.
    damage_exploit_factor = ceil((100 - damage_caused_percent) * 0.33);
    // -4 means no further stage. Only then is the region credited, so the damage figures of
    // earlier stages are dropped when they are zeroed below.
    if (continue_to == -4) {
        WITH(obj_ControlPanel) {
            region_owned_ceres[current_node] = 1;
            // Inside WITH a bare name belongs to the panel, so the controller's figures need
            // other, while resource_reward is the panel's own.
            region_exp_percent_ceres[current_node] = other.damage_caused_percent;
            region_exp_factor_ceres[current_node] = other.damage_exploit_factor;
            resource_points += resource_reward;
            event_user(0);
        }
    }
    if (Whole(global.DEFEND_ZUVAZ) && Whole(global.STEAM_ON)) {
        if (!steam_get_achievement("zuvaz_defended")) steam_set_achievement("zuvaz_defended");
    }
    global.DEFEND_ZUVAZ = 0;
    dest_building_total = 0;
    dest_building_dead = 0;
    damage_caused_percent = 0;
    damage_exploit_factor = 0;
}
FILE_LOCAL_END;

EVENT(obj_Objective_Controller, Alarm, 0)
{
    // Armed again before the early return, so the poll goes on while checking is off or the game
    // is stopped.
    alarm[0] = check_count;
    alarm[6] = 1;
    // An empty list counts as a win, so turning victory_Check on before any objective is listed
    // wins at the next poll.
    if (!Whole(victory_Check) || !Whole(global.game_running)) return;
    // Tested first: a ship lost in the same interval as the last objective is a defeat.
    if (player_lost)
        Lost();
    else if (ds_list_empty(objective_monitor_list))
        Won();
}

EVENT(obj_Objective_Controller, Alarm, 1)
{
    show_debug_message("**********Sending hud off message**********");
    of(obj_ControlPanel)[hud_ON] = 0;
    // Only the final room reports a completed mission; a stage won on the way cross-fades, and a
    // loss fades to black in either case.
    if (last_room) {
        show_debug_message("Is last room.");
        if (SUCCESS) {
            of(obj_ControlPanel)[mission_Complete] = 1;
        } else {
            of(obj_ControlPanel)[mission_Complete] = 0;
            of(obj_ControlPanel)[player_failed] = 1;
        }
        of(obj_ControlPanel)[is_race] = is_race;
        of(obj_ControlPanel)[fade_to_black] = 1;
    } else if (SUCCESS) {
        of(obj_ControlPanel)[mission_Complete] = 0;
        of(obj_ControlPanel)[cross_fade_out] = 1;
    } else {
        of(obj_ControlPanel)[mission_Complete] = 0;
        of(obj_ControlPanel)[player_failed] = 1;
        of(obj_ControlPanel)[fade_to_black] = 1;
    }
    // One second for the fade before the room changes.
    alarm[2] = room_speed * 1;
}

EVENT(obj_Objective_Controller, Alarm, 2)
{
    // A stage won on the way keeps its HUD flags for the next room.
    if (Whole(last_room) || Whole(player_lost)) {
        global.HUD_CREATE = 0;
        global.HC_TURRET = 0;
        global.HC_FLIGHT = 0;
        global.HC_MENU = 0;
        global.HC_LIVE = 0;
        global.HC_GUNSWITCH = 0;
    }
    if (SUCCESS) {
        // The room follows continue_to while the fade followed last_room, so the two have to
        // agree.
        if (continue_to == -4)
            room_goto(rm_Success);
        else
            room_goto(continue_to);
    } else {
        room_goto(rm_Failed);
    }
}

EVENT(obj_Objective_Controller, Alarm, 3) {}

EVENT(obj_Objective_Controller, Alarm, 4)
{
    show_debug_message("Monitor list.");
    for (a = 0; a < ds_list_size(objective_monitor_list); a += 1)
        show_debug_message("Monitor list (" + string(a) + ") - " + string(ds_list_find_value(objective_monitor_list, a)));
}

EVENT(obj_Objective_Controller, Alarm, 5) { event_user(2); }

EVENT(obj_Objective_Controller, Alarm, 6)
{
    // Returns without arming itself again, but the poll sets this alarm to 1 each time, so the
    // arrow resumes once the flag is back on.
    if (!AUTO_OBJ_ARROW) return;
    Value n = ds_list_size(objective_arrow_list);
    if (global.game_running) {
        if (global.AUTO_TARGET_ON) {
            if (global.primary_objective == -4) {
                // Cleared first, so that no stale target remains when no listed instance exists
                // any more.
                global.nearest_objective_id = -4;
                // Also the limit of the search: an objective 100000 pixels away or farther is not
                // picked.
                Value best_distance = 100000;
                Value best_id = -4;
                for (obj_num = 0; obj_num < n; obj_num += 1) {
                    Value entry = ds_list_find_value(objective_arrow_list, obj_num);
                    if (instance_exists(entry)) {
                        Value d = point_distance(global.player_pos_x, global.player_pos_y, of(entry)[x], of(entry)[y]);
                        if (d < best_distance) {
                            best_distance = d;
                            best_id = entry;
                        }
                    }
                }
                if (best_id) global.nearest_objective_id = best_id;
            } else {
                global.nearest_objective_id = global.primary_objective;
            }
        }
        // Worked out even with auto-targeting off, from the target last set; touch objectives get
        // no highlight.
        global.OBJECTIVE_HIGHLIGHT = 0;
        if (instance_exists(global.nearest_objective_id) &&
            object_get_name(of(global.nearest_objective_id)[object_index]) != "obj_Objective_Touch")
            global.OBJECTIVE_HIGHLIGHT = 1;
    }
    alarm[6] = room_speed * 1;
}

EVENT(obj_Objective_Controller, Alarm, 7)
{
    // The grids are not freed on their own, so the old ones go before their handles are
    // overwritten; all three must exist by now.
    mp_grid_destroy(global.path_grid);
    mp_grid_destroy(global.path_grid_large);
    mp_grid_destroy(global.link_grid);
    global.grid_size = 8;
    global.path_grid = set_pf_grid(global.grid_size);
    global.grid_size_large = 16;
    global.path_grid_large = set_pf_grid(global.grid_size_large);
    global.link_grid = set_pf_basic_grid(8);
}
