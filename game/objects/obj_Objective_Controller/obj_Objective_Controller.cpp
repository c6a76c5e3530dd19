// The objective controller's state: the mission values other objects read and write on it, its objective
// lists, and the story map and the three medal maps, read from their files or made from the defaults.
#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"

VARIABLES(AUTO_OBJ_ARROW, AUTO_TARGET_ON, BRIEFING, DEBUG_LEVEL_UNLOCK, GRAVITY_ON, SCORE_CHECK, SUCCESS, db_filenum,
          TUTORIAL, badguy_Count, bronze_Medal, check_count, continue_to, current_Cap, current_Done,
          current_Mission, current_briefing, damage_caused_percent, damage_exploit_factor, dest_building_dead,
          dest_building_total, dialogue_object, game_running, gold_Medal, has_won, is_race, last_room,
          medal_file, mission_tip, next_Room, num_Story, objective_List, objective_arrow_list,
          objective_collect, objective_controller, objective_destroy, objective_disable, objective_file,
          objective_gate, objective_map, objective_monitor_list, player_active, player_alive,
          player_bonus_missed, player_bonus_points, player_failed, player_lost, player_skin, primary_objective,
          race_Started, race_lost, save_slot, score_ally, score_player, score_race_times, selected_mission,
          silver_Medal, spawn_Point, story_available, time_End, time_Limit, time_Start, time_Target, tip_file,
          tut_next_room, tut_num, victory_Check, waypoint_race);

FILE_LOCAL_BEGIN
// The protected map in the file, or -1 when the file is missing or does not load (written on another
// machine, or cut short): such a file is kept aside, said, and made again from the defaults.
Value LoadMap(const Value& name, const char* what)
{
    if (!file_exists(name)) return -1;
    Value map = ds_map_secure_load(name);
    if (!ds_exists(map, ds_type_map)) {
        show_debug_message("Unreadable file " + name + ", made again from the defaults.");
        slot_files::KeepDamagedAndSay(name, what);
        return -1;
    }
    return map;
}

// A medal map from its file, or a new one with every episode's missions unearned, saved at once.
Value MedalMap(const Value& letter)
{
    Value name = letter + medal_file + ".dat";
    Value map = LoadMap(name, "The medal record");
    if (map != -1) return map;
    map = ds_map_create();
    for (Value e = 0; e <= 3; e += 1)
        for (Value m = 0; m <= 11; m += 1) ds_map_add(map, string(e) + "_" + string(m), 0);
    ds_map_secure_save(map, name);
    return map;
}
FILE_LOCAL_END;

EVENT(obj_Objective_Controller, Create)
{
    spawn_Point = -4;
    next_Room = -4;
    continue_to = -4;
    victory_Check = 0;
    has_won = 0;
    is_race = 0;
    race_Started = 0;
    race_lost = 0;
    player_lost = 0;
    SCORE_CHECK = 0;
    badguy_Count = 0;
    time_Start = 0;
    time_End = 0;
    time_Target = 0;
    time_Limit = 120000;

    check_count = room_speed * 0.2;
    alarm[0] = check_count;

    global.game_running = 0;
    global.player_alive = 0;
    global.player_active = 0;
    global.objective_controller = id;
    global.num_Story = -1;
    global.player_skin = 0;
    global.primary_objective = -4;

    TUTORIAL = 0;
    last_room = 0;
    player_failed = 0;
    player_bonus_points = 0;
    player_bonus_missed = 0;
    score_player = 0;
    score_ally = 0;
    global.dialogue_object = -4;
    AUTO_OBJ_ARROW = 1;
    BRIEFING = 1;
    global.GRAVITY_ON = 1;
    global.DEBUG_LEVEL_UNLOCK = 1;
    global.AUTO_TARGET_ON = 1;
    tip_file = "";

    global.save_slot = 16;
    // The number every save-slot file name ends in: the save and campaign INI scripts read it, and the
    // title screen reaches them before anything else would set it.
    global.db_filenum = 16;
    global.current_Mission[0] = 1;
    global.current_Mission[1] = 1;
    global.current_Mission[2] = 1;
    global.current_Cap[0] = 7;
    global.current_Cap[1] = 9;
    global.current_Cap[2] = 4;
    for (Value i = 0; i <= 3; i += 1) global.current_Done[i] = 0;
    global.story_available[0] = 1;
    global.story_available[1] = 1;
    global.story_available[2] = 0;
    global.story_available[3] = 0;

    objective_monitor_list = ds_list_create();
    objective_arrow_list = ds_list_create();
    objective_List = ds_queue_create();
    objective_disable = ds_list_create();
    objective_destroy = ds_list_create();
    objective_collect = ds_list_create();
    objective_gate = ds_list_create();
    score_race_times = ds_list_create();
    waypoint_race = ds_priority_create();

    current_briefing = -1;
    SUCCESS = 0;
    for (Value i = 0; i <= 3; i += 1) mission_tip[i] = "No mission tip set. You're on your own.";

    medal_file = "test" + string(global.save_slot);
    gold_Medal = MedalMap("g");
    bronze_Medal = MedalMap("b");
    silver_Medal = MedalMap("s");

    tut_num = 0;
    tut_next_room = 0;

    objective_file = "obj_test" + string(global.save_slot);
    Value name = objective_file + ".dat";
    objective_map = LoadMap(name, "The story record");
    if (objective_map != -1) {
        global.num_Story = ds_map_find_value(objective_map, "num_Story");
        for (Value i = 0; i <= 2; i += 1) {
            global.current_Mission[i] = ds_map_find_value(objective_map, "cm_ep_" + string(i + 1));
            global.story_available[i] = ds_map_find_value(objective_map, "story_" + string(i + 1));
        }
        for (Value i = 0; i <= 3; i += 1) global.current_Done[i] = ds_map_find_value(objective_map, "done_" + string(i + 1));
    } else {
        objective_map = ds_map_create();
        ds_map_add(objective_map, "num_Story", global.num_Story);
        for (Value i = 0; i <= 2; i += 1) ds_map_add(objective_map, "cm_ep_" + string(i + 1), global.current_Mission[i]);
        for (Value i = 0; i <= 2; i += 1) ds_map_add(objective_map, "story_" + string(i + 1), global.story_available[i]);
        for (Value i = 0; i <= 3; i += 1) ds_map_add(objective_map, "done_" + string(i + 1), global.current_Done[i]);
        ds_map_secure_save(objective_map, name);
    }
    // The third episode is open after every start, whatever the file holds.
    global.story_available[2] = 1;

    selected_mission = -4;
    dest_building_total = 0;
    dest_building_dead = 0;
    damage_caused_percent = 0;
    damage_exploit_factor = 0;
}
