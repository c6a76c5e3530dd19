// What the two weapon pickup boxes and their opening objects share.
#pragma once
#include <cstdint>

namespace weapon_box {

// The ship picked the box up: the counter of the profile raised and printed after `label`, the opening
// object `opening` made in the box's place, the box gone. `bomb` picks bomb_type, else player_gun.
void PickUp(bool bomb, const char* label, int32_t opening);
// One small ring of `colour` at the opening object.
void Ring(int64_t colour);

} // namespace weapon_box
