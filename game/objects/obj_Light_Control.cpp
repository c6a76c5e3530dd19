// The light system's controller: refills the light map with the level's darkness and clears the glow map
// every step, and lays the light map over the view with subtractive blending.
#include "game/kit/Kit.h"

VARIABLES(DRAW_LIGHT, base_colour, surf_Glow, surf_Light, window_height, window_width);

EVENT(obj_Light_Control, Create)
{
    DRAW_LIGHT = 1;
    global.surf_Light = surface_create(global.window_width, global.window_height);
    global.surf_Glow = surface_create(global.window_width, global.window_height);
    global.base_colour = make_colour_rgb(133, 68, 49);
}

EVENT(obj_Light_Control, Begin_Step)
{
    surface_set_target(Value(global.surf_Light.Int()));
    draw_set_colour(global.base_colour);
    draw_rectangle(0, 0, global.window_width, global.window_height, false);
    surface_reset_target();
    surface_set_target(Value(global.surf_Glow.Int()));
    draw_clear_alpha(c_black, 0);
    surface_reset_target();
}

EVENT(obj_Light_Control, Draw)
{
    if (DRAW_LIGHT > 0.5) {
        draw_set_blend_mode(bm_subtract);
        draw_surface(global.surf_Light, view_xview[0], view_yview[0]);
    }
    draw_set_blend_mode(bm_normal);
}

EVENT(obj_Light_Control, Destroy)
{
    surface_free(global.surf_Light);
    surface_free(global.surf_Glow);
}
