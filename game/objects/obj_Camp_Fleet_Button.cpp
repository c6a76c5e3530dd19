// The fleet button of the planet map: its fleet size in red over its sprite. Nothing places it.
#include "game/kit/Kit.h"

VARIABLES(display_font, fleet_size);

EVENT(obj_Camp_Fleet_Button, Create)
{
    display_font = 9;
    fleet_size = 0;
}

EVENT(obj_Camp_Fleet_Button, Draw)
{
    draw_self();
    draw_set_font(display_font);
    draw_set_colour(255);
    draw_text(x + 5, y + 2, string(fleet_size));
}
