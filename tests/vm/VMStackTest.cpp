// The interpreter stack's conversions on pop: a real taken as a 64-bit integer.
#include "runner/vm/VMStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

TEST(VMStackPop, ARealTakenAsA64BitIntegerTruncatesAndNeverTraps)
{
    const struct {
        double real;
        int64_t want;
    } cases[] = {
        {2.9, 2}, {-2.9, -2}, {NAN, 0}, {-NAN, 0}, {1e300, INT64_MAX}, {-1e300, INT64_MIN}, {INFINITY, INT64_MAX},
    };
    VMStack stack;
    for (const auto& c : cases) {
        ASSERT_TRUE(stack.PushReal(c.real));
        EXPECT_EQ(stack.PopInt64(), c.want) << c.real;
    }
}
