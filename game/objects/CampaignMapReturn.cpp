// The result screens' way back to the map room of the campaign in play.
#include "game/objects/CampaignMapReturn.h"

#include <cmath>

VARIABLES(campaign_current);

namespace result_screens {

void ReturnToCampaignMap()
{
    Value campaign = std::trunc(Value(of(obj_ControlPanel)[campaign_current]).Real());
    if (campaign == 0) room_goto(rm_Camp_Ceres);
    else if (campaign == 1) room_goto(rm_Camp_Mars);
}

} // namespace result_screens
