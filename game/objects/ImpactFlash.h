// What the two impact flashes share: shown for one run of their frames, then hidden, and ended once the
// impact sound on their emitter has played out (their alarm 0); the emitter goes with them.
#pragma once
#include "game/kit/Kit.h"

namespace impact_flash {

// Create: the flash's own sound emitter.
void Start();
// Animation End: hidden; ended at once when no sound is waiting to play out.
void Shown();
// Alarm 0: the sound has played out: the emitter is freed and a hidden flash ends.
void SoundOut();
// Destroy and Room End: the emitter still held is freed.
void Free();

// From the shot that made `flash`: the flash frees its own emitter and holds the shot's `emitter` until
// `sound` (an index, or noone for none), started on it, has played out.
void HandOver(const kit::Value& flash, const kit::Value& emitter, const kit::Value& sound);
// The flash holds its emitter at least until `sound`, started on it now, has played out too.
void HoldFor(const kit::Value& flash, const kit::Value& sound);
// The shot's emitter kept, with no flash shown, until `sound` started on it has played out: a hidden
// flash at the shot's position holds it. Answers the flash.
kit::Value KeepSound(const kit::Value& emitter, const kit::Value& sound);

} // namespace impact_flash
