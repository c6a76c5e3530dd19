// What the player's bombs share: their Create record, the turn along their path and their burst.
#pragma once

namespace bomb {

// The small bomb's Create: fast-body flag, no alarm, 25 damage, the position history, 10 seconds of life.
void SmallBombRecord();
// Turns the bomb to the line from its last end-step position back to its last step position.
void TurnAlongPath();
// A medium explosion at `scale` and a shrapnel ring of `count` pieces living `life` steps.
void Burst(double scale, int count, int life, double step);

} // namespace bomb
