// The debris bursts of the explosions, one from the deep particle system and one from the upper one.
#pragma once

namespace explosion {

// Makes the two emitters (pemitt_thrust in the deep system, pemitt_above in the upper one).
void MakeEmitters();
// From each of the two emitters in turn, deep first: the region x - 3 .. x + 3, y - 3 .. y + 3 and a
// burst of `count` particles of `type`.
void Bursts(double type, int count);
// Destroys the two emitters.
void FreeEmitters();

} // namespace explosion
