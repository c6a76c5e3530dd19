// A chapter banner of the level select: its picture with its text.
#include "game/kit/Kit.h"

VARIABLES(draw_String);

EVENT(obj_Chapter, Create) { draw_String = "Error"; }

EVENT(obj_Chapter, Draw)
{
    draw_self();
    draw_set_font(fnt_Brief);
    draw_set_colour(c_lime);
    draw_text(x + 5, y + 5, draw_String);
}
