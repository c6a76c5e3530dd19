// A gradient area of the light system: full light along the top of its box down to the level's darkness
// along its bottom.
#include "game/kit/Kit.h"

VARIABLES(LIGHT_ON, base_colour, surf_Light);

EVENT(obj_Light_Gradient, End_Step)
{
    if (!(LIGHT_ON > 0.5)) return;
    Value vx = view_xview[0], vy = view_yview[0];
    draw_set_blend_mode(bm_normal);
    surface_set_target(Value(global.surf_Light.Int()));
    draw_rectangle_colour(bbox_left - vx, bbox_top - vy, bbox_right - vx, bbox_bottom - vy, c_black, c_black,
                          global.base_colour, global.base_colour, false);
    surface_reset_target();
}
