// What the beam artillery and the laser cannon share: the firing cycle on alarms 3, 0, 1 and 2, the sparks
// at the target, the muzzle read from the "Gun_Barrel" bone and the three-layer beam.
#pragma once
#include "game/kit/Kit.h"

namespace beam_gun {

// The cycle's start values; `start` is the first animation.
void Create(const char* start);
// The cycle's animation: on track 1 over the body for the artillery, on track 0 for the cannon.
void Animate(const char* name, bool overBody);
// Alarm 3: the wait before firing, the target drawn from the list.
void Aim(bool overBody);
// Alarm 0: the beam on and the target credited with the damage.
void Fire(bool overBody);
// Alarm 1: the beam held.
void Hold(bool overBody);
// Alarm 2: the beam off.
void Off(bool overBody);
// One spark a step at the target while the beam is on.
void Sparks();
// The muzzle from the "Gun_Barrel" bone.
void Muzzle();
// The beam's three lines from the muzzle to the target, while it is on.
void DrawBeam();
// The target names a live instance (an empty list's draw names none).
bool TargetLive();

} // namespace beam_gun
