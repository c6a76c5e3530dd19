// What the two pistons share on top of the retractable door: the ram piece, the path marker, the grid
// lines in the ram's direction, and the dust burst after each close.
#pragma once
#include "game/kit/Kit.h"

namespace pistons {

// After the parent's Create: the ram piece of the given object replaces the door panel, a path marker,
// grid lines of `blocked` and `freed` pixels towards image_angle + 270, the closing sound, a silent opening.
void SetUp(const kit::Value& ram, double blocked, double freed, const kit::Value& closeSound);
// The pause freeze, then a pending dust burst at the ram bone.
void Step();
// After the parent's Destroy: the path marker goes; the ram stays.
void Destroy();

} // namespace pistons
