// What the structures that stay as smoking wrecks share: the two smoke particles of a step and the radio
// lines handed to the radio panel once.
#pragma once
#include "game/kit/Kit.h"

namespace wreck_smoke {

// One particle in front (part_Smoke_2 and part_Smoke_light by turns) and one behind (part_Smoke) from the
// rectangle (left, top)-(right, bottom), while the game is not paused.
void Smoke(const kit::Value& left, const kit::Value& right, const kit::Value& top, const kit::Value& bottom);
// While CAN_TRIGGER is set: every radio panel opened and given the texts and speakers of the local queues.
void RadioLines();

} // namespace wreck_smoke
