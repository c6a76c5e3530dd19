// The hangar tutorial: short messages with a blinking highlight on the first hangar visit of a campaign
// played with tutorials and on the first opening of the loadout, stepped through by the player; the first
// sequence ends by opening the objective list.
#include "game/kit/Kit.h"

#include <cmath>
#include <vector>

// Plays message sequences over the hangar screen. Begin_Step watches two pending flags and fills
// parallel arrays through StartSequence; Step turns a press into user event 0, which moves msg_num
// on or closes the sequence. Draw_GUI shows the entry at msg_num. Input counts only while MSG_ON,
// AM_ON and ACCEPT_INPUT are all set. MAIN_SCREEN_ON and TUTORIAL_ACTIVE are switched at the start
// of a sequence and back at its end.
VARIABLES(ACCEPT_INPUT, AM_ON, DRAW_RECT, FLASH_ON, FULLSCREEN, GAMEPAD, GAMEPAD_CONTROLS, HANGAR_TUT_MONITOR,
          MAIN_SCREEN_ON, MSG_ON, OBJECTIVE_LIST_ON, ON, STATE, TUTORIAL_ACTIVE, USE_TUTORIAL, flash_count,
          flash_rate, input_delay, message, msg_num, rect_h, rect_w, special, t_Sep, t_wid, target_x,
          target_y, text_font, win_scale_factor);

FILE_LOCAL_BEGIN
struct Message {
    const char* text;
    // When false, the four numbers below go unused, as Draw_GUI draws no frame.
    bool rect;
    // The frame's size and then its centre, both before scaling by win_scale_factor.
    int w, h, cx, cy;
};

// A sequence's start: its pending flag cleared, the hangar's screen held, the texts and highlights filled.
void StartSequence(int pending, const std::vector<Message>& messages)
{
    // Begin_Step tests this flag on every step; left set, it would keep restarting the sequence at
    // message 0.
    global.HANGAR_TUT_MONITOR[pending] = 0;
    MSG_ON = 1;
    global.MAIN_SCREEN_ON = 0;
    global.TUTORIAL_ACTIVE = 1;
    // User event 0 ends a sequence by this array's length, so old entries must go: the one-message
    // sequence after the five-message one has to measure 1, not 5. The other arrays may keep old
    // tails, since msg_num stays below that length.
    message = 0; // the next write makes a new array
    msg_num = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        const Message& m = messages[i];
        message[Value(double(i))] = m.text;
        DRAW_RECT[Value(double(i))] = m.rect ? 1 : 0;
        rect_w[Value(double(i))] = m.w;
        rect_h[Value(double(i))] = m.h;
        target_x[Value(double(i))] = m.cx;
        target_y[Value(double(i))] = m.cy;
    }
}
FILE_LOCAL_END;

EVENT(obj_Hangar_Tutorial, Create)
{
    MSG_ON = 0;
    AM_ON = 0;
    ACCEPT_INPUT = 0;
    input_delay = 15;
    message[0] = "";
    msg_num = 0;
    special = 0;
    FLASH_ON = 1;
    flash_count = 0;
    flash_rate = 10;
    text_font = fnt_C_Tutorial;
    // string_height measures in the current font, so the font is set first.
    draw_set_font(text_font);
    t_Sep = string_height("G");
    t_wid = 500;
    alarm[0] = 3;
    if (Value(global.HANGAR_TUT_MONITOR[0]) > 0.5) global.OBJECTIVE_LIST_ON = 0;
    // A window 1920 pixels wide on a view of 1280 gives 1.5.
    win_scale_factor = Value(window_get_width()) / view_wview[0];
}

EVENT(obj_Hangar_Tutorial, Alarm, 0) { AM_ON = 1; }

EVENT(obj_Hangar_Tutorial, Alarm, 1) { ACCEPT_INPUT = 1; }

EVENT(obj_Hangar_Tutorial, Begin_Step)
{
    bool tutorials = Value(of(obj_ControlPanel)[USE_TUTORIAL]) > 0.5;
    if (tutorials && Value(global.HANGAR_TUT_MONITOR[0]) > 0.5) {
        StartSequence(0, {
                             {"This is the hangar where you can prepare your gunship.", false, 0, 0, 0, 0},
                             {"You currently only have one ship available, you can see its details here.", true, 504, 224, 680, 556},
                             {"You can view it's loadout by opening the console.", true, 196, 125, 142, 594},
                             {"When you ready you can launch the mission.", true, 250, 93, 1131, 664},
                             {"Check out your missions objectives from the panel at the top.", false, 0, 0, 0, 0},
                         });
        special = 1;
        // ACCEPT_INPUT is 0 until alarm 1 runs, so a press in the first 15 steps does not skip a
        // message.
        alarm[1] = input_delay;
    }
    if (tutorials && Value(global.HANGAR_TUT_MONITOR[1]) > 0.5) {
        StartSequence(1, {{"This is the loadout computer. From here you can select from your available weapons and "
                           "equipment.",
                           false, 0, 0, 0, 0}});
        alarm[1] = input_delay;
    }
}

EVENT(obj_Hangar_Tutorial, Step)
{
    if (!(MSG_ON > 0.5 && AM_ON > 0.5 && ACCEPT_INPUT > 0.5)) return;
    if (keyboard_check_released(vk_space)) event_user(0);
    if (mouse_check_button_pressed(mb_left)) event_user(0);
    if (gamepad_button_check_released(global.GAMEPAD, gp_face1)) event_user(0);
}

EVENT(obj_Hangar_Tutorial, User, 0)
{
    msg_num += 1;
    // With five messages, msg_num 4 is the last; the next press makes it 5 and closes the
    // sequence.
    if (msg_num >= array_length_1d(message)) {
        MSG_ON = 0;
        global.MAIN_SCREEN_ON = 1;
        msg_num = 0;
        flash_count = 0;
        // Dropped so that the next sequence waits out its own delay.
        ACCEPT_INPUT = 0;
        global.TUTORIAL_ACTIVE = 0;
    }
    if (!(MSG_ON > 0.5)) {
        // The loadout sequence leaves special at 0 and closes without opening the list. STATE and
        // ON below are the list's own variables.
        if (special == 1) {
            WITH(obj_Objective_List) { STATE = ON; }
        }
        special = 0;
    }
}

EVENT(obj_Hangar_Tutorial, Draw_GUI)
{
    if (!(MSG_ON > 0.5)) return;
    Value k = win_scale_factor;
    // Highlight positions grow with the window only in full screen, sizes in both modes. At k =
    // 1.5 the 504 by 224 frame is drawn 756 by 336, centred on 680, 556 in a window and on 1020,
    // 834 in full screen.
    Value f = global.FULLSCREEN > 0.5 ? k : Value(1);
    Value cx = Value(target_x[msg_num]) * f, cy = Value(target_y[msg_num]) * f;
    draw_sprite(global.GAMEPAD_CONTROLS > 0.5 ? Value(spr_IM_But_G) : Value(spr_IM_But_K), 0, 622, 100 * f);
    draw_sprite(spr_IM_Tut_Message, 0, 64, 52 * k);
    draw_set_colour(c_lime);
    // Flips at counts 0, 10, 20 and so on. Starting from FLASH_ON = 1, the frame is hidden for the
    // first 10 draws and shown for the next 10.
    if (Value(std::fmod(flash_count.Real(), flash_rate.Real())) == 0) FLASH_ON = FLASH_ON > 0.5 ? 0 : 1;
    flash_count += 1;
    if (FLASH_ON > 0.5 && Value(DRAW_RECT[msg_num]) > 0.5) {
        Value w = Value(rect_w[msg_num]) * k, h = Value(rect_h[msg_num]) * k;
        Value left = cx - w * 0.5, top = cy - h * 0.5;
        draw_line_width(left, top, left + w, top, 3);
        draw_line_width(left, top + h, left + w, top + h, 3);
        draw_line_width(left, top, left, top + h, 3);
        draw_line_width(left + w, top, left + w, top + h, 3);
    }
    draw_set_font(text_font);
    draw_text_ext(64, 54 * k, message[msg_num], t_Sep, t_wid);
}

EVENT(obj_Hangar_Tutorial, Draw) {}
