// The title screen: the title picture waits for one confirm (or confirms itself on a later visit), then
// the main menu it made hidden comes on; it saves the settings when the game ends here.
#include "game/kit/Kit.h"

// Create sets the title up and makes the main menu instance; after that, Step and the mouse event
// wait for a confirm while MENU_ON is 0. Each route ends in user event 0, which starts the
// transition, raises MENU_ON to end the wait and sets alarm 0, where main_menu is switched on.
// global.START_MENU_ON carries the confirm over to later creations.
VARIABLES(AM_ON, CAMPAIGN_LIVE, GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE,
          MENU_ON, START_MENU_ON, current_version, main_menu, release_type);
SCRIPTS(camp_ini_load, settings_ini_save);

EVENT(obj_Start_Menu, Create)
{
    camp_ini_load();
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    x = view_wview[0] * 0.5;
    y = 0;
    MENU_ON = 0;
    skeleton_animation_set_ext("screen1", 1);
    skeleton_animation_set_ext("lights", 5);
    skeleton_animation_set_ext("start0", 4);
    skeleton_animation_mix("start1", "start2", 1);
    skeleton_animation_mix("start0", "start2", 1);
    skeleton_animation_mix("start3", "start2", 1);
    skeleton_animation_mix("buttons1", "buttons0", 0.5);
    skeleton_animation_mix("buttons2", "buttons0", 0.5);
    // Placed from x and y, so it must follow their assignment: a view 1280 wide gives x = 640 and
    // puts the menu at 405, 167.
    main_menu = instance_create(x - 235, y + 167, obj_Main_Menu);
    // Must come after MENU_ON = 0 and the start0 animation: user event 0 replaces both, and run
    // earlier its results would be undone here.
    if (global.START_MENU_ON > 0.5) event_user(0);
    current_version = "1.018";
    release_type = "";
    show_debug_message("Window width: " + string(window_get_width()));
    show_debug_message("Window height: " + string(window_get_height()));
}

EVENT(obj_Start_Menu, Alarm, 0) { of(main_menu)[AM_ON] = 1; }

EVENT(obj_Start_Menu, Step)
{
    if (MENU_ON == 0 && global.GAMEPAD_CONTROLS > 0.5) {
        if (gamepad_button_check_pressed(0, gp_face1)) event_user(0);
        if (gamepad_button_check_pressed(0, gp_start)) event_user(0);
    }
}

EVENT(obj_Start_Menu, Mouse, 56)
{
    if (MENU_ON == 0) event_user(0);
}

EVENT(obj_Start_Menu, User, 0)
{
    audio_play_sound(snd_FE_Button_Press, 100, false);
    skeleton_animation_set_ext("start2", 4);
    skeleton_attachment_set("Title", -1);
    // Alarm 0 switches the menu on, so the title attachment is already gone by then.
    alarm[0] = 2;
    MENU_ON = 1;
    global.START_MENU_ON = 1;
}

EVENT(obj_Start_Menu, Game_End) { settings_ini_save(); }

EVENT(obj_Start_Menu, Draw)
{
    draw_self();
    draw_sprite(spr_Copyright, -1, view_wview[0] - 142, view_hview[0] - 32);
    draw_sprite(spr_Credit, -1, 32, view_hview[0] - 32);
    draw_set_colour(c_yellow);
    draw_set_font(fnt_Build);
    draw_text(525, 685, Value("Ver. ") + current_version + release_type);
}
