// The light system's shade: a third map of the view's size, cleared every step and laid over the view with
// subtractive blending.
#include "game/kit/Kit.h"

VARIABLES(DRAW_LIGHT, base_colour, surf_Shade, window_height, window_width);

EVENT(obj_Light_Shade, Create)
{
    DRAW_LIGHT = 1;
    global.surf_Shade = surface_create(global.window_width, global.window_height);
    global.base_colour = make_colour_rgb(160, 116, 80);
}

EVENT(obj_Light_Shade, Begin_Step)
{
    surface_set_target(Value(global.surf_Shade.Int()));
    draw_clear_alpha(c_black, 0);
    surface_reset_target();
}

EVENT(obj_Light_Shade, Draw)
{
    if (DRAW_LIGHT > 0.5) {
        draw_set_blend_mode(bm_subtract);
        draw_surface(global.surf_Shade, view_xview[0], view_yview[0]);
    }
    draw_set_blend_mode(bm_normal);
}

EVENT(obj_Light_Shade, Destroy) { surface_free(global.surf_Shade); }
