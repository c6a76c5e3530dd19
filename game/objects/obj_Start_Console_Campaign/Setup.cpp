// The campaign start console's set-up: its layout by control scheme and view, skeleton tracks, lists and
// flags at creation, and the hit areas read from the skeleton's bones three steps later.
#include "game/kit/Kit.h"
#include "game/objects/StartConsoleLayout.h"

// Create fills the hit areas with zero placeholders and Alarm 11 replaces them with real
// rectangles once it has read the bones. Three sets are kept, start_, but_ and story_, and the
// active_ arrays hold the one the mouse is tested against. Alarm 11 makes the start set live,
// Alarm 2 the story set, and the user events that open a menu the but_ set. The SM_ numbers given
// here are what the input, drawing and action code compare SCREENMODE with.
VARIABLES(DEF_FULLSCREEN, FULLSCREEN, GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET,
          HUD_CREATE, IS_LITE, MOBILE_CONTROLS, NO_BONE_DATA, SCREENMODE, SM_CAMPAIGN_SELECT, SM_LANG, SM_MAINMENU,
          SM_OPT, SM_START, START_MENU_ON, active_action, active_lx, active_ly, active_rx, active_ry, axis_check,
          axis_count, but_action, but_lx, but_ly, but_num, but_rx, but_ry, button_spacing, button_sprite,
          button_width, camp_list, dev_key, exit_x, exit_y, flag, flag_limit, flag_select, lang_list, menu_font,
          options_list, selected, start_action, start_lx, start_ly, start_rx, start_ry, story_action, story_lx,
          story_ly, story_rx, story_ry, temp_bone_map, text_step, text_x, text_y);
SCRIPTS(camp_ini_load);

FILE_LOCAL_BEGIN

// A bone's room position, the scratch map cleared after it.
void CampaignBone(const kit::Value& bone, kit::Value& bx, kit::Value& by)
{
    using namespace kit::vars;
    skeleton_bone_state_get(bone, temp_bone_map);
    // The bone's values are used as offsets from the instance: with x at 100 and worldX at 40 the
    // result is 140.
    bx = x + ds_map_find_value(temp_bone_map, "worldX");
    by = y + ds_map_find_value(temp_bone_map, "worldY");
    ds_map_clear(temp_bone_map);
}

FILE_LOCAL_END;

EVENT(obj_Start_Console_Campaign, Create)
{
    camp_ini_load();
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    alarm[11] = 3;
    temp_bone_map = ds_map_create();
    NO_BONE_DATA = 1;
    // A stand-by position for the exit area until Alarm 11 reads the "Exit" bone.
    exit_x = x;
    exit_y = y;
    start_console::Layout();
    axis_count = 0;
    axis_check = 5;
    flag_select = 0;
    selected = 0;
    // Fills `commas` now, so the main menu's texts exist before input or drawing asks for them.
    event_user(6);
    but_num = 6;
    text_x = 0;
    // Zero also means "not measured yet": the main menu and campaign list are not drawn while
    // text_y is 0.
    text_y = 0;
    text_step = 27;
    button_spacing = 0;
    menu_font = fnt_Start_Console_PC;
    button_sprite = spr_Button_Highlight;
    if (global.MOBILE_CONTROLS > 0.5) {
        button_spacing = 24;
        menu_font = fnt_Start_Console_Mobile;
        if (view_hview[0] > 500) {
            image_xscale = 1.45;
            image_yscale = 1.45;
            // A row grows from 27 to 39.15; with the spacing of 24 the rows then lie 63.15 apart.
            text_step = text_step * 1.45;
        }
    }
    button_width = sprite_get_width(spr_Button_Highlight);
    global.IS_LITE = 0;
    // One zero entry makes each array exist, so the click loop has something to read before Alarm
    // 11.
    start_lx[0] = 0;
    start_ly[0] = 0;
    start_rx[0] = 0;
    start_ry[0] = 0;
    but_lx[0] = 0;
    but_ly[0] = 0;
    but_rx[0] = 0;
    but_ry[0] = 0;
    but_action[0] = 0;
    story_lx[0] = 0;
    story_ly[0] = 0;
    story_rx[0] = 0;
    story_ry[0] = 0;
    story_action[0] = 0;
    active_lx[0] = 0;
    active_ly[0] = 0;
    active_rx[0] = 0;
    active_ry[0] = 0;
    active_action[0] = 0;
    start_action[0] = 0;
    start_action[1] = 10;
    start_action[2] = 0;
    options_list[0] = Value("Fullscreen - ") + (global.FULLSCREEN > 0.5 ? "ON" : "OFF");
    options_list[1] = "Cancel";
    options_list[2] = "Apply";
    DEF_FULLSCREEN = global.FULLSCREEN;
    SCREENMODE = 0;
    SM_START = 0;
    SM_LANG = 1;
    SM_MAINMENU = 2;
    SM_CAMPAIGN_SELECT = 3;
    SM_OPT = 4;
    // The order is tied to user event 4, which acts on the row number; "--" has no branch there
    // and does nothing.
    camp_list[0] = "Ceres";
    camp_list[1] = "Unlock Test";
    camp_list[2] = "Cutsceen Test";
    camp_list[3] = "--";
    // Nine slots for the three by three grid; the last four repeat the first flag, and the drawing
    // skips a slot whose language is "XX".
    const int32_t flags[9] = {spr_Flag_0, spr_Flag_1, spr_Flag_2, spr_Flag_3, spr_Flag_4,
                              spr_Flag_0, spr_Flag_0, spr_Flag_0, spr_Flag_0};
    for (int i = 0; i < 9; ++i) flag[i] = flags[i];
    // Becomes the index of the first "XX", which is the number of languages before it: "EN", "FR",
    // "XX" gives 2, and stepping back from flag 0 lands on 1.
    flag_limit = 0;
    for (Value i = 0; i < array_length_1d(global.lang_list); i += 1) {
        if (global.lang_list[i] == "XX") {
            flag_limit = i;
            break;
        }
    }
}

EVENT(obj_Start_Console_Campaign, Alarm, 11)
{
    skeleton_attachment_set("Cover", "Cover_1");
    Value bx, by;
    CampaignBone("Screen", bx, by);
    text_x = bx;
    text_y = by;
    CampaignBone("Exit", bx, by);
    exit_x = bx;
    exit_y = by;
    // The "stl" bones give the left and top of each start area, the "str" bones its right and
    // bottom.
    for (Value i = 0; i < 3; i += 1) {
        CampaignBone(Value("stl") + string(i), bx, by);
        start_lx[i] = bx;
        start_ly[i] = by;
        CampaignBone(Value("str") + string(i), bx, by);
        start_rx[i] = bx;
        start_ry[i] = by;
    }
    for (Value i = 0; i < but_num; i += 1) {
        but_lx[i] = text_x;
        // With text_y 100, a step of 27 and no spacing, row 1 covers 127 to 154. Spacing widens
        // the gap between rows but not the rows, so a press in the gap hits nothing.
        but_ly[i] = text_y + i * text_step + i * button_spacing;
        but_rx[i] = text_x + button_width * image_xscale;
        but_ry[i] = but_ly[i] + text_step;
        but_action[i] = 1;
    }
    // These bones mark only the top left corner, so the size comes from the table: "back" at 300,
    // 100 reaches to 518, 137.
    struct Area {
        const char* bone;
        double width, height, action;
    };
    const Area areas[5] = {{"Button_L", 79, 220, 3}, {"Button_R", 79, 220, 3}, {"Cover", 190, 220, 3},
                           {"back", 218, 37, 0},     {"select", 237, 29, 3}};
    for (int i = 0; i < 5; ++i) {
        CampaignBone(areas[i].bone, bx, by);
        story_lx[i] = bx;
        story_ly[i] = by;
        story_rx[i] = bx + areas[i].width;
        story_ry[i] = by + areas[i].height;
        story_action[i] = areas[i].action;
    }
    // From here the real start areas answer the mouse in place of the placeholders.
    active_lx = start_lx;
    active_ly = start_ly;
    active_rx = start_rx;
    active_ry = start_ry;
    active_action = start_action;
}

EVENT(obj_Start_Console_Campaign, Alarm, 2)
{
    // Replaces "story0" on track 6, and the live areas change with the picture.
    skeleton_animation_set_ext("story1", 6);
    active_lx = story_lx;
    active_ly = story_ly;
    active_rx = story_rx;
    active_ry = story_ry;
    active_action = story_action;
}

EVENT(obj_Start_Console_Campaign, Alarm, 10) { game_end(); }
