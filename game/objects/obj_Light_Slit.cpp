// A slit lamp: shows its coloured sprite and pulses its sizes, drawing nothing into the light maps.
#include "game/objects/Lamps.h"

VARIABLES(AM_ON);

EVENT(obj_Light_Slit, Create)
{
    lamps::Create();
    lamps::Elliptical(60, 6, 150, 10, 30, 3, 75, 7);
}

EVENT(obj_Light_Slit, Room_Start) { lamps::RoomStart(); }
EVENT(obj_Light_Slit, Alarm, 0) { lamps::FlickerDark(); }
EVENT(obj_Light_Slit, Alarm, 1) { lamps::FlickerLit(); }
EVENT(obj_Light_Slit, Alarm, 10) { AM_ON = 1; }
EVENT(obj_Light_Slit, Alarm, 9) { AM_ON = 0; }
EVENT(obj_Light_Slit, Step) { lamps::PulseElliptical(); }
