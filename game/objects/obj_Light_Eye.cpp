// An elliptical lamp: cuts an ellipse of light into the light map.
#include "game/objects/Lamps.h"

// Sizes its cut by separate width and height. Each step pulses first and cuts only while lit;
// alarms 10 and 9 set AM_ON to 1 and 0.
VARIABLES(AM_ON, clear_size_h, clear_size_w);

EVENT(obj_Light_Eye, Create)
{
    lamps::Create();
    lamps::Elliptical(150, 6, 90, 10, 90, 7, 55, 5);
}

EVENT(obj_Light_Eye, Room_Start) { lamps::RoomStart(); }
EVENT(obj_Light_Eye, Alarm, 0) { lamps::FlickerDark(); }
EVENT(obj_Light_Eye, Alarm, 1) { lamps::FlickerLit(); }
EVENT(obj_Light_Eye, Alarm, 10) { AM_ON = 1; }
EVENT(obj_Light_Eye, Alarm, 9) { AM_ON = 0; }

EVENT(obj_Light_Eye, Step)
{
    lamps::PulseElliptical();
    if (lamps::Lit()) {
        lamps::Cut(clear_size_w, clear_size_h);
        // Blend mode and alpha are global draw state, so they are reset for whatever draws next.
        draw_set_blend_mode(bm_normal);
        draw_set_alpha(1);
    }
}
