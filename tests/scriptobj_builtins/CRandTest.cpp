// The C run-time random sequence that Math.random reads: the formula from the seed, one state per thread.
#include "platform/crand/CRand.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
TEST(CRand, FollowsTheRunTimeFormulaPerThread)
{
    CRand_Seed(2101988);
    uint32_t state = 2101988;
    bool sawTop = false;
    for (int i = 0; i < 200000; ++i) {
        state = state * 214013u + 2531011u;
        int32_t expected = static_cast<int32_t>((state >> 16) & 0x7FFF);
        ASSERT_EQ(CRand_Next(), expected) << i;
        sawTop |= expected == CRAND_MAX; // Math.random gives 1 for it
    }
    EXPECT_TRUE(sawTop);
    // Another thread keeps a state of its own, starting from 1.
    CRand_Seed(2101988);
    int32_t other = -1;
    std::thread([&] { other = CRand_Next(); }).join();
    EXPECT_EQ(other, static_cast<int32_t>(((1u * 214013u + 2531011u) >> 16) & 0x7FFF));
    uint32_t s = 2101988u * 214013u + 2531011u;
    EXPECT_EQ(CRand_Next(), static_cast<int32_t>((s >> 16) & 0x7FFF));
}
}
