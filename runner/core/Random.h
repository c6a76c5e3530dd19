// Random numbers: the runner's one WELL512a generator, seeded through a small linear congruential expansion.
// Seeded with 0 before any code runs; main thread only (the state is not locked).
#pragma once
#include <cstdint>

// Fills the state from the seed and keeps the seed; returns the seed.
int32_t  Random_SetSeed(int32_t seed);
// Seed 0 and the current tempering mask: the state at start.
void     Random_Reset();
// The last seed given.
int32_t  Random_GetSeed();
// True selects the old tempering mask 0xDA442D20, false the current 0xDA442D24; the state is kept.
void     Random_UseOldVersion(bool old);
// The next 32-bit output.
uint32_t Random_Next();
// x * next / 2^32: a real in [0, x) for positive x, in (x, 0] for negative x.
double   Random_Real(double x);
// next modulo |n|, in 0 .. |n| - 1; 0 for n = 0.
int32_t  Random_Int(int32_t n);
