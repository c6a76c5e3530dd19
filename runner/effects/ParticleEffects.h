// Ready-made effects (explosion, ring, smoke, rain, ...): twelve kinds drawn into one private system far
// below everything or one far above, with private types, tuned for 30 steps per second.
#pragma once
#include <cstdint>

enum : int32_t { EF_KIND_COUNT = 12, EF_TYPE_COUNT = 35 };

// Makes the kind's particles at (x, y) in the below or above system; a kind outside 0..11 makes nothing
// (the systems and types are still made).
void Effect_Create(bool below, int32_t kind, float x, float y, int32_t size, uint32_t colour);
// The two systems when their indices name none, then the 35 types when they are not made.
void Effect_EnsureSystems();
// Both effect systems lose their particles (room start and effect_clear).
void Effect_Clear();
// Speeds are multiplied by it and lifetimes divided by it: 30 over the room speed or the measured rate.
double Effect_TimeFactor();
// The types went with every other type: they are made again on next need.
void Effect_ForgetTypes();
