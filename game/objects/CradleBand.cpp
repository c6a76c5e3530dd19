// The cradles' rotation band.
#include "game/objects/CradleBand.h"

// Remembers each rotation inside the band: with start 90 and limit 30, 119 is kept but 120 is
// undone.
VARIABLES(last_rot, rotation_limit, start_rot);

namespace cradle_band {

void KeepInBand()
{
    if (phy_rotation > start_rot - rotation_limit && phy_rotation < start_rot + rotation_limit)
        last_rot = phy_rotation;
    else
        phy_rotation = last_rot;
}

} // namespace cradle_band
