// The hub computer's set-up: its menu, fonts and control-scheme art, the planet of the story's mission,
// the hit areas from the bones three steps in, and the refresh that turns the choice into a destination.
#include "game/kit/Kit.h"

// Create places the console, picks its art and arms two alarms: alarm 0 fills in the destination
// for the first choice, and alarm 11 later replaces the placeholder positions with bone positions
// and lets Draw show the texts. After that, alarm 0 runs again when the input changes selected,
// and rewrites target_room, the texts and the marker lights. The control flags must be set before
// Create, since the font, b_off_str and the row spacing are chosen there once.
VARIABLES(BRIEFING, CAN_MOVE, DRAW_TEXT, GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET,
          HUD_CREATE, MOBILE_CONTROLS, MOUSE_CONTROLS, b_off_str, back_planet, but_action, but_lx, but_ly, but_rx,
          but_ry, but_x, but_y, button_spacing, current_Cap, current_Mission, current_briefing, description_text,
          display_text, hub_font, menu_list, menu_x, menu_y, num_Story, ok_x, ok_y, pad_count, pad_delay, selected,
          t_sep, target_room, text_step, text_x, text_y);

FILE_LOCAL_BEGIN

void MarkersOff()
{
    // Covers room0 to room4 only; with b_off_str at "_Off", slot "room2" gets "2_Off".
    for (Value i = 0; i <= 4; i += 1) skeleton_attachment_set(Value("room") + string(i), string(i) + b_off_str);
}

FILE_LOCAL_END;

EVENT(obj_Hub_PC, Create)
{
    x = view_wview[0] * 0.5;
    y = view_hview[0] * 0.5;
    text_x = 0;
    text_y = 0;
    target_room = -4;
    display_text = "";
    description_text = "";
    hub_font = global.MOBILE_CONTROLS > 0.5 ? fnt_Hub_Mobile : fnt_Start_Console_PC;
    draw_set_font(hub_font);
    // string_height measures in the current font, so hub_font has to be set first.
    t_sep = string_height("G");
    pad_delay = 0;
    pad_count = 5;
    CAN_MOVE = 0;
    ok_x = x;
    ok_y = y;
    alarm[0] = 1;
    alarm[11] = 3;
    DRAW_TEXT = 0;
    menu_list[0] = "Briefing";
    menu_list[1] = "Hangar";
    menu_list[2] = "Logs";
    menu_list[3] = "Return";
    text_step = 27;
    button_spacing = 0;
    if (global.MOBILE_CONTROLS > 0.5) button_spacing = 20;
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    skeleton_animation_set_ext("_idle", 0);
    skeleton_animation_set_ext("_ships", 1);
    skeleton_animation_set_ext("menu_glow_off", 5);
    skeleton_animation_set_ext(window_get_width() <= 800 ? "position0" : "position1", 4);
    selected = 0;
    // With no control flag set (never in play) the markers show the mouse art.
    b_off_str = "_G";
    // The three tests are not exclusive, and a later one overrides the slots and tracks it shares:
    // with pad and mouse both on, OK shows "OK_E" but room5 stays cleared.
    if (global.GAMEPAD_CONTROLS > 0.5) {
        skeleton_attachment_set("OK", "OK_A");
        b_off_str = "_Off";
        skeleton_animation_set_ext("Exit0", 2);
        skeleton_animation_set_ext("menu1", 3);
        skeleton_attachment_set("room5", -1);
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        skeleton_attachment_set("OK", "OK_E");
        b_off_str = "_G";
        skeleton_animation_set_ext("Exit1", 2);
        skeleton_animation_set_ext("menu1", 3);
    }
    if (global.MOBILE_CONTROLS > 0.5) {
        skeleton_attachment_set("OK", "OK");
        b_off_str = "_G";
        skeleton_animation_set_ext("Exit1", 2);
        skeleton_animation_set_ext("menu0", 3);
    }
    MarkersOff();
    for (Value i = 0; i <= 5; i += 1) {
        but_x[i] = 0;
        but_y[i] = 0;
    }
    // The menu rows come with the hit areas; a press before then finds none to test.
    but_lx = 0;
    const int planets[3][12] = {{0, 0, 1, 0, 2, 1, 2, 2},
                                {0, 1, 0, 1, 1, 1, 1, 0, 1, 3, 1, 1},
                                {0, 1, 0, 1, 1, 1, 1, 0, 1, 3, 1, 1}};
    // Row 0 lists 8 entries, and C++ fills its other 4 with zeros. Copying just 8 keeps
    // array_length_2d at 8 for story 0, so last becomes 7.
    const int columns[3] = {8, 12, 12};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < columns[row]; ++column) back_planet[row][column] = planets[row][column];
    Value s = global.num_Story;
    // A story without a row of pictures keeps the planet the skeleton shows.
    if (s < 0 || s > 2) return;
    Value m = global.current_Mission[s];
    if (m < 0) m = 0;
    if (m > global.current_Cap[s]) m = global.current_Cap[s];
    // Mission 5 of story 0, within its cap, gives column 5 and attachment "1"; mission 10 lies
    // past last, so column 7 is used and gives "2".
    Value last = array_length_2d(back_planet, s) - 1;
    if (global.current_Mission[s] > last) m = last;
    skeleton_attachment_set("Planet", string(back_planet[s][m]));
}

EVENT(obj_Hub_PC, Alarm, 11)
{
    // One map serves all the bones: it is cleared between reads so that no old key survives, and
    // destroyed at the end because ds maps are not freed by themselves.
    Value map = ds_map_create();
    skeleton_bone_state_get("Screen", map);
    text_x = x + ds_map_find_value(map, "worldX");
    text_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    skeleton_bone_state_get("OK", map);
    ok_x = x + ds_map_find_value(map, "worldX");
    ok_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    for (Value i = 0; i <= 5; i += 1) {
        skeleton_bone_state_get(Value("room") + string(i), map);
        but_x[i] = x + ds_map_find_value(map, "worldX");
        but_y[i] = y + ds_map_find_value(map, "worldY");
        ds_map_clear(map);
    }
    // Draw stops after the console while this is 0, so it does not read menu_x and menu_y before
    // they exist; they are set below, within the same event.
    DRAW_TEXT = 1;
    skeleton_bone_state_get("Menu", map);
    menu_x = x + ds_map_find_value(map, "worldX");
    menu_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    ds_map_destroy(map);
    for (Value i = 0; i <= 5; i += 1) {
        but_lx[i] = menu_x;
        // With text_step 27 and no spacing, row 2 spans menu_y + 54 to + 81; with spacing 20 it
        // spans + 94 to + 121, leaving a gap between rows.
        but_ly[i] = menu_y + i * text_step + i * button_spacing;
        but_rx[i] = menu_x + 130;
        but_ry[i] = but_ly[i] + text_step;
        but_action[i] = 1;
    }
}

EVENT(obj_Hub_PC, Alarm, 0)
{
    MarkersOff();
    // Has to follow MarkersOff, which would otherwise overwrite the marker lit here.
    skeleton_attachment_set(Value("room") + string(selected), string(selected) + "_On");
    struct Destination {
        const char* title;
        const char* description;
        int32_t room;
    };
    // The index is the value of selected, so rows 0 to 3 must keep the order of menu_list.
    static const Destination destinations[] = {
        {"Briefing Room", "Recieve mission briefing and blast into action.", rm_Briefing},
        {"Hangar", "Select your ship and set its weapons loadout.", rm_Ship_Setup},
        {"Cabin", "Visit your cabin, review mission logs, replay missions.", rm_Logs},
        {"Exit", "Return to Main Menu.", FrontEnd},
        {"Shop", "Purchase new ships and upgrades.# #NOT IN ALPHA!", -4},
        {"Bar", "Eat, drink and make merry with the rest of the crew.# #NOT IN ALPHA!", -4},
    };
    for (int32_t i = 0; i < 6; ++i) {
        // Without a match, as for -1, target_room and both texts stay as they were.
        if (selected != i) continue;
        target_room = destinations[i].room;
        display_text = destinations[i].title;
        description_text = destinations[i].description;
        if (i == 0) {
            // With no story to continue (below 0) there is no mission to hand over; the flag still is.
            Value s = global.num_Story;
            if (s >= 0 && s < array_length_1d(global.current_Mission))
                of(obj_Objective_Controller)[current_briefing] = global.current_Mission[s];
            // Reached by merely selecting entry 0, without a confirm, and so also by the first
            // refresh after Create.
            of(obj_Objective_Controller)[BRIEFING] = 1;
        }
    }
    pad_delay = pad_count;
    CAN_MOVE = 0;
    alarm[2] = 30;
}
