// Random-number built-ins through the call gate: repeatable sequences, ranges and the seed controls.
#include <cmath>
#include <set>

#include "runner/builtins/RandomBuiltins.h"
#include "runner/core/Random.h"
#include "tests/builtins/BuiltinTestSupport.h"

namespace {

// Checks the random built-ins against the generator they share. Each test starts from a fixed
// seed, so the loops over many draws give the same outcome on each run. Any draw moves the shared
// state on, which means that tests predicting a value must seed again just before the call, and
// that the order of draws matters.
class RandomBuiltins : public BuiltinTest {
protected:
    void SetUp() override { Random_SetSeed(2101988); }
};

std::vector<double> Sequence(uint32_t seed)
{
    // Seeding first makes the list depend on the seed alone, not on what was drawn before. The
    // four built-ins are mixed so that a change in how many numbers one of them consumes shifts
    // the values after it.
    Real("random_set_seed", {Num(seed)});
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Real("random", {Num(10)}));
        out.push_back(Real("irandom", {Num(1000)}));
        out.push_back(Real("irandom_range", {Num(-5), Num(5)}));
        out.push_back(Real("random_range", {Num(1), Num(2)}));
    }
    return out;
}

TEST_F(RandomBuiltins, SeedRepeatsTheSequence)
{
    std::vector<double> first = Sequence(12345);
    EXPECT_EQ(first, Sequence(12345));
    EXPECT_NE(first, Sequence(12346));
    // The seed reads back as it was set, although 80 values have been drawn since.
    EXPECT_EQ(Real("random_get_seed", {}), 12346);
    // The largest 32-bit seed must not turn negative on its way in or out.
    Real("random_set_seed", {Num(4294967295.0)});
    EXPECT_EQ(Real("random_get_seed", {}), 4294967295.0);
    // The old tempering mask only differs in bits the generator always clears.
    Real("random_use_old_version", {Num(1)});
    std::vector<double> old = Sequence(777);
    Real("random_use_old_version", {Num(0)});
    EXPECT_EQ(old, Sequence(777));
}

TEST_F(RandomBuiltins, DrawsFollowTheGenerator)
{
    Random_SetSeed(99);
    uint64_t a = Random_Next(), b = Random_Next(), c = Random_Next(), d = Random_Next();
    // An integer draw joins two generator outputs, the first as the low 32 bits and 31 bits of the
    // second above them, so the sum stays below 2 to the 63 and is not negative.
    uint64_t v1 = a + ((b & 0x7FFFFFFF) << 32), v2 = c + ((d & 0x7FFFFFFF) << 32);
    Random_SetSeed(99);
    // The bound is included, hence the modulus of 1000001. The next call continues with v2, takes
    // it modulo 11 and negates it, giving -10 to 0.
    EXPECT_EQ(Real("irandom", {Num(1000000)}), static_cast<double>(v1 % 1000001));
    EXPECT_EQ(Real("irandom", {Num(-10)}), -static_cast<double>(v2 % 11));
    Random_SetSeed(99);
    // Reversed bounds are swapped: 21 whole numbers lie from -10 to 10.
    EXPECT_EQ(Real("irandom_range", {Num(10), Num(-10)}), -10 + static_cast<double>(v1 % 21));
    Random_SetSeed(99);
    // A real draw uses a single output, scaled to stay below 1.
    EXPECT_DOUBLE_EQ(Real("random", {Num(8)}), 8 * (static_cast<double>(a) / 4294967296.0));
}

TEST_F(RandomBuiltins, RangesAreKept)
{
    struct Case {
        const char* name;
        double a, b, lo, hi;
    } cases[] = {
        {"irandom", 0, 0, 0, 0},         {"irandom", 1, 0, 0, 1},         {"irandom", -2, 0, -2, 0},
        {"irandom_range", 5, 5, 5, 5},   {"irandom_range", 7, 3, 3, 7},   {"irandom_range", 3, 7, 3, 7},
        {"irandom_range", -9e15, 9e15, -9e15, 9e15},
    };
    for (const Case& c : cases) {
        std::set<double> seen;
        for (int i = 0; i < 400; ++i) {
            // Character 7 is the underscore of irandom_range but the terminating zero of irandom.
            double v = c.name[7] == '_' ? Real(c.name, {Num(c.a), Num(c.b)}) : Real(c.name, {Num(c.a)});
            EXPECT_EQ(v, std::floor(v));
            EXPECT_GE(v, c.lo);
            EXPECT_LE(v, c.hi);
            seen.insert(v);
        }
        // In a narrow range 400 draws must hit each value, both ends included; the wide one could
        // not be covered.
        if (c.hi - c.lo < 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1)) << c.name << c.a;
        }
    }
    for (int i = 0; i < 400; ++i) {
        double r = Real("random_range", {Num(4), Num(2)});
        EXPECT_GE(r, 2);
        EXPECT_LT(r, 4);
        double x = Real("random", {Num(-3)});
        EXPECT_LE(x, 0);
        EXPECT_GT(x, -3);
    }
}

TEST_F(RandomBuiltins, ChooseCopiesOneArgument)
{
    EXPECT_EQ(Real("choose", {}), 0);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        Result r = Call("choose", {Str("s"), Num(2), OfKind(VALUE_INT32, 3)});
        if (r.kind() == VALUE_STRING)
            seen.insert(r.text());
        else if (r.kind() == VALUE_REAL)
            seen.insert(std::to_string(r.real()));
        else if (r.kind() == VALUE_INT32)
            seen.insert("int32");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"s", std::to_string(2.0), "int32"}));
    ScriptValue shared = Str("kept");
    {
        Result r = Call("choose", {Ref(shared)});
        EXPECT_EQ(r.value().str, shared.str); // the argument itself, with a reference of its own
        // One reference is held here and one by the result; those of the arguments are already
        // released.
        EXPECT_EQ(shared.str->refCount, 2);
    }
    EXPECT_EQ(shared.str->refCount, 1);
    Value_Free(&shared);
}

TEST_F(RandomBuiltins, EntryPointsAndTheInt64Core)
{
    for (int i = 0; i < 200; ++i) {
        // The span holds 2 to the 32 values, which would be 0 as a 32-bit modulus.
        int64_t v = Builtin_IrandomRange(INT32_MIN, INT32_MAX); // a width that wraps in 32 bits
        EXPECT_GE(v, INT32_MIN);
        EXPECT_LE(v, INT32_MAX);
        int64_t m = Random_Int64(-7);
        EXPECT_LE(m, 0);
        // The core leaves its bound out, while the built-in below can return -3 itself.
        EXPECT_GT(m, -7);
        int64_t n = Builtin_Irandom(-3);
        EXPECT_GE(n, -3);
        EXPECT_LE(n, 0);
        double r = Builtin_Random(5);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 5);
    }
    EXPECT_EQ(Random_Int64(0), 0);
    EXPECT_EQ(Builtin_Irandom(0), 0);
}

TEST_F(RandomBuiltins, RandomizeSeedsFromTheClock)
{
    double seed = Real("randomize", {});
    EXPECT_EQ(Real("random_get_seed", {}), seed);
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 4294967295.0);
}

} // namespace
