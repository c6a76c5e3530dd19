// What the region nodes of the planet maps share beyond their parent's events: opening a region's pop-up
// with the campaign tutorial's hooks of the first regions, and the debug mission of a room start.
#pragma once

namespace region {

// The pop-up of the running region (repair, exploit or mission by its ownership), its parent set and its
// fill run, and the map's input closed. With `tutorial`, a mission pop-up also asks once for the mission
// lesson; with `noSecondary` it also takes the secondary weapon off the profile.
void OpenPopUp(bool tutorial = false, bool noSecondary = false);

// The click and the gamepad select of the running region: its pop-up when it is reachable and the map open.
bool Selectable();

// With the campaign debug switch on, the running region's mission becomes the given room.
void DebugMission(int room);

} // namespace region
