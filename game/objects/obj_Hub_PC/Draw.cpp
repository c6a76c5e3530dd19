// The hub computer's drawing: the console, then, once its hit areas exist, the destination's texts and,
// except under touch, the menu with its bars, the pointer and the confirm glyphs.
#include "game/kit/Kit.h"

VARIABLES(DRAW_TEXT, GAMEPAD_CONTROLS, MOBILE_CONTROLS, MOUSE_CONTROLS, button_spacing, current_Done,
          description_text, display_text, hub_font, menu_list, menu_x, menu_y, num_Story, selected, t_sep,
          text_step, text_x, text_y);

FILE_LOCAL_BEGIN

// The story's current mission is finished; with no story to continue (below 0) there is none.
bool StoryDone()
{
    Value s = global.num_Story;
    return s >= 0 && s < array_length_1d(global.current_Done) && global.current_Done[s] > 0.5;
}

FILE_LOCAL_END;

EVENT(obj_Hub_PC, Draw)
{
    draw_self();
    if (DRAW_TEXT == 0) return;
    draw_set_font(hub_font);
    draw_set_colour(c_lime);
    draw_text(text_x, text_y, display_text);
    draw_text_ext(text_x, text_y + t_sep, description_text, t_sep, 400);
    if (global.MOBILE_CONTROLS > 0.5) return;
    Value rows = array_length_1d(menu_list);
    for (Value i = 0; i < rows; i += 1)
        draw_sprite(spr_Menu_Highlight, -1, menu_x - 4, menu_y + i * (text_step + button_spacing));
    draw_set_font(hub_font);
    for (Value i = 0; i < rows; i += 1) {
        bool done = i == 0 && StoryDone();
        draw_set_colour(done ? c_green : c_lime);
        draw_text(menu_x, menu_y + i * (text_step + button_spacing), menu_list[i]);
    }
    Value px = menu_x + 100, py = menu_y + 6 + selected * text_step;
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
