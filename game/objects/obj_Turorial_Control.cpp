// The control tutorial page of rm_Tutorial: the page's skeleton animation for the player's control scheme,
// its text and continue button placed from two bones, and on continuing the mission room with the HUD
// elements the page has introduced.
#include "game/kit/Kit.h"

VARIABLES(GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE, MOBILE_CONTROLS,
          TEXT_ON, TUTORIAL, anim_key, bone_map, but_xl, but_xr, but_yl, but_yr, dev_key, display, font,
          next_room, t_Sep, text_key, text_width, text_x, text_y, tut_next_room, tut_num);

FILE_LOCAL_BEGIN

// The page texts by scheme (keyboard and mouse, touch, game pad) and page; pages 6 to 9 are empty.
void FillTexts()
{
    const char* const pages[3][5] = {
        {"Your ship is controlled by using W,A,D or the cursor keys to tilt and thrust.",
         "The gun turret on your ship is directed with the mouse cursor.  The left mouse button fires.",
         "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing "
         "on a base. The chain can be released at any time by pressing the space button",
         "Collect the shields hidden around the levels to get a bonus",
         "The right mouse button fires the secondary weapon."},
        {"Your ship is controlled by placing your thumb on the stick in the lower left of the screen and moving it "
         "in a circle.",
         "The gun turret on your ship is controlled by placing your thumb on the stick in the lower right of the "
         "screen and moving it in a circle",
         "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing "
         "on a base. The chain can be released at any time by pressing the space button",
         "Collect the shields hidden around the levels to get a bonus",
         "Use the button on the right to toggle between guns and rockets."},
        {"Your ship is controlled using the left analog thumbstick.",
         "The gun turret on your ship is aimed with the right analog thumbstick.  Your fire with the left trigger "
         "button",
         "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing "
         "on a base. The chain can be released at any time by pressing the release button",
         "Collect the shields hidden around the levels to get a bonus",
         "Your secondary weapon is fired with the right trigger button."},
    };
    for (int row = 0; row < 3; ++row)
        for (int page = 0; page < 9; ++page) display[row][page] = page < 5 ? Value(pages[row][page]) : Value("");
}

FILE_LOCAL_END;

EVENT(obj_Turorial_Control, Create)
{
    x = view_wview[0] * 0.5;
    y = view_hview[0] * 0.5;
    next_room = of(obj_Objective_Controller)[tut_next_room];
    anim_key = of(obj_Objective_Controller)[tut_num];
    text_x = 0;
    text_y = 0;
    TEXT_ON = 0;
    t_Sep = string_height("G");
    text_width = 770;
    dev_key = "_k";
    text_key = 0;
    if (global.MOBILE_CONTROLS) {
        dev_key = "_m";
        text_key = 1;
    }
    if (global.GAMEPAD_CONTROLS) {
        dev_key = "_g";
        text_key = 2;
    }
    skeleton_animation_set_ext(string(anim_key) + string(dev_key), 0);
    skeleton_animation_set_ext("position1", 1);
    alarm[11] = 3;
    font = fnt_Brief;
    bone_map = ds_map_create();
    FillTexts();
}

// The continue button's rectangle and the text's place, from the bones "Button" and "Text".
EVENT(obj_Turorial_Control, Alarm, 11)
{
    skeleton_bone_state_get("Button", bone_map);
    but_xl = x + ds_map_find_value(bone_map, "worldX");
    but_yl = y + ds_map_find_value(bone_map, "worldY");
    but_xr = but_xl + 150;
    but_yr = but_yl + 140;
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Text", bone_map);
    text_x = x + ds_map_find_value(bone_map, "worldX");
    text_y = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
    TEXT_ON = 1;
}

EVENT(obj_Turorial_Control, Step)
{
    if (global.GAMEPAD_CONTROLS && gamepad_button_check_pressed(0, 32769)) alarm[10] = 1;
    if (keyboard_check_pressed(13)) alarm[10] = 1;
    // Until alarm 11 has placed the button there is no rectangle to click.
    if (TEXT_ON && mouse_check_button_pressed(1) && point_in_rectangle(mouse_x, mouse_y, but_xl, but_yl, but_xr, but_yr))
        alarm[10] = 1;
}

EVENT(obj_Turorial_Control, Alarm, 10) { room_goto(next_room); }

EVENT(obj_Turorial_Control, Room_End)
{
    global.HUD_CREATE = 1;
    if (anim_key >= 2) global.HC_TURRET = 1;
    if (anim_key >= 1) global.HC_FLIGHT = 1;
    global.HC_MENU = 1;
    global.HC_LIVE = 1;
    if (anim_key >= 4) global.HC_GUNSWITCH = 1;
    of(obj_Objective_Controller)[TUTORIAL] = 0;
}

EVENT(obj_Turorial_Control, Draw)
{
    draw_self();
    draw_set_font(font);
    draw_set_colour(65280);
    // A page outside the table (no briefing sets one) has no text to draw.
    if (TEXT_ON && anim_key >= 1 && anim_key <= 9)
        draw_text_ext(text_x, text_y, display[text_key][anim_key - 1], t_Sep, text_width);
}
