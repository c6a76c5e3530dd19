// What a destroyed drone's wreck does: its explosion sound, and the two fireworks it leaves when its death
// animation ends.
#pragma once

namespace drone {

void WreckSound();
void WreckBurst();

} // namespace drone
