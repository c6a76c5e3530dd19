// The game's global scripts, callable directly from game code: `scr_Parser()`.
#pragma once
#include "game/kit/Functions.h"

// Mission data files
DECLARE_SCRIPT(scr_Setup_Mission_Info)
DECLARE_SCRIPT(scr_RED_Mission_Briefing_Text)
DECLARE_SCRIPT(scr_Setup_Mission_Order)
DECLARE_SCRIPT(scr_Parser)
DECLARE_SCRIPT(load_mission_log_text)

// Save slots and settings
DECLARE_SCRIPT(save_game)
DECLARE_SCRIPT(load_game)
DECLARE_SCRIPT(save_header)
DECLARE_SCRIPT(load_header)
DECLARE_SCRIPT(save_campaign_data)
DECLARE_SCRIPT(load_campaign_data)
DECLARE_SCRIPT(cloud_save_campaign_data)
DECLARE_SCRIPT(cloud_load_campaign_data)
DECLARE_SCRIPT(save_unlock_data)
DECLARE_SCRIPT(load_unlock_data)
DECLARE_SCRIPT(save_tutorial_state)
DECLARE_SCRIPT(load_tutorial_state)
DECLARE_SCRIPT(save_ship_setup)
DECLARE_SCRIPT(load_ship_setup)
DECLARE_SCRIPT(settings_ini_load)
DECLARE_SCRIPT(settings_ini_save)
DECLARE_SCRIPT(camp_ini_load)
DECLARE_SCRIPT(camp_ini_save)
