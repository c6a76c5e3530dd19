// The older opened-secret effect: a ring, golden flares while its frames play, then its last frame held
// and faded out.
#include "game/kit/Kit.h"

VARIABLES(PAUSED, fade_count, open);

EVENT(obj_Secret_Open, Create)
{
    open = 0;
    fade_count = 0;
    effect_create_below(ef_ring, x, y, 0, 65535);
}

EVENT(obj_Secret_Open, Step) { image_speed = global.PAUSED > 0.5 ? 0 : 1; }

EVENT(obj_Secret_Open, Animation_End) { open = 1; }

EVENT(obj_Secret_Open, Draw)
{
    if (open == 0) {
        draw_self();
        effect_create_below(ef_flare, irandom_range(bbox_left, bbox_right), irandom_range(bbox_top, bbox_bottom), 0,
                            make_colour_rgb(229, 196, 81));
        return;
    }
    draw_sprite_ext(sprite_index, 9, x, y, 1, 1, 0, c_white, image_alpha);
    if (fade_count > 20) image_alpha = image_alpha - 0.05;
    fade_count = fade_count + 1;
    if (image_alpha == 0) instance_destroy();
}

EVENT(obj_Secret_Open, Destroy) {}
