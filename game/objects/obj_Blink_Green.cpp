// A blink light, green, with a red glow: a tiny beacon whose glow grows with its frame.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(add_red_glow);

EVENT(obj_Blink_Green, Draw)
{
    add_red_glow(image_index);
    draw_self();
}
