// The mission-failed screen: rumble off, the mission's building counts cleared, and back to the current
// campaign's map after three seconds or at a click.
#include "game/objects/CampaignMapReturn.h"

VARIABLES(GAMEPAD, GAMEPAD_CONTROLS, dead_dest_buildings, total_dest_buildings);

EVENT(obj_Mission_Failed, Create)
{
    alarm[0] = room_speed * 3;
    if (global.GAMEPAD_CONTROLS > 0.5) gamepad_set_vibration(global.GAMEPAD, 0, 0);
    of(obj_ControlPanel)[total_dest_buildings] = 0;
    of(obj_ControlPanel)[dead_dest_buildings] = 0;
}

EVENT(obj_Mission_Failed, Mouse, 53) { alarm[0] = 1; }

EVENT(obj_Mission_Failed, Alarm, 0) { result_screens::ReturnToCampaignMap(); }
