// What the two ice lump sizes share: a pellet with its own frame and a sound emitter that follows it,
// shattering 30 steps after it was made.
#pragma once
#include "game/kit/Kit.h"

namespace ice_lump {

void Create();
void Step();
// The shatter; `largeFalloff` gives the emitter the large lump's fall-off first.
void Destroy(bool largeFalloff);
void Draw();

} // namespace ice_lump
