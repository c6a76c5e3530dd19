// The sprite explosion: its animated sprite over a faint additive halo three times its size, gone when
// the animation ends. obj_Explo_Med and obj_Explosion_3 take these events.
#include "game/kit/Kit.h"

VARIABLES(explo_scale_x, explo_scale_y);

EVENT(obj_Explo_Small, Create)
{
    explo_scale_x = 1;
    explo_scale_y = 1;
}

EVENT(obj_Explo_Small, Draw)
{
    image_xscale = 3 * explo_scale_x;
    image_yscale = 3 * explo_scale_y;
    draw_set_blend_mode(bm_add);
    image_alpha = 0.25;
    draw_self();
    draw_set_blend_mode(bm_normal);
    image_xscale = explo_scale_x;
    image_yscale = explo_scale_y;
    image_alpha = 1;
    draw_self();
}

EVENT(obj_Explo_Small, Animation_End) { instance_destroy(); }
