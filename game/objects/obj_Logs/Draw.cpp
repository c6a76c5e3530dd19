// The mission logs screen's drawing: the console, the heading and description, the rows with their
// buttons, and the pointer with the glyphs of the control scheme.
#include "game/kit/Kit.h"

VARIABLES(DRAW_TEXT, GAMEPAD_CONTROLS, MOUSE_CONTROLS, button_spacing, desc_width, description_text,
          display_list, log_font, menu_font, menu_x, menu_y, mission_title, screen_x, screen_y, selected, t_sep,
          text_step);

EVENT(obj_Logs, Draw)
{
    draw_self();
    if (!(DRAW_TEXT > 0.5)) return;
    draw_set_font(log_font);
    draw_set_colour(c_lime);
    draw_text(screen_x, screen_y, mission_title);
    draw_text_ext(screen_x, screen_y + t_sep, description_text, t_sep, desc_width);
    Value rows = array_length_1d(display_list);
    for (Value i = 0; i < rows; i += 1)
        draw_sprite(spr_Log_Button, -1, menu_x - 4, menu_y + i * (text_step + button_spacing));
    draw_set_font(menu_font);
    draw_set_colour(c_lime);
    for (Value i = 0; i < rows; i += 1) draw_text(menu_x, menu_y + i * (text_step + button_spacing), display_list[i]);
    Value px = menu_x + 234, py = menu_y + 6 + selected * text_step;
    draw_sprite(spr_Menu_Pointer, -1, px, py);
    if (global.GAMEPAD_CONTROLS > 0.5) {
        px += 16;
        draw_sprite(spr_Menu_A, -1, px, py);
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        px += 16;
        draw_sprite(spr_Menu_E, -1, px, py);
    }
}
