// A clear area of the light system: paints full light into the light map over its box.
#include "game/kit/Kit.h"

VARIABLES(LIGHT_ON, surf_Light);

EVENT(obj_Light_Clear, End_Step)
{
    if (!(LIGHT_ON > 0.5)) return;
    Value vx = view_xview[0], vy = view_yview[0];
    draw_set_blend_mode(bm_normal);
    surface_set_target(Value(global.surf_Light.Int()));
    draw_set_colour(c_black);
    draw_rectangle(bbox_left - vx, bbox_top - vy, bbox_right - vx, bbox_bottom - vy, false);
    surface_reset_target();
}
