// A list of key-binding labels read and laid out as the menus do, with no input, drawing or binding.
#include "game/kit/Kit.h"

// Create sets the font and spacing, then runs User 15, which reads one label per line and gives
// each a rectangle. The layout values must be set before that call, and the font before text_step
// is measured.
VARIABLES(LANG, active_lx, active_ly, active_rx, active_ry, button_spacing, button_sprite, button_width, commas,
          menu_font, parent, selected, text_from, text_step, txt_buffer);

EVENT(obj_Menu_Key_Bindings, Create)
{
    parent = noone;
    menu_font = fnt_Frontend_Menu;
    draw_set_font(menu_font);
    text_step = string_height("G") + 5;
    button_spacing = 5;
    selected = 0;
    text_from = "keybinding";
    button_sprite = spr_MM_Button;
    button_width = sprite_get_width(button_sprite);
    txt_buffer = 14;
    // Makes commas an array of one entry, so the layout loop still has a row when no file is read.
    commas[0] = 0;
    event_user(15);
}

EVENT(obj_Menu_Key_Bindings, User, 15)
{
    Value path = working_directory + "Localisation/" + global.LANG + "/Menu/" + string(text_from) + ".txt";
    Value file = file_text_open_read(path);
    if (file_exists(path)) {
        Value i = 0;
        while (!file_text_eof(file)) {
            commas[i] = file_text_read_string(file);
            // Reading the string stops at the line's end; this moves past it.
            file_text_readln(file);
            i += 1;
        }
        file_text_close(file);
    }
    for (Value i = 0; i < array_length_1d(commas); i += 1) {
        active_lx[i] = x;
        // With text_step 20 and spacing 5, row 2 spans y + 50 to y + 70.
        active_ly[i] = y + i * text_step + i * button_spacing;
        active_rx[i] = x + button_width;
        active_ry[i] = y + i * text_step + text_step + i * button_spacing;
    }
}
