// The flight thumb stick in the GUI layer's bottom left corner: off until the mission controller's alarm 0
// switches it on, it measures its bone "Stick" for the ship's touch steering after each "on".
#include "game/objects/HudControl.h"

#include "game/kit/Kit.h"

VARIABLES(STATE);

using hud_control::Control;

EVENT(obj_Hud_Thumb_Flight, Create) { hud_control::CreateStick(0, window_get_height()); }

EVENT(obj_Hud_Thumb_Flight, Alarm, 0) { STATE = 1; }

EVENT(obj_Hud_Thumb_Flight, Alarm, 1) { STATE = 0; }

EVENT(obj_Hud_Thumb_Flight, Alarm, 11) { hud_control::MeasureStick(Control::FlightStick); }

EVENT(obj_Hud_Thumb_Flight, Animation_End) { hud_control::AnimationEnd(Control::FlightStick); }

EVENT(obj_Hud_Thumb_Flight, Draw_GUI) { hud_control::DrawStick(Control::FlightStick); }

// Drawn in the GUI layer only.
EVENT(obj_Hud_Thumb_Flight, Draw) {}
