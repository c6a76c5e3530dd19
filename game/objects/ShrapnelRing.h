// The ring of shrapnel pieces that the player's rockets and bombs burst into.
#pragma once

namespace shot {

// `count` obj_Bomb_Shrapnel pieces at the caller's position, evenly spaced from angle 0, each pushed
// outward with the local force (0, 5), living `life` steps, with damage_step `step`.
void ShrapnelRing(int count, int life, double step);

} // namespace shot
