// rm_Failed, the mission-failed screen: the room code clears the perfect-campaign flag and the mission clock
// after the screen's own Create has seen them.
#include "game/kit/Kit.h"

VARIABLES(CAMPAIGN_PERFECT, mission_time);

ROOM_CREATE(rm_Failed)
{
    of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 0;
    of(obj_ControlPanel)[mission_time] = 0;
}
