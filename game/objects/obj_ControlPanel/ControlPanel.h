// What the mission controller's slices share: the four name tables and the tutorial flags that its
// creation and the campaign resets write.
#pragma once

namespace control_panel {

void FillShipNames();
void FillPrimaryWeaponNames();
void FillSecondaryWeaponNames();
void FillEquipmentNames();
// Every tutorial as not yet seen.
void ResetTutorialFlags();

} // namespace control_panel
