// A blink light, yellow, with a red glow: a tiny beacon whose glow grows with its frame.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(add_red_glow);

EVENT(obj_Blink_Yellow, Draw)
{
    add_red_glow(image_index);
    draw_self();
}
