// The mission-success screen: rumble off, and back to the current campaign's map at a click or, with the
// pad scheme, pad 0's first face button.
#include "game/objects/CampaignMapReturn.h"

VARIABLES(GAMEPAD, GAMEPAD_CONTROLS);

EVENT(obj_Mission_Success, Create)
{
    if (global.GAMEPAD_CONTROLS > 0.5) gamepad_set_vibration(global.GAMEPAD, 0, 0);
}

EVENT(obj_Mission_Success, Step)
{
    if (global.GAMEPAD_CONTROLS > 0.5 && gamepad_button_check_pressed(0, gp_face1)) alarm[0] = 1;
}

EVENT(obj_Mission_Success, Mouse, 53) { alarm[0] = 1; }

EVENT(obj_Mission_Success, Alarm, 0) { result_screens::ReturnToCampaignMap(); }
