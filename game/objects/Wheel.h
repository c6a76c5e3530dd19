// What the two wheel sizes and their buckets share: a static wheel turned a fixed angle every step with
// eight buckets pinned to its rim, which a trigger stops and starts with its spinning sound.
#pragma once
#include "game/kit/Kit.h"

namespace wheel {

void Create(double spin);
// Builds the eight buckets of the given object on a rim of the given radius, then starts the sound.
void RoomStart(double rim, const kit::Value& bucketObject);
void Step();
void SwitchOn();
void SwitchOff();
void Draw();
void Destroy();

void BucketCreate();
void BucketStep();

} // namespace wheel
