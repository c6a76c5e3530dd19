// What the mission controller's slices share: the four name tables and the tutorial flags that its
// creation and the campaign resets write, and the screen captures that its GUI events take.
#pragma once
#include <cmath>

#include "game/kit/Value.h"

namespace control_panel {

void FillShipNames();
void FillPrimaryWeaponNames();
void FillSecondaryWeaponNames();
void FillEquipmentNames();
// Every tutorial as not yet seen.
void ResetTutorialFlags();
// The movie still and the screenshot, first in the GUI event.
void DrawCaptures();
// The screenshot the platform's overlay asked for, last in the GUI end event.
void TakeSteamScreenshot();
// A number's integer part (towards zero); a value that holds no number counts as 0.
inline double WholePart(const kit::Value& value)
{
    if (value.Kind() != VALUE_REAL || !std::isfinite(value.Real())) return 0;
    return std::trunc(value.Real());
}

} // namespace control_panel
