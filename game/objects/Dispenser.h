// What the three dispensers share: the landing check on the roof's left end, with the ship's position in
// the form the dispenser reads it, and the pad check for the cargo it looks for.
#pragma once
#include "game/kit/Kit.h"

namespace dispenser {

// The Begin Step: a still ship on the landing area asks for a hand-out (whole pixels when `whole`), and
// the pad is checked for an instance of `cargo`.
void BeginStep(bool whole, const kit::Value& cargo);

} // namespace dispenser
