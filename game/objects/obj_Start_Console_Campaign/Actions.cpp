// The campaign start console's actions: the screens it opens, the main menu's, campaign list's and
// options' entries, the main menu's texts from the language folder, and the settings saved at game end.
#include "game/kit/Kit.h"
#include "game/scripts/TextLines.h"

// Input and drawing both compare SCREENMODE, so one assignment here moves the console to another
// screen. Input stores the chosen row in `selected` and raises a user event: 1 acts on the main
// menu, 4 on the campaign list, 3 on the options, while 0 and 5 open the main menu and the
// language screen. Campaign state lives in obj_ControlPanel, so the branches set it up there under
// WITH before they save or change room. Event 6 fills `commas`, the main menu's texts, and is
// raised once from Create.
VARIABLES(CAMPAIGN_LIVE, CAMPAIGN_START, DEF_FULLSCREEN, FULLSCREEN, LANG, NO_BONE_DATA, SCREENMODE,
          SM_CAMPAIGN_SELECT, SM_LANG, SM_MAINMENU, SM_OPT, SM_START, active_action, active_lx, active_ly, active_rx,
          active_ry, but_action, but_lx, but_ly, but_rx, but_ry, campaign_current, campaign_room, commas,
          current_cutscene, file, file_name, num_Story, options_list, resource_points, selected);
SCRIPTS(camp_ini_save, load_campaign_data, load_tutorial_state, load_unlock_data, save_campaign_data,
        save_tutorial_state, save_unlock_data, settings_ini_save);

FILE_LOCAL_BEGIN

// A screen of menu rows: the opened look, the menu rows live for the mouse.
void CampaignShow(const kit::Value& mode)
{
    using namespace kit::vars;
    SCREENMODE = mode;
    NO_BONE_DATA = 0;
    skeleton_animation_set_ext("buttons0", 2);
    skeleton_animation_set_ext("start2", 4);
    skeleton_animation_set_ext("title1", 3);
    // Track 6 is also where Alarm 2 plays "story1", so this puts the story part back to "story0".
    skeleton_animation_set_ext("story0", 6);
    // The click test loops over the length of active_lx and uses the same index in the other
    // arrays, so the whole set has to be switched together.
    active_lx = but_lx;
    active_ly = but_ly;
    active_rx = but_rx;
    active_ry = but_ry;
    active_action = but_action;
}

// Rebuilds row 0 from global.FULLSCREEN, so it must follow each change of the setting or the row
// shows the old state.
void CampaignFullscreenLine()
{
    using namespace kit::vars;
    options_list[0] = Value("Fullscreen - ") + (global.FULLSCREEN > 0.5 ? "ON" : "OFF");
}

// Both branches that start a campaign call this after the control panel's own event, so the saves
// see the state that event leaves.
void CampaignSaves()
{
    using namespace kit::vars;
    save_campaign_data();
    save_unlock_data();
    save_tutorial_state();
}

FILE_LOCAL_END;

EVENT(obj_Start_Console_Campaign, User, 0) { CampaignShow(SM_MAINMENU); }

EVENT(obj_Start_Console_Campaign, User, 5) { CampaignShow(SM_LANG); }

EVENT(obj_Start_Console_Campaign, User, 1)
{
    global.num_Story = 1;
    int entry = Value(selected).Int();
    if (entry == 0) {
        // Without a live campaign the Continue row does nothing; the drawing shows it in a darker
        // green then.
        if (!(global.CAMPAIGN_LIVE > 0.5)) return;
        load_campaign_data();
        load_unlock_data();
        load_tutorial_state();
        // Read after the three loads, not before. Campaign 0 also hands the control panel an
        // objective file; a value outside 0 to 3 leaves the menu open.
        int campaign = Value(of(obj_ControlPanel)[campaign_current]).Int();
        if (campaign == 0) {
            WITH(obj_ControlPanel)
            {
                file_name = "objective_ceres";
                event_user(4);
            }
            room_goto(rm_Camp_Ceres);
        } else if (campaign >= 1 && campaign <= 3) {
            room_goto(rm_Camp_Ceres);
        }
    } else if (entry == 1) {
        SCREENMODE = SM_CAMPAIGN_SELECT;
        selected = 0;
    } else if (entry == 2) {
        room_goto(rm_Briefing);
    } else if (entry == 3) {
        SCREENMODE = SM_OPT;
        selected = 0;
        // Remembers the setting as the options open, for Cancel to put back.
        DEF_FULLSCREEN = global.FULLSCREEN;
    } else if (entry == 4) {
        game_end();
    }
}

EVENT(obj_Start_Console_Campaign, User, 4)
{
    int entry = Value(selected).Int();
    if (entry == 0) {
        WITH(obj_ControlPanel) { event_user(1); }
        CampaignSaves();
        global.CAMPAIGN_LIVE = 1;
        global.CAMPAIGN_START = 1;
        camp_ini_save();
        WITH(obj_ControlPanel)
        {
            current_cutscene = "cut_ceres";
            campaign_room = rm_Camp_Ceres;
        }
        room_goto(rm_Cutscene);
    } else if (entry == 1) {
        WITH(obj_ControlPanel)
        {
            event_user(2);
            // Set after the control panel's event, so the event cannot overwrite the 100, and
            // before the saves.
            resource_points = 100;
        }
        CampaignSaves();
        global.CAMPAIGN_LIVE = 1;
        camp_ini_save();
        room_goto(rm_Camp_Ceres);
    } else if (entry == 2) {
        // Plays the cutscene only: nothing is saved and CAMPAIGN_LIVE stays as it was.
        WITH(obj_ControlPanel)
        {
            current_cutscene = "cut_ceres";
            campaign_room = rm_Camp_Ceres;
        }
        room_goto(rm_Cutscene);
    }
}

EVENT(obj_Start_Console_Campaign, User, 3)
{
    int entry = Value(selected).Int();
    if (entry == 0) {
        global.FULLSCREEN = global.FULLSCREEN <= 0.5 ? 1 : 0;
        window_set_fullscreen(global.FULLSCREEN);
        CampaignFullscreenLine();
    } else if (entry == 1) {
        SCREENMODE = SM_MAINMENU;
        selected = 0;
        // The toggle acts on the window at once, so Cancel must restore the setting, the window
        // and the row's text.
        global.FULLSCREEN = DEF_FULLSCREEN;
        window_set_fullscreen(global.FULLSCREEN);
        CampaignFullscreenLine();
    } else if (entry == 2) {
        SCREENMODE = SM_MAINMENU;
        selected = 0;
        // The window already shows the chosen mode, so Apply has only to store it.
        settings_ini_save();
    }
}

EVENT(obj_Start_Console_Campaign, User, 6)
{
    // With LANG "EN" the path ends in Localisation/EN/mainmenu.txt.
    file = working_directory + "Localisation/" + global.LANG + "/mainmenu.txt";
    text_lines::Text text = text_lines::Read(file);
    // The entries act by their place: a text that lost lines (or is missing) cannot say which went, so all
    // five show the console's own labels.
    const char* own[5] = {"Continue", "Campaigns", "Briefing", "Options", "Quit"};
    bool lost = text_lines::Short(text, 5, "the console's own labels are shown");
    for (int i = 0; i < 5; ++i) commas[i] = lost ? Value(own[i]) : text_lines::Line(text, i, "");
}

EVENT(obj_Start_Console_Campaign, Room_End) { SCREENMODE = SM_START; }

EVENT(obj_Start_Console_Campaign, Other, 3) { settings_ini_save(); }
