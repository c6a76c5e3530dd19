// The mission controller's campaign operations, each performed by others inside a with-statement on it:
// the won mission's unlocks, a new campaign, a debug campaign with everything open, the objective texts,
// the race records to their files and the mission timer's start.
#include "game/objects/obj_ControlPanel/ControlPanel.h"

#include "game/kit/Kit.h"

VARIABLES(CAMPAIGN_PERFECT, CAMP_TUT_FIRST_TIME, CAN_EXPLOIT, CMP_MONITOR, HANGAR_TUT_MONITOR, IM_MONITOR,
          IM_TUT_LEVEL, LOADOUT_ACCESS, TIMER_ON, TUT_LEVEL, USE_TUTORIAL, bomb_count_max, campaign_current,
          ceres_records, current_node, end_time, equipment_unlocked, f_name, file, file_name, mars_records,
          max_lives, mission_time, objective_text, pause_time, player_Ship, primary_weapon_unlocked,
          region_exp_factor_ceres, region_exp_percent_ceres, region_exploit_ceres, region_owned_ceres,
          region_resources_ceres, resource_bonus, resource_cost, resource_found, resource_points,
          resource_reward, reward_num_primary, reward_num_secondary, reward_num_ship, secondary_num,
          secondary_weapon_unlocked, ship_unlocked, start_time, total_time, turret_gun_num, tut_level_num,
          zuvaz_health, zuvaz_max_health);

FILE_LOCAL_BEGIN

void ClearResourcesFound()
{
    resource_found[1000] = 0;
    for (Value i = 0; i <= 999; i += 1) resource_found[i] = 0;
}

FILE_LOCAL_END;

EVENT(obj_ControlPanel, User, 0)
{
    ship_unlocked[reward_num_ship] = 1;
    primary_weapon_unlocked[reward_num_primary] = 1;
    secondary_weapon_unlocked[reward_num_secondary] = 1;
}

// The Mars campaign (1) starts with more ships and weapons, without the tutorial, and keeps the loadout
// and exploit switches as they were.
EVENT(obj_ControlPanel, User, 1)
{
    resource_points = 10;
    resource_reward = 0;
    resource_cost = 0;
    resource_bonus = 0;
    current_node = 0;
    region_owned_ceres[0] = 0;
    region_exploit_ceres[0] = 0;
    region_exp_percent_ceres[0] = 0;
    region_exp_factor_ceres[0] = 0;
    for (Value i = 0; i <= 23; i += 1) {
        region_owned_ceres[i] = 0;
        region_exploit_ceres[i] = 0;
        region_exp_factor_ceres[i] = 0;
        region_resources_ceres[i] = 100;
    }
    reward_num_ship = 0;
    reward_num_primary = 0;
    reward_num_secondary = 0;
    zuvaz_max_health = 6;
    zuvaz_health = zuvaz_max_health;
    control_panel::FillShipNames();
    for (Value i = 0; i <= 7; i += 1) ship_unlocked[i] = 0;
    ship_unlocked[0] = 1;
    if (campaign_current == 1) {
        ship_unlocked[2] = 1;
        ship_unlocked[3] = 1;
        ship_unlocked[4] = 1;
        ship_unlocked[5] = 1;
    }
    control_panel::FillPrimaryWeaponNames();
    for (Value i = 0; i <= 15; i += 1) primary_weapon_unlocked[i] = 0;
    primary_weapon_unlocked[0] = 1;
    primary_weapon_unlocked[6] = 1;
    if (campaign_current == 1) {
        primary_weapon_unlocked[1] = 1;
        primary_weapon_unlocked[2] = 1;
    }
    control_panel::FillSecondaryWeaponNames();
    for (Value i = 0; i <= 4; i += 1) secondary_weapon_unlocked[i] = 0;
    secondary_weapon_unlocked[0] = 1;
    secondary_weapon_unlocked[1] = 1;
    if (campaign_current == 1) {
        secondary_weapon_unlocked[2] = 1;
        secondary_weapon_unlocked[3] = 1;
    }
    control_panel::FillEquipmentNames();
    for (Value i = 0; i <= 15; i += 1) equipment_unlocked[i] = 0;
    equipment_unlocked[0] = 1;
    equipment_unlocked[1] = 1;
    equipment_unlocked[4] = 1;
    equipment_unlocked[8] = 1;
    ClearResourcesFound();
    CAMPAIGN_PERFECT = 1;
    control_panel::ResetTutorialFlags();
    USE_TUTORIAL = campaign_current == 0 ? 1 : 0;
    WITH(obj_Player_Info) {
        secondary_num = 0;
        max_lives = 3;
        bomb_count_max = 3;
        player_Ship = 0;
        turret_gun_num = 0;
    }
    if (campaign_current == 0) {
        global.LOADOUT_ACCESS = 0;
        global.CAN_EXPLOIT = 0;
    }
}

// Everything open: the first eighteen regions owned, every ship, weapon and piece of equipment.
EVENT(obj_ControlPanel, User, 2)
{
    resource_points = 100;
    resource_reward = 0;
    resource_cost = 0;
    current_node = 0;
    region_owned_ceres[0] = 0;
    region_exploit_ceres[0] = 0;
    for (Value i = 0; i <= 17; i += 1) {
        region_owned_ceres[i] = 1;
        region_exploit_ceres[i] = 0;
    }
    reward_num_ship = 0;
    reward_num_primary = 0;
    reward_num_secondary = 0;
    zuvaz_max_health = 6;
    zuvaz_health = zuvaz_max_health;
    control_panel::FillShipNames();
    for (Value i = 0; i <= 7; i += 1) ship_unlocked[i] = 1;
    control_panel::FillPrimaryWeaponNames();
    for (Value i = 0; i <= 15; i += 1) primary_weapon_unlocked[i] = 1;
    control_panel::FillSecondaryWeaponNames();
    for (Value i = 0; i <= 4; i += 1) secondary_weapon_unlocked[i] = 1;
    control_panel::FillEquipmentNames();
    for (Value i = 0; i <= 15; i += 1) equipment_unlocked[i] = 1;
    ClearResourcesFound();
}

// One objective text per line of "Objectives\<file_name>.txt"; "xxx" marks the entries the file does not
// fill.
EVENT(obj_ControlPanel, User, 4)
{
    for (Value i = 0; i <= 49; i += 1) objective_text[i] = "xxx";
    f_name = working_directory + "Objectives\\" + file_name + ".txt";
    Value count = 0;
    Value text = -1;
    // A file that is there but cannot be opened counts as absent: its end would never be reached.
    if (file_exists(f_name)) text = file_text_open_read(f_name);
    if (text >= 0) {
        while (!file_text_eof(text)) {
            Value line = file_text_read_string(text);
            file_text_readln(text);
            objective_text[count] = line;
            count += 1;
        }
        file_text_close(text);
    } else {
        show_debug_message("Failed to load objectives text");
    }
}

EVENT(obj_ControlPanel, User, 5)
{
    file = working_directory + "Objectives/ceres_records.dat";
    ds_map_secure_save(ceres_records, file);
    file = working_directory + "Objectives/mars_records.dat";
    ds_map_secure_save(mars_records, file);
}

EVENT(obj_ControlPanel, User, 6)
{
    end_time = 0;
    total_time = 0;
    mission_time = 0;
    pause_time = 0;
    start_time = current_time;
    TIMER_ON = 1;
}
