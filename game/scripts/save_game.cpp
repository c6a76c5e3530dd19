// Saving and loading a whole save slot: the header, the campaign regions with the ship set-up, the
// unlocks and the tutorial state, in that order.
#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"

VARIABLES(IS_XBOX, campaign_current, save_slot);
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

// 1 when the slot is to be played: read whole, or the player chose to continue without its damaged files;
// 0 when the player chose to leave a damaged slot as it was.
SCRIPT(load_game)
{
    bool play = slot_files::WholeLoad(of(obj_ControlPanel)[save_slot], [] {
        load_header();
        load_campaign_data();
        load_unlock_data();
        load_tutorial_state();
    });
    RETURN(play ? 1 : 0);
}
