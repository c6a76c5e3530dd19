// The turret thumb stick in the GUI layer's bottom right corner: off until the mission controller's alarm 0
// switches it on, it measures its bone "Stick_Right" for the ship's touch aiming after each "on".
#include "game/objects/HudControl.h"

#include "game/kit/Kit.h"

VARIABLES(STATE);

using hud_control::Control;

EVENT(obj_Hud_Thumb_Turret, Create) { hud_control::CreateStick(window_get_width(), window_get_height()); }

EVENT(obj_Hud_Thumb_Turret, Alarm, 0) { STATE = 1; }

EVENT(obj_Hud_Thumb_Turret, Alarm, 1) { STATE = 0; }

EVENT(obj_Hud_Thumb_Turret, Alarm, 11) { hud_control::MeasureStick(Control::TurretStick); }

EVENT(obj_Hud_Thumb_Turret, Animation_End) { hud_control::AnimationEnd(Control::TurretStick); }

EVENT(obj_Hud_Thumb_Turret, Draw_GUI) { hud_control::DrawStick(Control::TurretStick); }

// Drawn in the GUI layer only.
EVENT(obj_Hud_Thumb_Turret, Draw) {}
