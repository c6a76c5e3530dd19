// A blink light, green, with the brighter green glow: a tiny beacon whose glow grows with its frame.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(add_green_glow);

EVENT(obj_Blink_Light, Draw)
{
    add_green_glow(image_index);
    draw_self();
}
