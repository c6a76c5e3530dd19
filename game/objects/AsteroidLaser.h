// What the two asteroid lasers share: a rock that idles until the player comes near its centre, then is
// zapped, blows apart and rests fired; four chunk pieces follow the rock while it stands.
#pragma once
#include "game/kit/Kit.h"

namespace asteroid_laser {

// Create's steps 1 to 6 (the audio emitter is SetUpEmitter(300, 0.4, 1), run where each laser runs it).
void SetUp();
void RoomStart();
// The pause freeze and, when `armed`, the distance test.
void Step(bool armed);
void AnimationUpdate();
void AnimationEnd();
void Destroy();

} // namespace asteroid_laser
