// What the racing allies share: the climb to their top speed along the path, the gate they touch and what
// touching it first means for the player, and their taunts.
#pragma once
#include "game/kit/Kit.h"

namespace racing_ally {

// The taunt lines, in a new list.
kit::Value Taunts();
// path_speed up by acceleration while below speed_limit, capped there.
void Accelerate();
// The gate within 16 pixels, an obj_Gate before an obj_Gate_Small, or noone.
kit::Value GateHere();
// On a gate other than gate_hit: remembers it; a last gate the player has not passed (when `lastGates`)
// loses the race and queues a taunt; a gate the player has not passed that still holds its point counts as
// a missed bonus. Returns true when the race was lost here.
bool TouchGate(bool lastGates);

} // namespace racing_ally
