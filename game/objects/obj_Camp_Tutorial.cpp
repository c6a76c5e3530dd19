// The campaign tutorial of the Ceres map: six lessons of one to four messages, each shown once when its
// subject first comes up, stepped through with space, the left button or the gamepad.
#include "game/kit/Kit.h"

#include <cmath>

// Shows a lesson when its flag in global.CMP_MONITOR is raised, holding the campaign map inactive
// until the last message is dismissed. Begin Step finds the flag and StartLesson copies the
// lesson's table rows into parallel arrays, with msg_num choosing the entry shown. Step turns
// accepted input into user event 0, which moves on or closes the lesson and gives the map back.
// Draw GUI only reads those arrays, apart from running the outline's blink.
VARIABLES(ACCEPT_INPUT, AM_ON, CAMP_MAP_ACTIVE, CMP_MONITOR, DRAW_CIRCLE, DRAW_RECT, FLASH_ON, FULLSCREEN, GAMEPAD,
          GAMEPAD_CONTROLS, MSG_ON, TUTORIAL_ACTIVE, USE_TUTORIAL, circle_r, flash_count, flash_rate,
          fnt_col_green, input_delay, message, msg_num, rect_h, rect_w, scale, t_Sep, t_wid, target_x, target_y,
          text_font, win_scale_factor);
SCRIPTS(save_tutorial_state);

FILE_LOCAL_BEGIN

struct Message {
    const char* text;
    // The point is the centre of the fade and of the outline, given before window scaling; scale
    // sizes the fade sprite alone.
    double x, y, scale;
    int outline; // 0 none, 1 circle, 2 rectangle
    // r counts only for a circle, w and h only for a rectangle; the unused ones stay 0.
    double r, w, h;
};

// The outer index is the lesson's number in CMP_MONITOR, so the order of the rows must not change,
// and a seventh lesson also needs a higher loop bound in Begin Step. The table is built on the
// first call and kept.
const std::vector<std::vector<Message>>& Lessons()
{
    static const std::vector<std::vector<Message>> lessons = {
        {{"This is the planet map where you can oversee control of your fleet.", 640, 360, 3, 0, 0, 0, 0},
         {"This is the health of your mothership, the Zuvaz", 342, 48, 1, 2, 0, 170, 48},
         {"This is your available fleet resources", 109, 222, 1.5, 2, 0, 152, 74},
         {"Regions in red can be captured, click on them to select them.", 660, 377, 1, 1, 64, 0, 0}},
        {{"This is a misson message. It gives you information on the avilaible mission and the resources of the region.", 640,
          360, 4, 0, 0, 0, 0},
         {"Attempting missions requires fuel, ammo, and other resources. The resource cost of each mission is displayed "
          "here. Training missions are free.",
          930, 544, 3, 2, 0, 76, 54},
         {"This is reward you will recieve if you are successful", 585, 226, 3, 2, 0, 108, 46},
         {"Click the launch mission button to begin.", 812, 544, 3, 2, 0, 360, 76}},
        {{"Regions you control can be exploited for more resources.", 640, 360, 4, 0, 0, 0, 0},
         {"Doing so carries a risk, it could cause your mothership to be attacked.", 420, 482, 3, 2, 0, 254, 40},
         {"Each time you exploit resources it reduces the available resources.", 627, 544, 3, 2, 0, 92, 45}},
        {{"The zuvaz is under attack.", 640, 360, 4, 0, 0, 0, 0},
         {"If you fail to defend it, its armour will be damaged.", 640, 360, 3, 0, 0, 0, 0},
         {"If the Zuvaz is destroyed it's game over buddy.", 640, 360, 3, 0, 0, 0, 0}},
        {{"This region is a repair facility. You can spend resource points fixing the Zuvaz", 640, 360, 4, 0, 0, 0, 0}},
        {{"You've run out of resources.", 86, 124, 1.5, 2, 0, 152, 68},
         {"You should exploit more resources from the regions tou own.", 660, 360, 2, 1, 128, 0, 0}},
    };
    return lessons;
}

void StartLesson(int lesson)
{
    using namespace kit::vars;
    // Cleared at once, or Begin Step would start the lesson again from its first message on every
    // step.
    global.CMP_MONITOR[lesson] = 0;
    global.CAMP_MAP_ACTIVE = 0;
    global.TUTORIAL_ACTIVE = 1;
    MSG_ON = 1;
    msg_num = 0;
    // Lesson 0 writes into the array made at creation; the others start a fresh one of their own length.
    if (lesson > 0) message = Value();
    const std::vector<Message>& messages = Lessons()[size_t(lesson)];
    for (size_t k = 0; k < messages.size(); ++k) {
        const Message& m = messages[k];
        Value i = int(k);
        DRAW_CIRCLE[i] = m.outline == 1 ? 1 : 0;
        DRAW_RECT[i] = m.outline == 2 ? 1 : 0;
        circle_r[i] = m.r;
        rect_w[i] = m.w;
        rect_h[i] = m.h;
        message[i] = m.text;
        scale[i] = m.scale;
        target_x[i] = m.x;
        target_y[i] = m.y;
    }
    // Input stays refused for 15 steps after a lesson opens from rest, so a press made as it
    // appears does not skip its first message.
    alarm[1] = input_delay;
}

FILE_LOCAL_END;

EVENT(obj_Camp_Tutorial, Create)
{
    MSG_ON = 0;
    ACCEPT_INPUT = 0;
    AM_ON = 0;
    alarm[0] = 3;
    message[0] = "";
    msg_num = 0;
    t_wid = 500;
    text_font = 29;
    draw_set_font(text_font);
    // string_height measures in the current font, so the font has to be set before this line.
    t_Sep = string_height("G");
    FLASH_ON = 1;
    flash_count = 0;
    flash_rate = 10;
    input_delay = 15;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    // Taken once at creation; a later change of the window's size is not followed. A window 1920
    // wide over a view 1280 wide gives 1.5.
    win_scale_factor = window_get_width() / Value(view_wview[0]);
}

EVENT(obj_Camp_Tutorial, Alarm, 0) { AM_ON = 1; }
EVENT(obj_Camp_Tutorial, Alarm, 1) { ACCEPT_INPUT = 1; }

EVENT(obj_Camp_Tutorial, Begin_Step)
{
    // With the tutorial switched off the flags are left raised, so a waiting lesson appears once
    // it is switched on.
    Value use = of(obj_ControlPanel)[USE_TUTORIAL];
    for (int i = 0; i <= 5; ++i)
        if (use > 0.5 && global.CMP_MONITOR[i] > 0.5) StartLesson(i);
}

EVENT(obj_Camp_Tutorial, Step)
{
    if (!(MSG_ON > 0.5 && AM_ON > 0.5 && ACCEPT_INPUT > 0.5)) return;
    if (keyboard_check_released(vk_space)) event_user(0);
    if (mouse_check_button_pressed(mb_left)) event_user(0);
    if (gamepad_button_check_released(global.GAMEPAD, gp_face1)) event_user(0);
}

EVENT(obj_Camp_Tutorial, User, 0)
{
    msg_num += 1;
    // The length of message is the length of the lesson, which is why StartLesson replaces the
    // array: after the four messages of lesson 0, lesson 4 must count just one, so that its first
    // advance closes it.
    if (msg_num >= array_length_1d(message)) {
        MSG_ON = 0;
        global.TUTORIAL_ACTIVE = 0;
        global.CAMP_MAP_ACTIVE = 1;
        msg_num = 0;
        flash_count = 0;
        ACCEPT_INPUT = 0;
        save_tutorial_state();
    }
}

// An object with a Draw event of its own gets no default sprite drawing; the lesson appears
// through Draw GUI alone.
EVENT(obj_Camp_Tutorial, Draw) {}

EVENT(obj_Camp_Tutorial, Draw_GUI)
{
    if (!(MSG_ON > 0.5)) return;
    Value k = msg_num;
    Value f = win_scale_factor;
    Value tx = target_x[k];
    Value ty = target_y[k];
    // The target point is scaled only in fullscreen, while the sizes of the fade and outline below
    // always take the factor.
    if (global.FULLSCREEN > 0.5) {
        tx = tx * f;
        ty = ty * f;
    }
    Value px = 622;
    Value py = Value(view_hview[0]) - 80;
    if (global.FULLSCREEN > 0.5) py = py * f;
    draw_sprite_ext(spr_IM_Fade, 0, tx, ty, 10 * Value(scale[k]) * f, 10 * Value(scale[k]) * f, 0, c_white, 0.75);
    draw_sprite(global.GAMEPAD_CONTROLS > 0.5 ? spr_IM_But_G : spr_IM_But_K, 0, px, py);
    draw_sprite(spr_IM_Tut_Message, 0, 64, 592 * f);
    draw_set_colour(fnt_col_green);
    // Only the outline blinks, changing every 10 draws; the text and fade stay steady. The count
    // goes on from message to message and returns to 0 when the lesson closes.
    if (std::fmod(flash_count.Real(), flash_rate.Real()) == 0) FLASH_ON = FLASH_ON > 0.5 ? 0 : 1;
    flash_count += 1;
    if (FLASH_ON > 0.5) {
        if (DRAW_CIRCLE[k] > 0.5) {
            Value r = circle_r[k] * f;
            // Three circles one unit apart, such as 64, 63 and 62, make a line about as thick as
            // the rectangle's.
            draw_circle(tx, ty, r, true);
            draw_circle(tx, ty, r - 1, true);
            draw_circle(tx, ty, r - 2, true);
        }
        if (DRAW_RECT[k] > 0.5) {
            Value w = rect_w[k] * f;
            Value h = rect_h[k] * f;
            // Turns the centre into the top left corner: at factor 1 the health frame, 170 by 48
            // around 342, 48, starts at 257, 24.
            Value left = tx - w * 0.5;
            Value top = ty - h * 0.5;
            draw_line_width(left, top, left + w, top, 3);
            draw_line_width(left, top + h, left + w, top + h, 3);
            draw_line_width(left, top, left, top + h, 3);
            draw_line_width(left + w, top, left + w, top + h, 3);
        }
    }
    draw_set_font(text_font);
    draw_text_ext(70, 592 * f, message[k], t_Sep, t_wid);
}
