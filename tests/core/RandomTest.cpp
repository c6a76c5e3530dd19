// Random numbers: the start-up seed, known sequences per seed, and the ranges of the real and integer forms.
#include "runner/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

std::vector<uint32_t> Draw(int count)
{
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(Random_Next());
    return out;
}

// First in this file: nothing else in the test program draws before it.
TEST(Random, StartsSeededWithZero)
{
    EXPECT_EQ(Random_GetSeed(), 0);
    EXPECT_EQ(Draw(4), (std::vector<uint32_t>{0xCDC05DCF, 0xF6780AEF, 0x41457DF1, 0xA5BC7F31}));
}

TEST(Random, EachSeedGivesItsOwnFixedSequence)
{
    struct Case { int32_t seed; std::vector<uint32_t> first; };
    const Case cases[] = {
        {0, {0xCDC05DCF, 0xF6780AEF, 0x41457DF1, 0xA5BC7F31}},
        {12345, {0x6645F496, 0x2034EB28, 0x82082B01, 0x7A69ECF3}},
        {-7, {0x3A309741, 0x881D6D40, 0x591C37E0, 0x8A39F570}},   // negative seeds still give 31-bit words
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Random_SetSeed(c.seed), c.seed);
        EXPECT_EQ(Random_GetSeed(), c.seed);
        EXPECT_EQ(Draw(4), c.first) << c.seed;
    }
    Random_SetSeed(99);
    std::vector<uint32_t> once = Draw(100);
    Random_SetSeed(99);
    EXPECT_EQ(Draw(100), once);
}

TEST(Random, OldMaskDiffersOnlyInABitTheShiftClears)
{
    // The two masks differ in bit 2, which (a << 5) never has: the sequences agree.
    Random_SetSeed(5);
    std::vector<uint32_t> current = Draw(50);
    Random_SetSeed(5);
    Random_UseOldVersion(true);
    std::vector<uint32_t> old = Draw(50);
    Random_UseOldVersion(false);
    EXPECT_EQ(old, current);
}

TEST(Random, RealAndIntegerRanges)
{
    Random_SetSeed(1);
    for (int i = 0; i < 20000; ++i) {
        double unit = Random_Real(1.0);
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        double negative = Random_Real(-3.0);
        ASSERT_LE(negative, 0.0);
        ASSERT_GT(negative, -3.0);
        int32_t n = Random_Int(-5);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 4);
        ASSERT_GE(Random_Int(INT_MIN), 0);
    }
    EXPECT_EQ(Random_Int(0), 0);
    Random_SetSeed(3);
    uint32_t next = Random_Next();
    Random_SetSeed(3);
    EXPECT_EQ(Random_Int(7), static_cast<int32_t>(next % 7));
    Random_SetSeed(3);
    EXPECT_DOUBLE_EQ(Random_Real(10.0), 10.0 * next / 4294967296.0);
}

}  // namespace
