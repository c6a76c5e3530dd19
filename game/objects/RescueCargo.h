// What the heavy-water canister and the rescued hostage share: an objective from creation on, the radio
// line at the first pick-up, wall hits that open leaks and lose the mission when health runs out.
#pragma once
#include "game/kit/Kit.h"

namespace rescue_cargo {

void Create();
void BeginStep();
void Step();
void EndStep();
void RadioLine();
void WallHit();
void Destroy();

} // namespace rescue_cargo
