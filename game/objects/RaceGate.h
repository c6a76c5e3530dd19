// What the two race gates share: their variables, the pass, the slide and the animation chain.
#pragma once
#include "game/kit/Kit.h"

namespace race_gate {

// Create: the gate's variables in their order (with my_damage = 0 after player_Damage when asked), then
// its emitter.
void Create(bool with_my_damage);
// Room Start after the registration: the skin, "end", then "start", then "normal".
void ChooseSkin();
// Collision with the ship: counts the pass of an active gate and hands over to the next.
void Pass();
// Step: holds the rotation and slides the gate along its line.
void Slide();
// Animation End: the next animation by the one that ended and gate_On.
void NextAnimation();

} // namespace race_gate
