// What the uranium canister and the cog share: their Create, their wall damage and their delivery into a
// reactor that still takes fuel.
#pragma once
#include "game/kit/Kit.h"

namespace reactor_fuel {

void Create();
// A damaging wall contact while carried and vulnerable: tinted green, 1 health off with no floor.
void WallHit();
// Into the touched reactor (other) while it still takes fuel.
void Deliver();

} // namespace reactor_fuel
