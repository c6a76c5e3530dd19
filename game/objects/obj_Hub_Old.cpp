// The older hub screen: a console of six destinations around a selector needle, moved by pad, arrow keys
// or a press on a button, confirmed by pad, Enter or the OK button; input locks after each move.
#include "game/kit/Kit.h"

// Keeps one number, selected (0 to 5), which indexes the destinations, the neighbour tables and
// the button positions. Step changes it and sets alarm 0, which applies the needle animation, the
// texts and target_room and starts the lock; a confirm sets alarm 1, which enters the room.
// Animation_Update copies bone positions, so the text and the press tests follow the skeleton.
// CAN_MOVE holds back the pad and the keys, not mouse or touch presses.
VARIABLES(CAN_MOVE, GAMEPAD_CONTROLS, MOBILE_CONTROLS, MOUSE_CONTROLS, but_x, but_y, description_text,
          display_text, menu_d, menu_l, menu_r, menu_u, ok_x, ok_y, selected, t_sep, target_room,
          temp_bone_map, text_x, text_y);

FILE_LOCAL_BEGIN

struct Destination {
    const char* title;
    const char* description;
    int32_t room;
};

// The order matters: row i belongs to animation "select" + i, to neighbour row i and to bone
// "Button_" + (i + 1).
const Destination kDestinations[] = {
    {"Exit", "Return to Main Menu.", FrontEnd},
    {"Cabin", "Visit your cabin, review mission logs, replay missions, change clothes.", -4},
    {"Shop", "Purchase new ships and upgrades.", rm_Shop},
    {"Hangar", "Select your ship and set its weapons loadout.", -4},
    {"Briefing Room", "Recieve mission briefing and blast into action.", rm_level_select},
    {"Bar", "Eat, drink and make merry with the rest of the crew.", rm_Bar},
};

FILE_LOCAL_END;

EVENT(obj_Hub_Old, Create)
{
    x = view_wview[0] * 0.5;
    y = view_hview[0] * 0.5;
    text_x = 0;
    text_y = 0;
    target_room = -4;
    display_text = "";
    description_text = "";
    draw_set_font(fnt_Start_Console_PC);
    t_sep = string_height("G");
    CAN_MOVE = 0;
    ok_x = x;
    ok_y = y;
    // Sends the first selection down the same path as a move, which fills the texts and
    // target_room left empty above.
    alarm[0] = 1;
    temp_bone_map = ds_map_create();
    // The neighbours of each destination: up, down, left and right (-1: none).
    const int neighbours[6][4] = {{-1, 1, -1, 3}, {0, 2, -1, 3}, {1, -1, -1, 3},
                                  {4, 2, 1, 5},   {-1, 5, 3, 2}, {4, -1, 3, -1}};
    // From Hangar (3), up leads to 4, down to 2, left to 1 and right to 5.
    for (int i = 0; i < 6; ++i) {
        menu_u[i] = neighbours[i][0];
        menu_d[i] = neighbours[i][1];
        menu_l[i] = neighbours[i][2];
        menu_r[i] = neighbours[i][3];
    }
    skeleton_animation_set_ext("_idle", 0);
    skeleton_animation_set_ext("_ships", 1);
    skeleton_animation_set_ext("lights", 2);
    skeleton_animation_set_ext("selector_lights", 5);
    skeleton_animation_set_ext("selector_needle", 6);
    skeleton_animation_set_ext("selector_indicator", 7);
    skeleton_animation_set_ext(Value("position") + string(1), 3);
    selected = 0;
    skeleton_animation_set_ext(Value("select") + string(selected), 4);
    // Gives all 36 ordered pairs a mix time of 1, so the needle blends from any selection to any
    // other.
    for (Value i = 0; i <= 5; i += 1)
        for (Value j = 0; j <= 5; j += 1)
            skeleton_animation_mix(Value("select") + string(i), Value("select") + string(j), 1);
    skeleton_attachment_set("Planet", "Phobos");
    // When more than one control flag is set, the last of these three lines wins.
    if (global.GAMEPAD_CONTROLS > 0.5) skeleton_attachment_set("OK", "OK_A");
    if (global.MOUSE_CONTROLS > 0.5) skeleton_attachment_set("OK", "OK_E");
    if (global.MOBILE_CONTROLS > 0.5) skeleton_attachment_set("OK", "OK");
    // Gives Step something to read if a press comes before the first Animation_Update.
    for (Value i = 0; i <= 5; i += 1) {
        but_x[i] = 0;
        but_y[i] = 0;
    }
}

EVENT(obj_Hub_Old, Alarm, 0)
{
    skeleton_animation_set_ext(Value("select") + string(selected), 4);
    for (int32_t i = 0; i < 6; ++i) {
        if (selected != i) continue;
        target_room = kDestinations[i].room;
        display_text = kDestinations[i].title;
        description_text = kDestinations[i].description;
    }
    CAN_MOVE = 0;
    // The lock lasts 30 steps at the longest, as Animation_End can lift it sooner.
    alarm[2] = 30;
}

EVENT(obj_Hub_Old, Alarm, 1)
{
    // Cabin and Hangar carry -4, so confirming them stays on this screen.
    if (target_room > 0.5) room_goto(target_room);
}

EVENT(obj_Hub_Old, Alarm, 2) { CAN_MOVE = 1; }

EVENT(obj_Hub_Old, Animation_End) { CAN_MOVE = 1; }

EVENT(obj_Hub_Old, Step)
{
    // One move along a neighbour table: to the neighbour when there is one, and the selection re-applied.
    auto move = [&](const auto& table) {
        // A -1 leaves selected as it is, but alarm 0 still runs and the lock starts again.
        Value n = table[selected];
        if (n >= 0) selected = n;
        alarm[0] = 1;
    };
    if (global.GAMEPAD_CONTROLS > 0.5 && CAN_MOVE > 0.5) {
        // These test for a held button. Alarm 0 runs before the next Step and clears CAN_MOVE, so
        // holding a direction gives one move per lock. Two directions held together chain within
        // one step: down and right from 0 go to 1 and then to 3.
        if (gamepad_button_check(0, gp_padd)) move(menu_d);
        if (gamepad_button_check(0, gp_padu)) move(menu_u);
        if (gamepad_button_check(0, gp_padl)) move(menu_l);
        if (gamepad_button_check(0, gp_padr)) move(menu_r);
        if (gamepad_button_check(0, gp_face1)) alarm[1] = 1;
    }
    if (global.MOUSE_CONTROLS > 0.5 && CAN_MOVE > 0.5) {
        if (keyboard_check_pressed(vk_down)) move(menu_d);
        if (keyboard_check_pressed(vk_up)) move(menu_u);
        if (keyboard_check_pressed(vk_left)) move(menu_l);
        if (keyboard_check_pressed(vk_right)) move(menu_r);
        if (keyboard_check_pressed(vk_enter)) alarm[1] = 1;
    }
    if ((global.MOBILE_CONTROLS > 0.5 || floor(global.MOUSE_CONTROLS) > 0) && mouse_check_button_pressed(mb_left)) {
        Value hit = -1;
        // Should two circles overlap, the higher index wins.
        for (Value i = 0; i <= 5; i += 1)
            if (point_in_circle(mouse_x, mouse_y, but_x[i], but_y[i], 32)) hit = i;
        if (hit >= 0) selected = hit;
        // Runs for a press anywhere, so one that hits no button applies the current selection
        // again.
        alarm[0] = 1;
        // The OK bone serves as the top left corner of a 92 by 64 pixel area.
        if (point_in_rectangle(mouse_x, mouse_y, ok_x, ok_y, ok_x + 92, ok_y + 64)) alarm[1] = 1;
    }
}

EVENT(obj_Hub_Old, Animation_Update)
{
    skeleton_bone_state_get("Screen", temp_bone_map);
    text_x = x + ds_map_find_value(temp_bone_map, "worldX");
    text_y = y + ds_map_find_value(temp_bone_map, "worldY");
    // Emptied before the map takes the next bone, so no value of the previous one is left in it.
    ds_map_clear(temp_bone_map);
    skeleton_bone_state_get("OK", temp_bone_map);
    ok_x = x + ds_map_find_value(temp_bone_map, "worldX");
    ok_y = y + ds_map_find_value(temp_bone_map, "worldY");
    ds_map_clear(temp_bone_map);
    for (Value i = 0; i <= 5; i += 1) {
        // Bones count from 1, so button 0 is "Button_1" and button 5 is "Button_6".
        skeleton_bone_state_get(Value("Button_") + string(i + 1), temp_bone_map);
        but_x[i] = x + ds_map_find_value(temp_bone_map, "worldX");
        but_y[i] = y + ds_map_find_value(temp_bone_map, "worldY");
        ds_map_clear(temp_bone_map);
    }
}

EVENT(obj_Hub_Old, Draw)
{
    draw_self();
    draw_set_font(fnt_Start_Console_PC);
    draw_set_colour(c_lime);
    draw_text(text_x, text_y, display_text);
    // Starts one text height below the title and wraps at 400 pixels.
    draw_text_ext(text_x, text_y + t_sep, description_text, t_sep, 400);
    draw_set_colour(c_fuchsia);
    draw_text(50, 50, CAN_MOVE > 0.5 ? "true" : "false");
}
