// Random-number built-ins over the runner's one generator, and the typed entry points compiled code calls.
#include "runner/builtins/RandomBuiltins.h"

#include <chrono>

#include "runner/core/ArgFetch.h"
#include "runner/core/Random.h"
#include "runner/core/Timing.h"

namespace {

// Two outputs: the first the low 32 bits, the second without its top bit the high 31.
uint64_t Draw63()
{
    uint64_t low = Random_Next();
    uint64_t high = Random_Next() & 0x7FFFFFFFu;
    return low + (high << 32);
}

// A draw in 0 .. magnitude - 1; a magnitude of 0 stands for 2^64 (every draw fits).
uint64_t DrawBelow(uint64_t magnitude)
{
    uint64_t v = Draw63();
    return magnitude ? v % magnitude : v;
}

uint64_t Magnitude(int64_t m) { return m < 0 ? 0 - static_cast<uint64_t>(m) : static_cast<uint64_t>(m); }

// Uniform in lo..hi inclusive (lo <= hi), widths computed without overflow.
int64_t DrawInclusive(int64_t lo, int64_t hi)
{
    uint64_t width = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + DrawBelow(width));
}

// 0..n for n of 0 or more, n..0 for negative n: the draw mod |n| + 1, given the sign of n.
int64_t DrawTowardZero(int64_t n)
{
    uint64_t r = DrawBelow(Magnitude(n) + 1);
    return n < 0 ? static_cast<int64_t>(0 - r) : static_cast<int64_t>(r);
}

// The clock's raw reading at the first randomize, standing in for the raw reading at start-up.
int64_t RawClockStart()
{
    static const int64_t start = std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count() -
                                 Timing_Now();
    return start;
}

} // namespace

int64_t Random_Int64(int64_t m)
{
    if (m == 0) return 0;
    uint64_t r = DrawBelow(Magnitude(m));
    return m < 0 ? -static_cast<int64_t>(r) : static_cast<int64_t>(r);
}

double Builtin_Random(double x) { return x * Random_Real(1.0); }

int64_t Builtin_Irandom(int32_t n) { return DrawTowardZero(n); }

int64_t Builtin_IrandomRange(int32_t a, int32_t b)
{
    // The width is formed in 64 bits, so bounds a full 32-bit range apart still have one.
    return a < b ? DrawInclusive(a, b) : DrawInclusive(b, a);
}

VEXA_BUILTIN(F_Random) { Value_SetReal(&result, Builtin_Random(Arg_GetReal(args, 0))); }

VEXA_BUILTIN(F_RandomRange)
{
    double a = Arg_GetReal(args, 0);
    double b = Arg_GetReal(args, 1);
    double lo = a < b ? a : b, hi = a < b ? b : a;
    Value_SetReal(&result, lo + (hi - lo) * Random_Real(1.0));
}

VEXA_BUILTIN(F_Irandom) { Value_SetReal(&result, static_cast<double>(DrawTowardZero(Arg_GetInt64(args, 0)))); }

VEXA_BUILTIN(F_IrandomRange)
{
    int64_t a = Arg_GetInt64(args, 0);
    int64_t b = Arg_GetInt64(args, 1);
    int64_t drawn = a < b ? DrawInclusive(a, b) : DrawInclusive(b, a);
    Value_SetReal(&result, static_cast<double>(drawn));
}

VEXA_BUILTIN(F_Choose)
{
    if (argc <= 0) {
        Value_SetReal(&result, 0.0);
        return;
    }
    int32_t k = Random_Int(argc);
    if (k > argc - 1) k = argc - 1;
    Value_Assign(&result, &args[k]);
}

VEXA_BUILTIN(F_RandomSetSeed)
{
    Random_SetSeed(static_cast<int32_t>(Arg_GetUInt32(args, 0)));
    Value_SetReal(&result, 0.0);
}

VEXA_BUILTIN(F_RandomGetSeed) { Value_SetReal(&result, static_cast<uint32_t>(Random_GetSeed())); }

VEXA_BUILTIN(F_Randomize)
{
    uint64_t t = static_cast<uint64_t>(Timing_Now() + RawClockStart());
    uint32_t lo = static_cast<uint32_t>(t), hi = static_cast<uint32_t>(t >> 32);
    uint32_t seed = (hi + lo) ^ (lo >> 16) ^ (lo << 16);
    Random_SetSeed(static_cast<int32_t>(seed));
    Value_SetReal(&result, seed);
}

VEXA_BUILTIN(F_RandomUseOldVersion)
{
    Random_UseOldVersion(Arg_GetInt32(args, 0) > 0);
    Value_SetReal(&result, 0.0);
}
