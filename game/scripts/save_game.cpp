// Saving and loading a whole save slot: the header, the campaign regions with the ship set-up, the
// unlocks and the tutorial state, in that order.
#include "game/kit/Kit.h"

VARIABLES(IS_XBOX, campaign_current);
SCRIPTS(load_campaign_data, load_header, load_tutorial_state, load_unlock_data, save_campaign_data,
          save_header, save_tutorial_state, save_unlock_data);

SCRIPT(save_game)
{
    if (global.IS_XBOX) return;
    show_debug_message("###### Saving Game #######");
    if (of(obj_ControlPanel)[campaign_current] == -1) show_debug_message("Campaign number error.");
    save_header();
    save_campaign_data();
    save_unlock_data();
    save_tutorial_state();
}

SCRIPT(load_game)
{
    load_header();
    load_campaign_data();
    load_unlock_data();
    load_tutorial_state();
}
