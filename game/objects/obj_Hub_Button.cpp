// A hub room's change button: its bar fades in, then its label shows in a moving glint; a click goes to
// the room its creation code names.
#include "game/kit/Kit.h"
#include "game/objects/GlintText.h"

VARIABLES(col1, col2, fade_In_Alpha, text_Col_Count, text_Col_Limit, text_Colour, text_Name, text_On, text_X, text_Y,
          this_room);

EVENT(obj_Hub_Button, Create)
{
    fade_In_Alpha = 0;
    text_On = 0;
    text_Name = "Pending";
    this_room = 3;
    text_X = 0;
    text_Y = 0;
    col1 = make_colour_rgb(188, 255, 59);
    col2 = make_colour_rgb(222, 255, 0);
    text_Col_Limit = 7;
    text_Col_Count = 0;
    glint::Fill(text_Colour, col1, col2);
}

EVENT(obj_Hub_Button, Room_Start)
{
    draw_set_font(fnt_Hub_Razer);
    text_X = x - sprite_width * 0.45;
    text_Y = y;
}

EVENT(obj_Hub_Button, Mouse, 4) { room_goto(this_room); }

EVENT(obj_Hub_Button, Draw)
{
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c_white, fade_In_Alpha);
    if (fade_In_Alpha < 1 && !(text_On > 0.5)) fade_In_Alpha += 0.05;
    if (fade_In_Alpha >= 1) text_On = 1;
    if (text_On > 0.5) {
        draw_set_font(fnt_Hub_Razer);
        glint::Draw(text_X, text_Y, text_Name, text_Colour, text_Col_Count);
        text_Col_Count += 1;
        if (text_Col_Count == text_Col_Limit) text_Col_Count = 0;
    }
}
