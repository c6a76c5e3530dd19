// The result screens' way back: the map room of the campaign in play.
#pragma once
#include "game/kit/Kit.h"

namespace result_screens {

// Goes to the map of the control panel's current campaign (its whole part: 0 Ceres, 1 Mars); any other
// number goes nowhere.
void ReturnToCampaignMap();

} // namespace result_screens
