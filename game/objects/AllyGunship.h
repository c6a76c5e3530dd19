// What the allies that shoot share: the round aimed at a target with a scatter of whole pixels, and the
// pick of a target within reach and in sight.
#pragma once
#include "game/kit/Kit.h"

namespace ally_gunship {

// How hard the round is pushed along its aim.
inline constexpr double kRoundForce = 100;

// An obj_Bullet from the ally's position towards (tx, ty) shifted by up to fire_spread pixels on each axis;
// the round is the ally's, not the player's. Returns the round.
kit::Value Fire(const kit::Value& tx, const kit::Value& ty);
// The instance of `object` nearest the ally that lies within `range` with no level geometry in between,
// or noone.
kit::Value InSight(int32_t object, const kit::Value& range);
// Counts the ally's steps to its next round: true on the step it may fire, every fire_rate steps.
bool Ready();

} // namespace ally_gunship
