// The objective controller across rooms: each room start builds the path-finding grids, gives the player
// the profile's lives and arms the timers; each room end drops the grids and the mission's values; the
// game's end writes the story and medal maps to their files and frees the controller's structures.
#include "game/kit/Kit.h"

// Brackets each room with setup and cleanup, and saves when the game ends. Room Start fills the
// grid globals; Room End frees those same grids and puts the mission values back to their
// defaults, so a grid handle is good for one room only. The story and medal maps stay in memory
// from room to room, and Game End must write them to their files before it destroys them.
VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, GRAVITY_ON, SCORE_CHECK, bronze_Medal, continue_to, current_Done,
          current_Mission, gold_Medal, grid_size, grid_size_large, last_room, link_grid, max_lives, medal_file,
          nearest_objective_id, num_Story, objective_List, objective_arrow_list, objective_collect,
          objective_destroy, objective_disable, objective_file, objective_gate, objective_map,
          objective_monitor_list, path_grid, path_grid_large, player_bonus_missed, player_bonus_points,
          player_failed, player_lost, primary_objective, race_Started, race_lost, score_ally, score_player,
          score_race_times, silver_Medal, story_available, time_Limit, trace_grid, waypoint_race);
SCRIPTS(set_pf_grid, set_pf_basic_grid, set_trace_grid);

EVENT(obj_Objective_Controller, Room_Start)
{
    lives = Value(of(obj_Player_Info)[max_lives]);
    alarm[4] = 1;
    alarm[6] = 30;
    // Both sizes are kept in globals because user event 2 rebuilds the two path grids from them;
    // the link and trace grids take fixed numbers instead.
    global.grid_size = 8;
    global.path_grid = set_pf_grid(global.grid_size);
    global.grid_size_large = 16;
    global.path_grid_large = set_pf_grid(global.grid_size_large);
    global.trace_grid = set_trace_grid(16);
    global.link_grid = set_pf_basic_grid(8);
    // Reset here and not with the other mission values in Room End, so the flag outlasts the room
    // it was set in until the next one starts.
    player_failed = 0;
    WITH(obj_Ai_Defend_Area) { event_user(1); }
}

EVENT(obj_Objective_Controller, Room_End)
{
    mp_grid_destroy(global.path_grid);
    mp_grid_destroy(global.path_grid_large);
    mp_grid_destroy(global.link_grid);
    // The trace grid is made anew at every room start too; it goes with the others.
    mp_grid_destroy(global.trace_grid);
    AUTO_OBJ_ARROW = 1;
    global.GRAVITY_ON = 1;
    last_room = 0;
    race_Started = 0;
    continue_to = -4;
    time_Limit = 120000;
    race_lost = 0;
    player_lost = 0;
    player_bonus_points = 0;
    player_bonus_missed = 0;
    score_player = 0;
    score_ally = 0;
    SCORE_CHECK = 0;
    global.AUTO_TARGET_ON = 1;
    // -4 is noone, so neither global keeps the id of an instance that went with the room.
    global.nearest_objective_id = -4;
    global.primary_objective = -4;
    // Emptied, not destroyed: Create makes this list once and later rooms go on using the same
    // handle.
    ds_list_clear(objective_monitor_list);
}

EVENT(obj_Objective_Controller, Game_End)
{
    ds_map_secure_save(gold_Medal, "g" + medal_file + ".dat");
    ds_map_secure_save(bronze_Medal, "b" + medal_file + ".dat");
    ds_map_secure_save(silver_Medal, "s" + medal_file + ".dat");

    ds_map_replace(objective_map, "num_Story", global.num_Story);
    // Array indexes start at 0 but keys at 1: current_Mission[0] goes under cm_ep_1 and
    // current_Mission[2] under cm_ep_3. Create reads the same keys back, so both sides must change
    // together.
    for (Value i = 0; i <= 2; i += 1) ds_map_replace(objective_map, "cm_ep_" + string(i + 1), global.current_Mission[i]);
    for (Value i = 0; i <= 2; i += 1) ds_map_replace(objective_map, "story_" + string(i + 1), global.story_available[i]);
    for (Value i = 0; i <= 3; i += 1) ds_map_replace(objective_map, "done_" + string(i + 1), global.current_Done[i]);
    ds_map_secure_save(objective_map, objective_file + ".dat");

    for (const Value& list : {Value(objective_disable), Value(objective_destroy), Value(objective_collect),
                              Value(objective_gate), Value(score_race_times), Value(objective_monitor_list),
                              Value(objective_arrow_list)})
        if (ds_exists(list, ds_type_list)) ds_list_destroy(list);
    if (ds_exists(objective_List, ds_type_queue)) ds_queue_destroy(objective_List);
    if (ds_exists(waypoint_race, ds_type_priority)) ds_priority_destroy(waypoint_race);
    for (const Value& map : {Value(gold_Medal), Value(bronze_Medal), Value(silver_Medal), Value(objective_map)})
        if (ds_exists(map, ds_type_map)) ds_map_destroy(map);
}
