// The briefing screen's input: the Next action brings on the timeline's next line or, once the closing
// moment has run, leaves for the room it named; the Exit action leaves for the hub at any time.
#include "game/kit/Kit.h"

VARIABLES(BRIEFING, FINISHED, INPUT_ON, IS_LITE, exit_xl, exit_xr, exit_yl, exit_yr, next_line, next_room,
          next_xl, next_xr, next_yl, next_yr);

EVENT(obj_Briefing, Step)
{
    if (INPUT_ON < 0.5) return;
    auto nextAction = [&] {
        audio_play_sound(snd_FE_Button_Press, 100, false);
        if (FINISHED > 0.5) {
            if (global.IS_LITE > 0.5 && of(obj_Objective_Controller)[BRIEFING] == 0) room_goto(FrontEnd);
            else room_goto(next_room);
        } else {
            timeline_position = next_line - 1;
            timeline_running = 1;
        }
    };
    auto exitAction = [&] {
        audio_play_sound(snd_FE_Button_Press, 100, false);
        if (global.IS_LITE > 0.5) room_goto(FrontEnd);
        else room_goto(rm_Hub);
    };
    if (mouse_check_button_pressed(mb_left)) {
        Value px = mouse_x, py = mouse_y;
        if (point_in_rectangle(px, py, next_xl, next_yl, next_xr, next_yr)) nextAction();
        if (point_in_rectangle(px, py, exit_xl, exit_yl, exit_xr, exit_yr)) exitAction();
    }
    if (keyboard_check_pressed(vk_space) || keyboard_check_pressed(vk_enter)) nextAction();
    if (keyboard_check_pressed(vk_backspace)) exitAction();
    if (gamepad_button_check_pressed(0, gp_face1)) nextAction();
    if (gamepad_button_check_pressed(0, gp_face2)) exitAction();
}
