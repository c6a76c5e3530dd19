// A blink light, blue: a tiny beacon whose glow grows with its frame.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(add_blue_glow);

EVENT(obj_Blink_Blue, Draw)
{
    add_blue_glow(image_index);
    draw_self();
}
