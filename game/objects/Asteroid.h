// What the two asteroid sizes share: the still rock that drifts once the player comes near, the push
// every 50 steps that grows with its speed, the hits its contacts cost, and the drawing of its own frame.
#pragma once
#include "game/kit/Kit.h"

namespace asteroid {

void Create(double thrust, double healthPoints, double hitCount);
void Step();
// One performed contact event that costs a hit.
void Hit();
// A contact with a member of the barrier family: only another asteroid costs a hit.
void BarrierHit();
void Draw();
// A random nudge of up to half of `thrust_Force` on each axis, as self.
void Nudge();

} // namespace asteroid
