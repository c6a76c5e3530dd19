// What the plasma arc and lightning turrets share: their creation values and the aim of one projectile
// with the turret's spread.
#pragma once
#include "game/kit/Kit.h"

namespace turret {

// The variables and the emitter of both turrets, fire_rate from the profile.
void ArcTurretCreate();
// On the projectile being set up (self; the turret is other): a player's shot along the turret's aim
// with a whole-degree spread, continuous collision, and the local force (fx, fy).
void LaunchWithSpread(const Value& fx, const Value& fy);

} // namespace turret
