// The mission logs screen's input: pad, keys and taps move the pointer through the list with wrap-around,
// replay the entry's briefing or go back to the hub.
#include "game/kit/Kit.h"

VARIABLES(BRIEFING, GAMEPAD_CONTROLS, MOBILE_CONTROLS, MOUSE_CONTROLS, but_lx, but_ly, but_rx, but_ry,
          current_briefing, display_ptr, display_size, exit_xl, exit_xr, exit_yl, exit_yr, menu_size, num_Story,
          pad_count, pad_delay, select_xl, select_xr, select_yl, select_yr, selected);

FILE_LOCAL_BEGIN

// The story whose logs are shown: the screen has rows for stories 0 to 2 only, and shows story 0's logs for
// any other value (below 0: no story to continue).
Value Story()
{
    Value s = global.num_Story;
    return s >= 0 && s <= 2 ? s : Value(0);
}

FILE_LOCAL_END;

EVENT(obj_Logs, Step)
{
    auto down = [&] {
        selected += 1;
        if (selected >= menu_size[Story()]) {
            selected -= 1;
            alarm[2] = 1;
            display_ptr += 1;
            if (display_ptr > display_size) {
                display_ptr = 0;
                selected = 0;
            }
        }
        pad_delay = pad_count;
        alarm[0] = 1;
    };
    auto up = [&] {
        selected -= 1;
        if (selected < 0) {
            selected += 1;
            alarm[2] = 1;
            display_ptr -= 1;
            if (display_ptr < 0) {
                display_ptr = display_size;
                selected = menu_size[Story()] - 1;
            }
        }
        pad_delay = pad_count;
        alarm[0] = 1;
    };
    if (global.GAMEPAD_CONTROLS > 0.5) {
        if (gamepad_button_check_pressed(0, gp_padd)) down();
        if (gamepad_button_check_pressed(0, gp_padu)) up();
        if (gamepad_button_check_pressed(0, gp_face1)) alarm[1] = 1;
        if (gamepad_button_check_pressed(0, gp_face2)) room_goto(rm_Hub);
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        if (pad_delay == 0) {
            if (keyboard_check_pressed(vk_down)) down();
            if (keyboard_check_pressed(vk_up)) up();
            if (keyboard_check_pressed(vk_enter)) alarm[1] = 1;
            if (keyboard_check_pressed(vk_backspace)) room_goto(rm_Hub);
        }
        pad_delay -= 1;
        if (pad_delay < 0) pad_delay = 0;
    }
    if ((floor(global.MOBILE_CONTROLS) > 0 || floor(global.MOUSE_CONTROLS) > 0) && mouse_check_button_pressed(mb_left)) {
        Value hit = -4;
        for (Value i = 0; i < array_length_1d(but_lx); i += 1)
            if (point_in_rectangle(mouse_x, mouse_y, but_lx[i], but_ly[i], but_rx[i], but_ry[i])) hit = i;
        if (hit != -4) {
            selected = hit;
            alarm[0] = 1;
        }
        if (point_in_rectangle(mouse_x, mouse_y, select_xl, select_yl, select_xr, select_yr)) alarm[1] = 1;
        if (point_in_rectangle(mouse_x, mouse_y, exit_xl, exit_yl, exit_xr, exit_yr)) room_goto(rm_Hub);
    }
}

EVENT(obj_Logs, Alarm, 1)
{
    of(obj_Objective_Controller)[current_briefing] = selected + 1 + display_ptr;
    of(obj_Objective_Controller)[BRIEFING] = 1;
    room_goto(rm_Briefing);
}
