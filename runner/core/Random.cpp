// Random numbers: the runner's one WELL512a generator, seeded through a small linear congruential expansion.
#include "runner/core/Random.h"

#include "runner/core/CoreState.h"

// Draws every number from the one state in g_Core.random, so each draw moves the sequence on for
// all later callers, and seeding again with the same number under the same mask repeats it.
int32_t Random_SetSeed(int32_t seed)
{
    Random_Seed(g_Core.random, seed);
    return seed;
}

int32_t Random_GetSeed() { return g_Core.random.seed; }

void Random_UseOldVersion(bool old) { g_Core.random.mask = old ? kRandomMaskOld : kRandomMaskNew; }

uint32_t Random_Next()
{
    uint32_t* s = g_Core.random.words;
    uint32_t i = g_Core.random.index;
    uint32_t a = s[i];
    uint32_t c = s[(i + 13) & 15];
    uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
    c = s[(i + 9) & 15];
    c ^= c >> 11;
    a = b ^ c;
    s[i] = a;
    uint32_t d = a ^ ((a << 5) & g_Core.random.mask);
    // Steps the index back by one around the sixteen words: 0 becomes 15, 15 becomes 14.
    i = (i + 15) & 15;
    a = s[i];
    s[i] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
    g_Core.random.index = i;
    return s[i];
}

double Random_Real(double x) { return x * static_cast<double>(Random_Next()) / 4294967296.0; }

int32_t Random_Int(int32_t n)
{
    if (n == 0) return 0;
    // Negated as unsigned, so INT32_MIN gives 2147483648 without overflow.
    uint32_t range = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return static_cast<int32_t>(Random_Next() % range);
}
