// What the ground turret and its space variants share: one aimed shot from the gun point.
#pragma once
#include <cstdint>

namespace ground_turret {

// new_bullet = a bullet of `object` at the gun point, aimed at the ship with a random offset of up to
// fire_spread on each axis, and pushed with `force` along its heading.
void AimedShot(int32_t object, double force);

} // namespace ground_turret
