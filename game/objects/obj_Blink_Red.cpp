// A blink light, red: a tiny beacon whose glow grows with its frame.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(add_red_glow);

EVENT(obj_Blink_Red, Draw)
{
    add_red_glow(image_index);
    draw_self();
}
