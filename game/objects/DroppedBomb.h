// What the dropped bombs share: handing over their damage, killing a drone and hitting level blocks.
#pragma once

namespace dropped {

// Adds the member's bomb_damage to other's my_damage. A member whose Create does not set bomb_damage
// (the Tsar bomb, the explosions, the drone missile) hands over nothing; a target whose my_damage holds no
// number starts from 0.
void HandBombDamage();
// Creates `explosion` at the bomb and destroys the bomb.
void Explode(int32_t explosion);
// Sets other's my_health to 0 and explodes with `explosion`.
void DroneKill(int32_t explosion);
// A piece of level: water lets the bomb fall through; otherwise the explosion (only while the bomb still
// exists) and the bomb's end.
void BlockImpact(int32_t explosion);

} // namespace dropped
