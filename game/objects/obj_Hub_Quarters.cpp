// The hub set's "Quarters" button: it fades in, then shows its name in a glint; a press picks its line on the console.
#include "game/kit/Kit.h"
#include "game/objects/GlintText.h"

// Both the fade and the glint advance in Draw, so their speed follows the draw rate. Once
// fade_In_Alpha reaches 1, text_On latches and the name is drawn from then on. console must name
// the receiving instance before a press, since Create leaves it 0.
VARIABLES(col1, col2, console, display_State, fade_In_Alpha, text_Col_Count, text_Col_Limit, text_Colour, text_Name,
          text_On, text_X, text_Y);

EVENT(obj_Hub_Quarters, Create)
{
    console = 0;
    fade_In_Alpha = 0;
    text_On = 0;
    text_Name = "Quarters";
    text_X = 0;
    text_Y = 0;
    col1 = make_colour_rgb(12, 28, 106);
    col2 = make_colour_rgb(58, 110, 207);
    text_Col_Limit = 7;
    text_Col_Count = 0;
    glint::Fill(text_Colour, col1, col2);
}

EVENT(obj_Hub_Quarters, Mouse, 4)
{
    of(console)[display_State] = 2;
}

EVENT(obj_Hub_Quarters, Draw)
{
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, c_white, fade_In_Alpha);
    if (fade_In_Alpha < 1 && !(text_On > 0.5)) fade_In_Alpha += 0.05;
    if (fade_In_Alpha >= 1) {
        text_On = 1;
        // Starts the text 45 % of the sprite's width left of x: 90 pixels for a 200 pixel sprite.
        text_X = x - 0.45 * sprite_get_width(sprite_index);
        text_Y = y;
    }
    if (text_On > 0.5) {
        draw_set_font(fnt_Hub_Razer);
        glint::Draw(text_X, text_Y, text_Name, text_Colour, text_Col_Count);
        text_Col_Count += 1;
        if (text_Col_Count == text_Col_Limit) text_Col_Count = 0;
    }
}
