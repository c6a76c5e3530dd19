// Random numbers: the runner's one WELL512a generator, seeded through a small linear congruential expansion.
#include "runner/core/Random.h"

namespace {

constexpr uint32_t kMaskNew = 0xDA442D24;
constexpr uint32_t kMaskOld = 0xDA442D20;

struct RandomState {
    uint32_t words[16];
    uint32_t index;
    uint32_t mask;
    int32_t seed;
};

constexpr void Seed(RandomState& state, int32_t seed)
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

constexpr RandomState MakeSeeded(int32_t seed)
{
    RandomState state{};
    state.mask = kMaskNew;
    Seed(state, seed);
    return state;
}

// Seeded with 0 at compile time, so it is ready before any other static initialiser runs.
constinit RandomState g_random = MakeSeeded(0); // state: Core_Reset seeds it with 0

}  // namespace

int32_t Random_SetSeed(int32_t seed)
{
    Seed(g_random, seed);
    return seed;
}

void Random_Reset() { g_random = MakeSeeded(0); }

int32_t Random_GetSeed() { return g_random.seed; }

void Random_UseOldVersion(bool old) { g_random.mask = old ? kMaskOld : kMaskNew; }

uint32_t Random_Next()
{
    uint32_t* s = g_random.words;
    uint32_t i = g_random.index;
    uint32_t a = s[i];
    uint32_t c = s[(i + 13) & 15];
    uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
    c = s[(i + 9) & 15];
    c ^= c >> 11;
    a = b ^ c;
    s[i] = a;
    uint32_t d = a ^ ((a << 5) & g_random.mask);
    i = (i + 15) & 15;
    a = s[i];
    s[i] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
    g_random.index = i;
    return s[i];
}

double Random_Real(double x) { return x * static_cast<double>(Random_Next()) / 4294967296.0; }

int32_t Random_Int(int32_t n)
{
    if (n == 0) return 0;
    uint32_t range = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return static_cast<int32_t>(Random_Next() % range);
}
