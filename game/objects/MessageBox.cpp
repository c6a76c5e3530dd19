// What the two message boxes share: the page laid out and sized, the pages turned, the panel drawn.
#include "game/objects/MessageBox.h"

#include <cmath>

// LayOut turns one entry of message_text into a wrapped string and a box size in tiles, which Draw
// then reads on each call without measuring again. NextPage does not lay out the new page itself:
// it raises process_text, and LayOut clears that flag when it has run. Until then Draw goes on
// showing the previous page.
VARIABLES(chr_ptr, display_Font, display_Text, display_Text_On, message_num, message_text, msg_Box_Buffer_h,
          msg_Box_Buffer_w, msg_Box_Height, msg_Box_Width, msg_Text_Offset_x, msg_Text_Offset_y, mx, my, num_lines,
          num_width, process_text, text_Box_Width, text_X, text_Y, tile_size, tlx, tly, width_ptr, window_height,
          window_width);

namespace message_box {

void LayOut(const kit::Value& footer)
{
    display_Text = message_text[message_num];
    chr_ptr = 0;
    width_ptr = 1;
    num_lines = 1;
    num_width = 1;
    for (Value a = 1; a < string_length(display_Text); a += 1) {
        if (string_char_at(display_Text, a) == " ") chr_ptr = a;
        // A break is due at each multiple of text_Box_Width, counted from the page's start, and
        // falls on the last space passed. With a width of 20 and a space at 17, step 20 turns that
        // space into the line break.
        if (Value(std::fmod(a.Real(), Value(text_Box_Width).Real())) == 0) {
            display_Text = string_delete(display_Text, chr_ptr, 1);
            // One character replaces one, so the length and the loop's position stay valid.
            display_Text = string_insert("\n", display_Text, chr_ptr);
            num_lines += 1;
            if (chr_ptr - width_ptr > num_width) num_width = chr_ptr - width_ptr;
            width_ptr = chr_ptr;
        }
    }
    display_Text = display_Text + footer;
    // string_width and string_height measure in the current font, so it is set first.
    draw_set_font(display_Font);
    Value measure = "";
    for (Value i = 0; i < num_width - 1; i += 1) measure = measure + "a";
    msg_Box_Width = kit::fn::floor(Value(string_width(measure)) / tile_size) + msg_Box_Buffer_w;
    msg_Box_Height = kit::fn::floor(Value(string_height(measure)) * (num_lines + msg_Box_Buffer_h) / tile_size);
    process_text = 0;
    display_Text_On = 1;
}

void FollowView()
{
    x = view_xview[0] + mx;
    y = view_yview[0] + my;
}

void NextPage()
{
    message_num += 1;
    if (message_num < array_length_1d(message_text)) process_text = 1;
    else instance_destroy();
}

void Draw()
{
    FILE_NAMES(global);
    if (display_Text_On != 1) return;
    tlx = global.window_width / 2 - msg_Box_Width * tile_size / 2;
    tly = global.window_height / 2 - msg_Box_Height * tile_size / 2;
    for (Value f = 0; f < msg_Box_Width; f += 1) {
        for (Value g = 0; g < msg_Box_Height; g += 1) {
            Value column = f == 0 ? 0 : (f == msg_Box_Width - 1 ? 2 : 1);
            // Frames 0 to 8 form a three by three frame: the bottom right corner is 6 + 2 = 8.
            Value row = g == 0 ? 0 : (g == msg_Box_Height - 1 ? 6 : 3);
            draw_sprite(spr_MsgBox, row + column, tlx + f * tile_size, tly + g * tile_size);
        }
    }
    text_X = tlx - tile_size / 2 + msg_Text_Offset_x;
    text_Y = tly - tile_size / 2 + msg_Text_Offset_y;
    draw_set_colour(c_white);
    draw_set_font(display_Font);
    draw_text(text_X, text_Y, display_Text);
}

} // namespace message_box
