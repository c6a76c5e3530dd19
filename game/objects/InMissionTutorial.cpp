// The in-mission tutorial boxes' shared start values, dismissal, text file and drawing.
#include "game/objects/InMissionTutorial.h"

#include <algorithm>
#include <cmath>

#include "game/scripts/TextLines.h"

VARIABLES(ALIVE, AM_ON, DRAW_CIRCLE, FULLSCREEN, IS_DEAD, STATE, GAMEPAD, GAMEPAD_CONTROLS, LANG, MESSAGE_SET, MESSAGE_TOP,
          MOBILE_CONTROLS, MOUSE_CONTROLS, MSG_ON, fnt_col_green, message, message_g, message_k, message_m,
          g_player_id, t_Sep, t_wid, target, target_obj, temp_target, text_font, tut_file, win_scale_factor);

namespace im_tutorial {

void BoxStart()
{
    MSG_ON = 0;
    target_obj = noone;
    DRAW_CIRCLE = 1;
    message = "";
    message_g = "";
    message_k = "";
    message_m = "";
    t_wid = 500;
    text_font = fnt_C_Report;
    draw_set_font(text_font);
    t_Sep = string_height("G");
    fnt_col_green = make_colour_rgb(0, 215, 0);
    win_scale_factor = window_get_width() / view_wview[0];
}

void Dismissal()
{
    FILE_NAMES(global);
    if (!(std::trunc(Value(MSG_ON).Real()) > 0 && std::trunc(Value(AM_ON).Real()) > 0)) return;
    if (keyboard_check_released(32)) event_user(0);
    if (gamepad_button_check_released(global.GAMEPAD, 32769)) event_user(0);
}

namespace {
// A line of the file from its third character (the first two are a prefix).
Value Text(const Value& line) { return string_copy(line, 3, string_length(line)); }
} // namespace

void ReadTexts()
{
    FILE_NAMES(global);
    text_lines::Text text =
        text_lines::Read(working_directory + "Localisation/" + global.LANG + "/tutorial/mission/" + tut_file + ".txt");
    // Four lines a message; a later group of four takes the place of an earlier one. A line the file lost is
    // empty, and a missing file leaves the texts as they were.
    int groups = (text.Count() + 3) / 4;
    text_lines::Short(text, 4 * std::max(1, groups), "the lost lines are empty");
    for (int g = 0; g < groups; ++g) {
        message = Text(text_lines::Line(text, 4 * g, ""));
        message_g = Text(text_lines::Line(text, 4 * g + 1, ""));
        message_k = Text(text_lines::Line(text, 4 * g + 2, ""));
        message_m = Text(text_lines::Line(text, 4 * g + 3, ""));
    }
}

void SwitchOff()
{
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, 9, 1);
    }
    ds_queue_destroy(queue);
}

void DrawMessage()
{
    FILE_NAMES(global);
    if (!(MSG_ON > 0.5)) return;
    Value cx = view_wview[0] * 0.5, cy = view_hview[0] * 0.5;
    // A target that is gone leaves the overlay on the screen's centre.
    if (target_obj > 0.5 && instance_exists(target_obj)) {
        cx = of(target_obj)[x] - view_xview[0];
        cy = of(target_obj)[y] - view_yview[0];
    }
    if (global.FULLSCREEN > 0.5) {
        cx *= win_scale_factor;
        cy *= win_scale_factor;
    }
    if (MESSAGE_SET == 0) {
        MESSAGE_SET = 1;
        if (cy > view_hview[0] * 0.5 + 128) MESSAGE_TOP = 1;
    }
    Value bx = 64, by = view_hview[0] - 154;
    if (MESSAGE_TOP == 1) by = 78;
    if (global.FULLSCREEN > 0.5) by *= win_scale_factor;
    Value s = 10 * win_scale_factor;
    draw_sprite_ext(spr_IM_Fade, 0, cx, cy, s, s, 0, c_white, 0.75);
    draw_sprite(global.GAMEPAD_CONTROLS > 0.5 ? spr_IM_But_G : spr_IM_But_K, 0, bx + 550, by + 52);
    draw_sprite(spr_IM_Tut_Message, 0, bx, by);
    if (DRAW_CIRCLE > 0.5) draw_sprite(spr_IM_Circle, 0, cx, cy);
    draw_set_font(text_font);
    draw_set_colour(fnt_col_green);
    if (!is_string(message) || message != "") {
        draw_text_ext(bx, by, message, t_Sep, t_wid);
    } else if (global.GAMEPAD_CONTROLS > 0.5) {
        draw_text_ext(bx, by, message_g, t_Sep, t_wid);
    } else {
        if (global.MOUSE_CONTROLS > 0.5) draw_text_ext(bx, by, message_k, t_Sep, t_wid);
        if (global.MOBILE_CONTROLS > 0.5) draw_text_ext(bx, by, message_m, t_Sep, t_wid);
    }
}

namespace {
// The machines a message can point at whose work a player may have done before the message comes: each
// kind's flag, and the value it holds once done.
struct DoneWhen {
    int32_t object; // the kind, and its children
    kit::InstanceVar flag;
    double done;
};
} // namespace

bool TargetDone()
{
    FILE_NAMES(global, ALIVE, AM_ON, IS_DEAD, STATE, target_obj);
    if (target_obj == noone || target_obj == global.g_player_id) return false;
    if (!instance_exists(target_obj)) return true;
    const DoneWhen kinds[] = {
        {obj_Barricade_2, IS_DEAD, 1}, {obj_Barricade_diag, IS_DEAD, 1}, {obj_Barricade_Part, IS_DEAD, 1},
        {obj_Baracade, ALIVE, 0},      {obj_Power, IS_DEAD, 1},          {obj_Power_Vault, AM_ON, 1},
        {obj_Shield_Barrier, STATE, 0}, {obj_Piston_Door, STATE, 1},
    };
    Value kind = of(target_obj)[object_index];
    for (const DoneWhen& k : kinds)
        if (kind == k.object || object_is_ancestor(kind, k.object))
            return Value(of(target_obj)[k.flag]) == k.done;
    return false;
}

} // namespace im_tutorial
