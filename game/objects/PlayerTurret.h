// What the player's turrets have in common: the variables every turret carries, the sound emitter, the
// muzzle point and recoil, the turret sprite with its muzzle flash, and the aim marker. Each runs on the
// running instance, inside the event that calls it.
#pragma once
#include "game/kit/Kit.h"

namespace turret {

// set_rot, turret_len, target_Angle, M_FIRE, mx, my 0; M_READY 1; rocket_rate 120.
void CarriedVariables();
// s_emit at the turret, full volume up to 120 pixels and silent beyond 300.
void Emitter();
// The flag tests that take the whole part of a value: above 0.
bool WholeSet(const Value& flag);
// off_x, off_y one sprite height out along the aim; vec_x, vec_y back from there, times recoil_force.
void MuzzleAndRecoil();
// The turret turned to its aim, while the control panel shows the fire control.
void DrawTurret();
// DrawTurret with the muzzle flash 20 pixels out along the barrel, for three draws after a shot.
void DrawTurretAndFlash();
// spr_Reticule 128 GUI pixels from the ship along the aim, unless the gun is off, the game paused or the
// mouse steering.
void DrawAimMarker();

} // namespace turret
