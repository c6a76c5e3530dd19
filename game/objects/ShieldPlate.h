// The shield plate that the shield unit and its test dummy carry: the three guard positions, their
// animations, and the plate held 33 pixels out on the player's side.
#pragma once

namespace shield_plate {
// The animation mixes between the guard positions, the first guard and the raised plate.
void SetUp();
// While the gate is open: the guard position from the direction to the player, and alarm 11 at 15.
void ChooseGuard();
// The guard animation on track 1.
void ShowGuard();
// The plate's direction for the guard position, on the right side or the left.
void Aim(bool facingRight);
// The plate moved out along its direction and turned with it.
void Place();
// The plate's animation on track 2 ("shield0" raised, "shield1" lowered).
void Show(bool raised);
} // namespace shield_plate
