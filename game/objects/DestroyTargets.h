// What the radar, the drone comms, the drone databank and the miners' relay share: damage once a step, the
// one-frame red flash, and the older destroy targets' leaving of the controller's list with their coins.
#pragma once
#include "game/kit/Kit.h"

namespace destroy_targets {

// Damage applied, then destroyed at no health left.
void EndStep();
// The sprite with a red tint on the frame after a damaging step.
void Draw();
// Out of the controller's destroy list when marked, then its coins scattered from its position.
void Leave();

} // namespace destroy_targets
