// Math results that differ from the C library's: pow's special cases, round's ties and range, max and
// min over NaN, random's values from the seed.
#include "runner/scriptobj/builtins/MathOps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/crand/CRand.h"

namespace {
// Compares the script math functions with fixed tables, and the random function with a sequence
// recomputed from the same seed. ExpectSame serves the pow table, where NaN and the sign of zero
// matter; the other tests compare directly.
void ExpectSame(double actual, double expected, const char* what)
{
    if (std::isnan(expected)) EXPECT_TRUE(std::isnan(actual)) << what;
    else {
        // -0.0 equals 0.0 in a comparison, so only the sign bit tells pow(-0.0, 3) from a plain
        // zero.
        EXPECT_EQ(actual, expected) << what;
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << what;
    }
}

TEST(MathOps, PowSpecialCases)
{
    // The C library gives 1 for pow(1, INFINITY) and pow(-1, -INFINITY); here both must be NaN.
    const struct {
        double x, y, expected;
    } cases[] = {
        {NAN, 0, 1},          {1, INFINITY, NAN},   {-1, -INFINITY, NAN}, {-8, 1.0 / 3, NAN},  {-0.0, -3, -INFINITY},
        {-0.0, -2, INFINITY}, {-0.0, 3, -0.0},      {0, -1, INFINITY},    {2, INFINITY, INFINITY},
        {2, -INFINITY, 0},    {0.5, INFINITY, 0},   {0.5, -INFINITY, INFINITY}, {-INFINITY, 3, -INFINITY},
        {-INFINITY, -3, -0.0}, {-INFINITY, 2, INFINITY}, {INFINITY, -1, 0}, {2, 10, 1024}, {-2, 3, -8},
        {2, NAN, NAN},        {NAN, 1, NAN},
    };
    for (const auto& c : cases) ExpectSame(JS_MathPow(c.x, c.y), c.expected, "pow");
}

TEST(MathOps, RoundMaxMin)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. NaN and results outside signed 32
    // bits all give -2147483648, while 2147483647.4 still rounds into range.
    const struct {
        double x, expected;
    } rounds[] = {{2.5, 2}, {-2.5, -2}, {3.5, 4}, {3e9, -2147483648.0}, {-3e9, -2147483648.0}, {NAN, -2147483648.0},
                  {2147483647.4, 2147483647}, {0.4, 0}};
    for (const auto& c : rounds) EXPECT_EQ(JS_MathRound(c.x), c.expected) << c.x;
    double values[] = {1, NAN, 3};
    // With no values, max and min give the infinity that any number would replace. One NaN decides
    // the result wherever it stands.
    EXPECT_EQ(JS_MathMax(nullptr, 0), -INFINITY);
    EXPECT_EQ(JS_MathMin(nullptr, 0), INFINITY);
    EXPECT_TRUE(std::isnan(JS_MathMax(values, 3)));
    EXPECT_TRUE(std::isnan(JS_MathMin(values, 3)));
    EXPECT_EQ(JS_MathMax(values + 2, 1), 3);
}

TEST(MathOps, RandomFollowsTheSeededSequenceAndReachesOne)
{
    CRand_Seed(2101988);
    uint32_t state = 2101988;
    bool one = false;
    for (int i = 0; i < 100000; ++i) {
        state = state * 214013u + 2531011u;
        // Dividing by 32767, the largest draw, rather than 32768 is what lets the result reach
        // exactly 1.
        double expected = ((state >> 16) & 0x7FFF) / 32767.0;
        double r = JS_MathRandom();
        ASSERT_EQ(r, expected) << i;
        one |= r == 1.0;
    }
    EXPECT_TRUE(one);
}
}
