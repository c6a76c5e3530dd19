// A circular lamp: cuts a circle of light into the light map and adds a coloured halo to the glow map.
#include "game/objects/Lamps.h"

VARIABLES(AM_ON, clear_size, intensity, light_col, light_size, surf_Glow);

EVENT(obj_Light_Circle, Create)
{
    lamps::Create();
    lamps::Circular(150, 10, 75, 5);
}

EVENT(obj_Light_Circle, Room_Start) { lamps::RoomStart(); }
EVENT(obj_Light_Circle, Alarm, 0) { lamps::FlickerDark(); }
EVENT(obj_Light_Circle, Alarm, 1) { lamps::FlickerLit(); }
EVENT(obj_Light_Circle, Alarm, 10) { AM_ON = 1; }
EVENT(obj_Light_Circle, Alarm, 9) { AM_ON = 0; }

EVENT(obj_Light_Circle, Step)
{
    if (lamps::Lit()) {
        lamps::Cut(clear_size, clear_size);
        Value vx = view_xview[0], vy = view_yview[0];
        draw_set_blend_mode(bm_add);
        surface_set_target(Value(global.surf_Glow.Int()));
        draw_set_alpha(intensity);
        draw_ellipse_colour(x - light_size - vx, y - light_size - vy, x + light_size - vx, y + light_size - vy, light_col,
                            c_black, false);
        surface_reset_target();
        draw_set_blend_mode(bm_normal);
        draw_set_alpha(1);
    }
    lamps::PulseCircular();
}
