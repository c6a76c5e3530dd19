// What the mission controller's slices share: the four name tables that its creation and the campaign
// resets write.
#pragma once

namespace control_panel {

void FillShipNames();
void FillPrimaryWeaponNames();
void FillSecondaryWeaponNames();
void FillEquipmentNames();

} // namespace control_panel
