// A picture of a mission room's layout for whoever lays it out or reviews it, at a quarter of the room's
// pixels (one pixel a reach cell): where the ship reaches from its spawn with every door shut and once they
// are all open, the rock, the doors shut (their ids beside them), the machines by kind, the trigger zones'
// boxes, the signal links, the spawn, the objectives and the faults the checks found. docs/levels/README.md
// says what each colour means.
#pragma once
#include <string>
#include <vector>

#include "tests/game/levels/LayoutChecks.h"
#include "tests/game/levels/LevelLayout.h"

namespace levels {

// The PNG file's bytes.
std::vector<uint8_t> LevelPicture(const Layout& layout, const std::vector<Fault>& faults);

} // namespace levels
