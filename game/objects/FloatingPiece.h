// What the floating ice blocks and tree trunks share: a piece that learns it is in water from its contact
// with a water area and pushes itself up at two points until its top edge has risen clear.
#pragma once
#include "game/kit/Kit.h"

namespace floating_piece {

void Create();
// Contact with the water area `other`.
void EnterWater();
// The tilt limit, leaving the water, and the push while in it.
void Step();

} // namespace floating_piece
