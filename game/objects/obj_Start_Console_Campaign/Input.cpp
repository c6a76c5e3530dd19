// The campaign start console's input: stick repeat, left presses on the live areas, keys and pad, each
// block reading the screen afresh and asking a user event to act.
#include "game/kit/Kit.h"

VARIABLES(GAMEPAD_CONTROLS, LANG, LANGUAGE_SET, MOUSE_CONTROLS, PAD_DOWN, PAD_UP, SCREENMODE, SM_CAMPAIGN_SELECT,
          SM_LANG, SM_MAINMENU, SM_OPT, SM_START, active_lx, active_ly, active_rx, active_ry,
          axis_check, axis_count, commas, exit_x, exit_y, flag_limit, flag_select, lang_list, options_list,
          selected);

FILE_LOCAL_BEGIN

void CampaignPress(int user)
{
    using namespace kit::vars;
    audio_play_sound(snd_FE_Button_Press, 100, false);
    event_user(user);
}

// The highlight one entry along a list, wrapping at its ends, with the tick.
void CampaignMove(const kit::Value& list, int by)
{
    using namespace kit::vars;
    selected += by;
    audio_play_sound(snd_FE_Menu_Tick, 100, false);
    if (selected > array_length_1d(list) - 1) selected = 0;
    if (selected < 0) selected = array_length_1d(list) - 1;
}

// The flag highlight past the offered languages or onto an empty slot goes back to the first.
void CampaignFlagForward(int by)
{
    using namespace kit::vars;
    flag_select += by;
    if (flag_select > flag_limit) flag_select = 0;
    if (global.lang_list[flag_select] == "XX") flag_select = 0;
}

void CampaignFlagBack(int by)
{
    using namespace kit::vars;
    flag_select -= by;
    if (flag_select < 0) flag_select = flag_limit - 1;
}

FILE_LOCAL_END;

EVENT(obj_Start_Console_Campaign, Step)
{
    PAD_UP = 0;
    PAD_DOWN = 0;
    if (axis_count <= 0) {
        Value axis = gamepad_axis_value(0, gp_axislv);
        if (axis > 0.5) {
            PAD_DOWN = 1;
            axis_count = axis_check;
        }
        if (axis < -0.5) {
            PAD_UP = 1;
            axis_count = axis_check;
        }
    }
    axis_count -= 1;
    if (global.MOUSE_CONTROLS > 0.5 && mouse_check_button_pressed(mb_left)) {
        Value hit = -4;
        for (Value i = 0; i < array_length_1d(active_lx); i += 1)
            if (point_in_rectangle(mouse_x, mouse_y, active_lx[i], active_ly[i], active_rx[i], active_ry[i])) hit = i;
        Value mode = SCREENMODE;
        if (mode == SM_START) {
            if (point_in_rectangle(mouse_x, mouse_y, exit_x, exit_y, exit_x + 100, exit_y + 50)) game_end();
            else CampaignPress(0);
        } else if (hit != -4) {
            const int users[3] = {1, 4, 3};
            const Value modes[3] = {SM_MAINMENU, SM_CAMPAIGN_SELECT, SM_OPT};
            for (int k = 0; k < 3; ++k) {
                if (!(mode == modes[k])) continue;
                selected = hit;
                CampaignPress(users[k]);
            }
        }
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        Value mode = SCREENMODE;
        if (mode == SM_START) {
            if (keyboard_check_pressed(vk_enter)) CampaignPress(global.LANGUAGE_SET > 0.5 ? 0 : 5);
            if (keyboard_check_pressed(vk_escape)) game_end();
        }
        if (mode == SM_LANG) {
            if (keyboard_check_pressed(vk_down)) CampaignFlagForward(3);
            if (keyboard_check_pressed(vk_up)) CampaignFlagBack(3);
            if (keyboard_check_pressed(vk_right)) CampaignFlagForward(1);
            if (keyboard_check_pressed(vk_left)) CampaignFlagBack(1);
            // A chosen language leads on to the main menu.
            if (keyboard_check_pressed(vk_enter)) {
                global.LANG = global.lang_list[flag_select];
                global.LANGUAGE_SET = 1;
                CampaignPress(0);
            }
        }
        if (mode == SM_MAINMENU || mode == SM_CAMPAIGN_SELECT) {
            if (keyboard_check_pressed(vk_down)) CampaignMove(commas, 1);
            if (keyboard_check_pressed(vk_up)) CampaignMove(commas, -1);
            if (keyboard_check_pressed(vk_enter)) CampaignPress(mode == SM_CAMPAIGN_SELECT ? 4 : 1);
        }
        if (mode == SM_OPT) {
            if (keyboard_check_pressed(vk_down)) CampaignMove(options_list, 1);
            if (keyboard_check_pressed(vk_up)) CampaignMove(options_list, -1);
            if (keyboard_check_pressed(vk_enter)) CampaignPress(3);
        }
    }
    if (global.GAMEPAD_CONTROLS > 0.5) {
        Value mode = SCREENMODE;
        if (mode == SM_START) {
            if (gamepad_button_check_pressed(0, gp_face2)) game_end();
            // The pad opens the main menu from the start screen, as a click does.
            if (gamepad_button_check_pressed(0, gp_face1)) CampaignPress(0);
        }
        // The pad works the lists as the keys do.
        if (mode == SM_MAINMENU || mode == SM_CAMPAIGN_SELECT || mode == SM_OPT) {
            Value list = mode == SM_OPT ? Value(options_list) : Value(commas);
            int user = mode == SM_OPT ? 3 : mode == SM_CAMPAIGN_SELECT ? 4 : 1;
            if (gamepad_button_check_pressed(0, gp_padd) || PAD_DOWN > 0.5) CampaignMove(list, 1);
            if (gamepad_button_check_pressed(0, gp_padu) || PAD_UP > 0.5) CampaignMove(list, -1);
            if (gamepad_button_check_pressed(0, gp_face1)) CampaignPress(user);
        }
    }
}

EVENT(obj_Start_Console_Campaign, Mouse, 56) {}
