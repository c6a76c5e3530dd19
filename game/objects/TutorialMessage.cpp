// The tutorial message boxes' shared creation, text and continuing.
#include "game/objects/TutorialMessage.h"

// Create takes the page and the next room from the objective controller into the box itself, so
// DrawText and Continue later work from the box's own copies.
VARIABLES(display_text, sx, sy, t_width, tut_next_room, tut_num, tx, ty, window_height, window_width);

namespace tutorial_message {

void Create(const char* const texts[5])
{
    FILE_NAMES(global);
    t_width = 600;
    tx = (global.window_width - t_width) * 0.5;
    ty = 78;
    sx = tx;
    sy = global.window_height * 0.5;
    tut_num = of(obj_Objective_Controller)[tut_num];
    // The page must be copied before this reset; a box created afterwards starts at page 0 unless
    // the controller is given a new number.
    of(obj_Objective_Controller)[tut_num] = 0;
    tut_next_room = of(obj_Objective_Controller)[tut_next_room];
    // This text stays when the page lies outside 0 to 4, which also keeps the index inside
    // `texts`.
    display_text = "Whoops, something has gone wrong somewhere.";
    int page = Page();
    if (page >= 0 && page <= 4) display_text = texts[page];
}

void DrawText()
{
    draw_set_font(fnt_Brief);
    draw_set_colour(12632256);
    draw_text_ext(tx, ty, display_text, string_height("G"), t_width);
}

int Page() { return static_cast<int>(tut_num.Real()); }

void Continue() { room_goto(tut_next_room); }

} // namespace tutorial_message
