// The game's global scripts, callable directly from game code: `scr_Parser()`.
#pragma once
#include "game/kit/Functions.h"

// Mission data files
DECLARE_SCRIPT(scr_Setup_Mission_Info)
DECLARE_SCRIPT(scr_RED_Mission_Briefing_Text)
DECLARE_SCRIPT(scr_Setup_Mission_Order)
DECLARE_SCRIPT(scr_Parser)
DECLARE_SCRIPT(load_mission_log_text)
