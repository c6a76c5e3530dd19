// What the two boosters share: the burst of boost particles along their axis when the ship enters.
#pragma once
#include "game/kit/Kit.h"

namespace booster_show {

// The booster's audio emitter at its position with range 300, reference distance 120 and rate 1.
void MakeEmitter();
// One particle each way along image_angle, in the boost type's present colour; the type is left with
// all directions and orientations.
void Burst();

} // namespace booster_show
