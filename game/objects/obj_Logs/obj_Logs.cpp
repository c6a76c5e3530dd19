// The mission logs screen's set-up: the log texts of every story, the rows shown, the refresh of the
// entry under the pointer with its medals, and the hit areas from the bones three steps in.
#include "game/kit/Kit.h"

VARIABLES(DRAW_TEXT, GAMEPAD_CONTROLS, MOBILE_CONTROLS, bronze_Medal, but_lx, but_ly, but_rx, but_ry,
          button_spacing, desc_width, description_text, display_list, display_ptr, display_size, exit_xl, exit_xr,
          exit_yl, exit_yr, gold_Medal, log_font, menu_font, menu_list, menu_size, menu_x, menu_y, mission_desc,
          mission_title, num_Story, pad_count, pad_delay, screen_x, screen_y, select_xl, select_xr, select_yl,
          select_yr, selected, silver_Medal, t_sep, text_step);
SCRIPTS(load_mission_log_text);

FILE_LOCAL_BEGIN

// The story whose logs are shown: the screen has rows for stories 0 to 2 only, and shows story 0's logs for
// any other value (below 0: no story to continue).
Value Story()
{
    Value s = global.num_Story;
    return s >= 0 && s <= 2 ? s : Value(0);
}

FILE_LOCAL_END;

EVENT(obj_Logs, Create)
{
    x = view_wview[0] * 0.5;
    y = view_hview[0] * 0.5;
    alarm[11] = 3;
    alarm[0] = 1;
    alarm[2] = 2;
    selected = 0;
    DRAW_TEXT = 0;
    exit_xl = 0;
    exit_yl = 0;
    exit_xr = 0;
    exit_yr = 0;
    select_xl = 0;
    select_yl = 0;
    select_xr = 0;
    select_yr = 0;
    menu_x = 0;
    menu_y = 0;
    screen_x = 0;
    screen_y = 0;
    mission_title = "";
    description_text = "";
    desc_width = 340;
    display_ptr = 0;
    log_font = fnt_Log;
    menu_font = fnt_Start_Console_PC;
    draw_set_font(log_font);
    t_sep = string_height("G");
    text_step = 27;
    button_spacing = 0;
    pad_delay = 0;
    pad_count = 5;
    // The row rectangles come with the hit areas; a press before then finds no row to test.
    but_lx = 0;
    skeleton_animation_set("position1");
    skeleton_attachment_set("Medal1", "Medal10");
    skeleton_attachment_set("Medal2", "Medal20");
    skeleton_attachment_set("Medal3", "Medal30");
    Value letter = "k";
    if (global.GAMEPAD_CONTROLS > 0.5) letter = "g";
    if (global.MOBILE_CONTROLS > 0.5) letter = "m";
    skeleton_attachment_set("Back", Value("Back_") + letter);
    skeleton_attachment_set("Retry", Value("Retry_") + letter);
    menu_list[0] = "";
    mission_title[0] = "";
    mission_desc[0] = "";
    load_mission_log_text();
    for (Value k = 0; k <= 2; k += 1) menu_size[k] = array_length_2d(menu_list, k);
}

EVENT(obj_Logs, Alarm, 0)
{
    Value s = Story();
    Value e = selected + display_ptr;
    mission_title = menu_list[s][e];
    description_text = mission_desc[s][e];
    Value tag = string(s) + "_" + string(e);
    // A key a map does not hold: that medal was not won.
    auto won = [&](const Value& map) {
        Value entry = ds_map_find_value(map, tag);
        return !is_undefined(entry) && entry > 0.5;
    };
    bool gold = won(of(obj_Objective_Controller)[gold_Medal]);
    bool silver = won(of(obj_Objective_Controller)[silver_Medal]);
    bool bronze = won(of(obj_Objective_Controller)[bronze_Medal]);
    skeleton_attachment_set("Medal1", bronze ? "Medal11" : "Medal10");
    skeleton_attachment_set("Medal2", silver ? "Medal21" : "Medal20");
    skeleton_attachment_set("Medal3", gold ? "Medal31" : "Medal30");
}

EVENT(obj_Logs, Alarm, 2)
{
    Value s = Story();
    for (Value i = 0; i < menu_size[s]; i += 1) display_list[i] = menu_list[s][i + display_ptr];
    display_size = array_length_2d(menu_list, s) - menu_size[s];
}

EVENT(obj_Logs, Alarm, 11)
{
    Value map = ds_map_create();
    skeleton_bone_state_get("Exit", map);
    exit_xl = x + ds_map_find_value(map, "worldX");
    exit_yl = y + ds_map_find_value(map, "worldY");
    exit_xr = exit_xl + 100;
    exit_yr = exit_yl + 50;
    ds_map_clear(map);
    skeleton_bone_state_get("Select", map);
    select_xl = x + ds_map_find_value(map, "worldX");
    select_yl = y + ds_map_find_value(map, "worldY");
    select_xr = select_xl + 100;
    select_yr = select_yl + 50;
    ds_map_clear(map);
    skeleton_bone_state_get("Screen", map);
    screen_x = x + ds_map_find_value(map, "worldX");
    screen_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    skeleton_bone_state_get("Menu", map);
    menu_x = x + ds_map_find_value(map, "worldX");
    menu_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    ds_map_destroy(map);
    DRAW_TEXT = 1;
    for (Value i = 0; i < menu_size[Story()]; i += 1) {
        but_lx[i] = menu_x;
        but_ly[i] = menu_y + i * text_step + i * button_spacing;
        but_rx[i] = menu_x + 150;
        but_ry[i] = menu_y + i * text_step + text_step + i * button_spacing;
    }
}
