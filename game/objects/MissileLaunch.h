// What the missile factory and the miners' missile launcher share: arming, the launch at a target drawn
// from the list, and damage intake.
#pragma once
#include "game/kit/Kit.h"

namespace missile_launch {

// Alarm 0 set to the launch time and the missile counted as in flight.
void Arm();
// The listing of the targets, the missile made at (x + dx, y + dy) and sent to a target drawn at random;
// `fire` sets the launcher's firing animation between the two.
void Launch(double dx, double dy, bool fire);
// Damage since the last End Step applied, with the red flash.
void TakeDamage();

} // namespace missile_launch
