// What creation, the per-step update and drawing share inside the particle module.
#pragma once
#include <cstdint>

struct ParticleType;

// The colour a particle of the type is born with.
uint32_t Particle_BirthColour(const ParticleType& type);
// Creation without the count cap (callers check it): the console lines, then count particles.
void Particle_Create(int32_t system, float x, float y, int32_t type, int32_t count);
// False, with a runtime error naming the built-in, for a count above PT_MAX_CREATE_COUNT.
bool Particle_CountAllowed(const char* builtin, int32_t count);
