// Date-time values and calendar fields (tests run with TZ=UTC).
#include <gtest/gtest.h>

#include <cmath>

#include "runner/builtins/DateTime.h"

namespace {

// Checks the date functions beneath the built-ins directly: seconds to day values and back,
// seconds to calendar fields and back, and the calendar rules. Conversions that can fail return
// false and hand their result back through a pointer, while the join signals failure with -1.
TEST(DateTime, SecondsAndValuesRoundTrip)
{
    EXPECT_DOUBLE_EQ(Date_SecondsToValue(86400), 25570.000005787037);
    EXPECT_DOUBLE_EQ(Date_SecondsToValue(-1), 25568.99999421296);
    for (int64_t s : {int64_t{0}, int64_t{1}, int64_t{59}, int64_t{86399}, int64_t{1500000000}}) {
        int64_t back = -7;
        ASSERT_TRUE(Date_ValueToSeconds(Date_SecondsToValue(s), &back));
        EXPECT_EQ(back, s);
    }
    int64_t s;
    EXPECT_FALSE(Date_ValueToSeconds(1e300, &s));
    EXPECT_FALSE(Date_ValueToSeconds(std::nan(""), &s));
}

TEST(DateTime, SplitAndJoin)
{
    Builtins_Reset();
    DateFields f;
    ASSERT_TRUE(Date_Split(1485820800, true, &f)); // 31 January 2017
    EXPECT_EQ(f.year, 2017);
    EXPECT_EQ(f.month, 1);
    EXPECT_EQ(f.day, 31);
    EXPECT_EQ(f.weekday, 2);
    EXPECT_EQ(f.yearDay, 30);
    // The failed split must leave f alone, since the next step changes the month of the 31 January
    // it still holds.
    EXPECT_FALSE(Date_Split(-1, true, &f));
    f.month = 2; // 31 February carries into March
    EXPECT_EQ(Date_Join(f, true), 1485820800 + 31 * 86400);
    DateFields before{};
    before.year = 1969;
    before.month = 12;
    before.day = 31;
    // Midnight of that day would be -86400 seconds, so -1 is the refusal of a year before 1970 and
    // not a computed time.
    EXPECT_EQ(Date_Join(before, true), -1);
}

TEST(DateTime, CalendarRules)
{
    struct {
        int32_t year;
        bool leap;
    } years[] = {{1900, false}, {2000, true}, {2016, true}, {2017, false}, {2100, false}};
    for (auto y : years) EXPECT_EQ(Date_IsLeapYear(y.year), y.leap) << y.year;
    EXPECT_EQ(Date_DaysInMonth(2, 2016), 29);
    EXPECT_EQ(Date_DaysInMonth(2, 2017), 28);
    EXPECT_EQ(Date_DaysInMonth(13, 2017), 0);
    EXPECT_FALSE(Date_IsValidDate(31, 12, 1969));
    EXPECT_FALSE(Date_IsValidDate(29, 2, 2017));
    EXPECT_TRUE(Date_IsValidDate(29, 2, 2016));
    EXPECT_FALSE(Date_IsValidDate(0, 1, 2017));
    EXPECT_FALSE(Date_IsValidDate(1, 0, 2017));
    // 1 March has January's 31 and February's 28 days before it in a common year.
    EXPECT_EQ(Date_SecondsIntoYear(2017, 3, 1, 1, 2, 3), (31 + 28) * 86400 + 3600 + 120 + 3);
}

} // namespace
