// The miner pod's blocks that its step events run in turn, from the slices that keep them.
#pragma once

namespace miner_pod {

// Navigation.cpp
void StateSwitch(); // Begin Step, first: choose target, travel, hold
void Hover();       // Step, state 2
void Facing();      // Step, second
void History();     // Step, last

// Weapons.cpp
void DodgeMotion(); // Step, state 9
void GunDecision(); // Step, third

} // namespace miner_pod
