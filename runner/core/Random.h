// Random numbers: the runner's one WELL512a generator, seeded through a small linear congruential expansion.
// Seeded with 0 before any code runs; main thread only (the state is not locked).
#pragma once
#include <cstdint>

constexpr uint32_t kRandomMaskNew = 0xDA442D24;
constexpr uint32_t kRandomMaskOld = 0xDA442D20;

// The generator: WELL512a's sixteen words, the next index, the tempering mask and the last seed.
struct RandomState {
    uint32_t words[16];
    uint32_t index;
    uint32_t mask;
    int32_t seed;
};

// Fills the words from the seed through the linear congruential expansion; the mask is kept.
constexpr void Random_Seed(RandomState& state, int32_t seed)
{
    int32_t x = seed;
    for (uint32_t& word : state.words) {
        // 32-bit signed arithmetic with wrap-around, then an arithmetic shift.
        int32_t mixed = static_cast<int32_t>(static_cast<uint32_t>(x) * 214013u + 2531011u);
        x = (mixed >> 16) & 0x7FFFFFFF;
        word = static_cast<uint32_t>(x);
    }
    state.index = 0;
    state.seed = seed;
}

// The state seeded with `seed` in the current form.
constexpr RandomState Random_MakeSeeded(int32_t seed)
{
    RandomState state{};
    state.mask = kRandomMaskNew;
    Random_Seed(state, seed);
    return state;
}

// Fills the state from the seed and keeps the seed; returns the seed.
int32_t  Random_SetSeed(int32_t seed);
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
