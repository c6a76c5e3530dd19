// What the two miner guns share: their firing cycle of 100 steps, its shot, and the armour that is closed
// for about half of it.
#pragma once
#include "game/kit/Kit.h"

namespace miner_turret {

// The gun's Step: the player's range and arc, and one step of the cycle while engaged. `fromPlayer`
// measures the arc's direction from the player to the gun; `wraps` lets an arc run on past 360.
void Step(bool fromPlayer, bool wraps, const Value& muzzleX, const Value& muzzleY);

// The End Step after the armour is decided: damage while open, death at no health.
void TakeDamage();

} // namespace miner_turret
