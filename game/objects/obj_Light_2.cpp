// A halo lamp: draws a faint additive halo in place of its sprite and pulses its sizes.
#include "game/objects/Lamps.h"

VARIABLES(AM_ON);

EVENT(obj_Light_2, Create)
{
    lamps::Create();
    lamps::Circular(150, 10, 90, 5);
}

EVENT(obj_Light_2, Room_Start) { lamps::RoomStart(); }
EVENT(obj_Light_2, Alarm, 0) { lamps::FlickerDark(); }
EVENT(obj_Light_2, Alarm, 1) { lamps::FlickerLit(); }
EVENT(obj_Light_2, Alarm, 10) { AM_ON = 1; }
EVENT(obj_Light_2, Alarm, 9) { AM_ON = 0; }
EVENT(obj_Light_2, Step) { lamps::PulseCircular(); }

EVENT(obj_Light_2, Draw)
{
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(spr_Light_Block_Circle, 0, x, y, 4, 4, 0, c_white, 0.11);
    draw_set_blend_mode(bm_normal);
}
