// The rotation band of the puzzles' cradles: a cradle turned out of the band about its start rotation is
// set back to the last rotation it had inside it.
#pragma once
#include "game/kit/Kit.h"

namespace cradle_band {

// Step of a cradle: inside the band (start_rot - rotation_limit, start_rot + rotation_limit), bounds
// excluded, the rotation is kept as last_rot; outside it phy_rotation goes back to last_rot.
void KeepInBand();

} // namespace cradle_band
