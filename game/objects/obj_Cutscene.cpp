// The campaign's opening cutscene: letterboxed skeleton scenes with timed captions read from the
// cutscene's text file, each scene fading in from black and out again; a click or the pad's A button
// hurries it along, and the last scene leads to the campaign's map room.
#include "game/kit/Kit.h"
#include "game/scripts/TextLines.h"

VARIABLES(CAN_CLICK, DRAW_TEXT, FADE_IN, FADE_OUT, FULLSCREEN, GAMEPAD_CONTROLS, LANG, NEXT_SPRITE, campaign_room,
          current_cutscene, cutscene, fade_alpha, fade_rate, file, sa, scene_num, screen_size_h, screen_size_w,
          spr_ptr, sprite_list, t_sep, text, text_data, text_offset, text_ptr, text_times, text_width, text_x,
          text_y);
SCRIPTS(set_cursor);

FILE_LOCAL_BEGIN
// The number of the one-character digit, 0 for anything else.
Value Digit(const Value& character)
{
    if (string_length(character) != 1 || string_digits(character) != character) return 0;
    return real(character);
}

// The caption count of a scene: its row of the caption table.
Value Captions(const Value& scene) { return array_length_2d(text_data, scene); }

// The first caption of scene 0 and its time, or nothing when the file gave that scene no caption.
Value FirstCaption() { return Captions(0) > 0 ? Value(text_data[0][0]) : Value(""); }
Value FirstTime() { return Captions(0) > 0 ? Value(text_times[0][0]) : Value(0); }
FILE_LOCAL_END;

EVENT(obj_Cutscene, Create)
{
    cutscene = of(obj_ControlPanel)[current_cutscene];
    // The controller starts with the number 0 for no cutscene: the name is taken as text.
    file = working_directory + Value("Localisation/") + global.LANG + "/cutscene/" + string(cutscene) + ".txt";
    spr_ptr = 0;
    text_ptr = 0;
    text_x = Value(window_get_width()) / 2;
    text_y = y;
    if (global.FULLSCREEN > 0.5) text_y = text_y * 1.5;
    text_y += 16;
    text_width = 1000;
    text_offset = 0;
    draw_set_font(fnt_Cutsene);
    t_sep = string_height("G");
    NEXT_SPRITE = 0;
    CAN_CLICK = 1;
    cursor_sprite = -4;
    text_lines::Text lines = text_lines::Read(file);
    text_lines::Short(lines, 1, "the cutscene shows no captions");
    if (lines.found) {
        scene_num = Digit(string_char_at(text_lines::Line(lines, 0, ""), 1));
        for (Value n = 1; n < lines.Count(); n += 1) {
            Value line = text_lines::Line(lines, n, "");
            Value scene = Digit(string_char_at(line, 2));
            Value caption = Digit(string_char_at(line, 4));
            Value time = Digit(string_char_at(line, 6));
            text_data[scene][caption] = string_copy(line, 8, string_length(line));
            text_times[scene][caption] = time;
        }
        // A caption line the file lost leaves a gap below a later caption of its scene: it shows nothing for
        // a second instead of a number the caption's measuring cannot take.
        Value lost = 0;
        for (Value s = 0; s < array_height_2d(text_data); s += 1)
            for (Value c = 0; c < Captions(s); c += 1) {
                if (is_string(text_data[s][c])) continue;
                text_data[s][c] = "";
                text_times[s][c] = 1;
                lost += 1;
            }
        if (lost > 0) text_lines::SayOnce(file, "lost " + string(lost) + " caption lines: each is an empty caption of a second");
    }
    sprite_list[0] = spr_Ceres_1_Regulus;
    sprite_list[1] = spr_Ceres_2_Fleet;
    sprite_list[2] = spr_Ceres_3_Zuvaz;
    sprite_list[3] = spr_Ceres_4_Prison;
    sprite_index = sprite_list[0];
    skeleton_animation_set("animation");
    image_speed = 0;
    DRAW_TEXT = 0;
    text = FirstCaption();
    event_user(0);
    FADE_OUT = 0;
    FADE_IN = 1;
    fade_alpha = 1;
    fade_rate = 0.05;
}

EVENT(obj_Cutscene, User, 0)
{
    draw_set_font(fnt_Cutsene);
    Value w = string_width(text);
    text_offset = w <= text_width ? w / 2 : Value(text_width) / 2;
}

EVENT(obj_Cutscene, Alarm, 0)
{
    text_ptr += 1;
    if (text_ptr < Captions(spr_ptr)) {
        text = text_data[spr_ptr][text_ptr];
        event_user(0);
        alarm[0] = room_speed * Value(text_times[spr_ptr][text_ptr]);
    } else {
        alarm[1] = 1;
    }
}

EVENT(obj_Cutscene, Alarm, 1)
{
    if (NEXT_SPRITE > 0.5) {
        FADE_OUT = 1;
        DRAW_TEXT = 0;
    } else {
        alarm[1] = room_speed * 1;
    }
}

EVENT(obj_Cutscene, Alarm, 2) { CAN_CLICK = 1; }

FILE_LOCAL_BEGIN
// A press cuts the caption short and lets the scene end once its captions are through.
void Press()
{
    if (!(CAN_CLICK > 0.5)) return;
    alarm[0] = 1;
    NEXT_SPRITE = 1;
    CAN_CLICK = 0;
    alarm[2] = 10;
}
FILE_LOCAL_END;

EVENT(obj_Cutscene, Step)
{
    if (global.GAMEPAD_CONTROLS > 0.5 && gamepad_button_check_pressed(0, gp_face1)) Press();
}

EVENT(obj_Cutscene, Mouse, 53) { Press(); }

EVENT(obj_Cutscene, Animation_End)
{
    skeleton_animation_set("hold");
    NEXT_SPRITE = 1;
}

EVENT(obj_Cutscene, User, 1)
{
    text_ptr = -1;
    spr_ptr += 1;
    skeleton_animation_set("animation");
    NEXT_SPRITE = 0;
    sa = Captions(spr_ptr);
    if (sa == 0) {
        room_goto(of(obj_ControlPanel)[campaign_room]);
        return;
    }
    // Scenes past the four pictures keep the last one.
    if (spr_ptr < array_length_1d(sprite_list)) sprite_index = sprite_list[spr_ptr];
    alarm[0] = 1;
}

EVENT(obj_Cutscene, Room_End) { set_cursor(); }

EVENT(obj_Cutscene, Draw)
{
    draw_self();
    draw_set_colour(c_black);
    draw_rectangle(0, 0, 1280, 120, false);
    draw_rectangle(x, y, 1280, 720, false);
}

EVENT(obj_Cutscene, Draw_GUI)
{
    if (DRAW_TEXT > 0.5) {
        draw_set_font(fnt_Cutsene);
        draw_set_colour(65280);
        draw_text_ext(text_x - text_offset, text_y, text, t_sep, text_width);
    }
    if (FADE_OUT > 0.5) {
        fade_alpha += fade_rate;
        if (fade_alpha >= 1 - 0.0000000001) {
            FADE_IN = 1;
            FADE_OUT = 0;
            event_user(1);
        }
    } else if (FADE_IN > 0.5) {
        fade_alpha -= fade_rate;
        if (fade_alpha <= 0.0000000001) {
            fade_alpha = 0;
            FADE_IN = 0;
            image_speed = 1;
            DRAW_TEXT = 1;
            alarm[0] = room_speed * FirstTime();
        }
    }
    if (FADE_IN > 0.5 || FADE_OUT > 0.5) {
        draw_set_colour(c_black);
        draw_set_alpha(fade_alpha);
        draw_rectangle(0, 0, of(obj_ControlPanel)[screen_size_w], of(obj_ControlPanel)[screen_size_h], false);
        draw_set_alpha(1);
    }
}
