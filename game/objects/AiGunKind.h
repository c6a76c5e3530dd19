// What every AI gun kind's Create sets the same way: its health with the values that follow from it, the
// inherited patrol and player counters, and the stronger gun most kinds carry.
#pragma once

namespace ai_kind {
// health_max, then my_health, my_damage, hbar_inc and shield_power from it.
void Health(double health);
// The patrol timer, the player counters and the engage range at their inherited values.
void Counters();
// The strong bullet, power bullet, muzzle flash and charge sprite.
void StrongGun();
} // namespace ai_kind
