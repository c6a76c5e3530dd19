// The mission controller's ship, weapon and equipment names, by index.
#include "game/objects/obj_ControlPanel/ControlPanel.h"

#include "game/kit/Kit.h"

// Fills the controller's name arrays, one function per array, each writing its entries from 0 up.
// The functions write to the current instance, so they must run in the controller's scope; its
// creation and the two campaign user events call each one just before looping over the unlock
// array for the same kind of item.
VARIABLES(equipment_name, primary_weapon_name, secondary_weapon_name, ship_name);

namespace control_panel {

// Eight names, 0 to 7, the same range that the ship_unlocked loops cover.
void FillShipNames()
{
    ship_name[0] = "Wasp";
    ship_name[1] = "Griffin";
    ship_name[2] = "Hawk";
    ship_name[3] = "Falcon";
    ship_name[4] = "Hornet";
    ship_name[5] = "Mosquito";
    ship_name[6] = "Vulture";
    ship_name[7] = "Raptor";
}

void FillPrimaryWeaponNames()
{
    primary_weapon_name[0] = "40mm Machine gun";
    primary_weapon_name[1] = "Shotgun";
    primary_weapon_name[2] = "Pulse Laser";
    primary_weapon_name[3] = "Beam Laser";
    primary_weapon_name[4] = "Plasma Thrower";
    primary_weapon_name[5] = "Lighting Gun";
    primary_weapon_name[6] = "60mm Cannon";
}

void FillSecondaryWeaponNames()
{
    secondary_weapon_name[0] = "Small Bomb";
    secondary_weapon_name[1] = "Missile";
    secondary_weapon_name[2] = "Large Bomb";
    secondary_weapon_name[3] = "Rockets";
    secondary_weapon_name[4] = "Cluster Bomb";
    secondary_weapon_name[5] = "Phase Missile";
    secondary_weapon_name[6] = "Seeker Swarm";
}

// Indices 0 to 8 lie within the 0 to 15 that the equipment_unlocked loops cover.
void FillEquipmentNames()
{
    equipment_name[0] = "Shield";
    equipment_name[1] = "Afterburner";
    equipment_name[2] = "Stealth";
    equipment_name[3] = "Weapon Overdrive";
    equipment_name[4] = "Gun Turret";
    equipment_name[5] = "Laser Turret";
    equipment_name[6] = "Gun Drone";
    equipment_name[7] = "Dervish";
    equipment_name[8] = "Repair Kit";
}

} // namespace control_panel
