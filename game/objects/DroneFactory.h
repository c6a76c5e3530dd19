// The drone factories' shared events: the full-size and the mini factory differ in the drone they make, the
// coins they drop and their door sprites.
#pragma once
#include <cstdint>

namespace drone_factory {

void Create();
void Formation(); // Begin Step
void Step(int32_t drone);
void EndStep();
void Destroy(bool dropsCoinStore);
void Draw(int32_t openSprite, int32_t staticSprite);

} // namespace drone_factory
