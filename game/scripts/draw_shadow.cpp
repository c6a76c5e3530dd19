// The drop shadow: the caller drawn black and see-through, shifted to the lower left, where a tile of
// the shadow layer lies under it. Its blend colour and alpha are left white and opaque afterwards.
#include "game/kit/Kit.h"

VARIABLES(shadow_length);

SCRIPT(draw_shadow)
{
    if (!(tile_layer_find(1000000, x, y) > 0.5)) return;
    Value old_x = x, old_y = y;
    x -= global.shadow_length;
    y += global.shadow_length;
    image_blend = 0;
    image_alpha = 0.65;
    draw_self();
    image_blend = 16777215;
    image_alpha = 1;
    x = old_x;
    y = old_y;
}
