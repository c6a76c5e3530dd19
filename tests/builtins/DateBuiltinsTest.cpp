// Date built-ins through the call gate, with TZ=UTC: day numbers, shifts, fields, spans, texts.
#include <cstdlib>
#include <ctime>

#include "tests/builtins/BuiltinTestSupport.h"
#include "tests/core/ValueTestSupport.h"

namespace {

// Checks the date family through the call gate, where a date is a real counting days and 25569 is
// 1 January 1970. Make builds most of the values, which the tests then feed to the shift, field
// and text built-ins, so a fault in creating dates shows up in those tests too. The shared
// built-in state is reset around each test, and the expected numbers assume TZ=UTC.
class DateBuiltins : public BuiltinTest {
protected:
    void SetUp() override { Builtins_Reset(); }
    void TearDown() override { Builtins_Reset(); }
    static double Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return Real("date_create_datetime", {Num(y), Num(mo), Num(d), Num(h), Num(mi), Num(s)});
    }
};

TEST_F(DateBuiltins, CreateGivesDayNumbers)
{
    // The value is (seconds + 0.5) / 86400 + 25569: 86400 seconds give 25570 plus half a second's
    // share of a day. The half second keeps a rounding error from dropping the value into the
    // second before when it is split again.
    EXPECT_EQ(Make(1970, 1, 2), 25570.000005787037);
    EXPECT_EQ(Real("date_get_second", {Num(Make(1970, 1, 2))}), 0);
    EXPECT_EQ(Real("date_create_date", {Num(1970), Num(1), Num(2)}), 25570.000005787037);
    EXPECT_EQ(Make(1970, 13, 1), Make(1971, 1, 1)); // fields carry over
    double t = Real("date_create_time", {Num(13), Num(30), Num(15)});
    EXPECT_EQ(Real("date_get_hour", {Num(t)}), 13);
    EXPECT_EQ(Real("date_get_minute", {Num(t)}), 30);
    EXPECT_EQ(Real("date_get_second", {Num(t)}), 15);
    EXPECT_EQ(Real("date_get_year", {Num(t)}), 1970);

    ErrorCapture capture;
    // The join refuses this year with -1, and (-1 + 0.5) / 86400 + 25569 is 25568.99999421296.
    EXPECT_EQ(Make(1969, 12, 31), 25568.99999421296);
    EXPECT_NE(capture.text().find("invalid date conversion - dates earlier than 1 Jan 1970 will be incorrect"),
              std::string::npos);
}

TEST_F(DateBuiltins, CurrentTime)
{
    int64_t before = time(nullptr);
    for (const char* name : {"date_current_datetime", "date_current_date", "date_current_time"}) {
        double now = Real(name, {});
        // 1e-9 of a day absorbs rounding, and the upper bound lets the clock move on by two
        // seconds during the loop.
        EXPECT_GE(now, (before + 0.5) / 86400.0 + 25569 - 1e-9) << name;
        EXPECT_LE(now, (before + 2.5) / 86400.0 + 25569) << name;
        EXPECT_EQ(Real("date_is_today", {Num(now)}), 1);
        EXPECT_EQ(Real("date_is_today", {Num(now - 1)}), 0);
    }
}

TEST_F(DateBuiltins, Validity)
{
    // 31 December 1969 is a real day but lies before the first accepted year, and month 0 is
    // rejected rather than carried over.
    struct Case {
        int y, m, d;
        double valid;
    } dates[] = {{1969, 12, 31, 0}, {2017, 2, 29, 0}, {2016, 2, 29, 1}, {2017, 4, 31, 0}, {2017, 0, 1, 0}, {1970, 1, 1, 1}};
    for (auto c : dates) EXPECT_EQ(Real("date_valid_date", {Num(c.y), Num(c.m), Num(c.d)}), c.valid) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(Real("date_valid_time", {Num(23), Num(59), Num(59)}), 1);
    EXPECT_EQ(Real("date_valid_time", {Num(24), Num(0), Num(0)}), 0);
    EXPECT_EQ(Real("date_valid_time", {Num(-1), Num(0), Num(0)}), 0);
    EXPECT_EQ(Real("date_valid_datetime", {Num(2016), Num(2), Num(29), Num(0), Num(60), Num(0)}), 0);
    EXPECT_EQ(Real("date_valid_datetime", {Num(2016), Num(2), Num(29), Num(12), Num(0), Num(0)}), 1);
}

TEST_F(DateBuiltins, ShiftsCarryInUtc)
{
    double jan31 = Make(2017, 1, 31);
    // 31 January plus a month is 31 February; with 28 days that carries on to 3 March, and with a
    // leap year's 29 to 2 March.
    EXPECT_EQ(Real("date_inc_month", {Num(jan31), Num(1)}), Make(2017, 3, 3));
    EXPECT_EQ(Real("date_inc_month", {Num(Make(2016, 1, 31)), Num(1)}), Make(2016, 3, 2));
    EXPECT_EQ(Real("date_inc_day", {Num(jan31), Num(-31)}), Make(2016, 12, 31));
    EXPECT_EQ(Real("date_inc_year", {Num(jan31), Num(3)}), Make(2020, 1, 31));
    EXPECT_EQ(Real("date_inc_week", {Num(jan31), Num(2)}), Make(2017, 2, 14));
    EXPECT_EQ(Real("date_inc_hour", {Num(jan31), Num(25)}), Make(2017, 2, 1, 1));
    EXPECT_EQ(Real("date_inc_minute", {Num(jan31), Num(-1)}), Make(2017, 1, 30, 23, 59));
    EXPECT_EQ(Real("date_inc_second", {Num(jan31), Num(61)}), Make(2017, 1, 31, 0, 1, 1));
    // A shift to before 1970 gives the same value as a refused join, not midnight of 31 December.
    EXPECT_EQ(Real("date_inc_day", {Num(Make(1970, 1, 1)), Num(-1)}), 25568.99999421296);
    EXPECT_EQ(Real("date_inc_day", {Num(100), Num(1)}), -1); // a value that cannot be split
    // The year sum does not fit in 32 bits, which ends in the refused join's value as well.
    EXPECT_EQ(Real("date_inc_year", {Num(jan31), Num(2147483647)}), 25568.99999421296);
}

TEST_F(DateBuiltins, Fields)
{
    double v = Make(2016, 12, 31, 13, 14, 15); // a Saturday of a leap year
    // Day of the year counts from 1, so this day is 366; the hour, minute and second counts start
    // at 0 and use the 365 days already gone.
    struct Case {
        const char* name;
        double expected;
    } cases[] = {
        {"date_get_year", 2016},        {"date_get_month", 12},       {"date_get_day", 31},
        {"date_get_hour", 13},          {"date_get_minute", 14},      {"date_get_second", 15},
        {"date_get_weekday", 6},        {"date_get_week", 52},        {"date_get_day_of_year", 366},
        {"date_get_hour_of_year", 365 * 24 + 13}, {"date_get_minute_of_year", (365 * 24 + 13) * 60 + 14},
        {"date_get_second_of_year", ((365 * 24 + 13) * 60 + 14) * 60 + 15},
        {"date_days_in_month", 31},     {"date_days_in_year", 366},   {"date_leap_year", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Real(c.name, {Num(v)}), c.expected) << c.name;
    // Weeks are whole sevens since 1 January, counted from 0: 7 January has six days before it, 8
    // January has seven.
    EXPECT_EQ(Real("date_get_week", {Num(Make(2017, 1, 7))}), 0);
    EXPECT_EQ(Real("date_get_week", {Num(Make(2017, 1, 8))}), 1);
    EXPECT_EQ(Real("date_days_in_month", {Num(Make(2017, 2, 3))}), 28);

    struct Failure {
        const char* name;
        double expected;
    } failures[] = {{"date_get_year", -1}, {"date_get_weekday", -1}, {"date_get_day_of_year", 0},
                    {"date_days_in_year", 365}, {"date_leap_year", 0}, {"date_days_in_month", 0}, {"date_is_today", 0}};
    // 20000 lies before 25569 and cannot be split. The fallback differs by built-in: -1 for the
    // year, but 365 for the days in the year.
    for (const Failure& f : failures) EXPECT_EQ(Real(f.name, {Num(20000)}), f.expected) << f.name;
    EXPECT_EQ(Real("date_get_year", {Num(1e300)}), -1);
}

TEST_F(DateBuiltins, SpansAndComparisons)
{
    double a = 25600.25, b = 25569.75;
    EXPECT_EQ(Real("date_day_span", {Num(a), Num(b)}), Real("date_day_span", {Num(b), Num(a)}));
    EXPECT_EQ(Real("date_day_span", {Num(a), Num(b)}), 30.5);
    EXPECT_EQ(Real("date_hour_span", {Num(a), Num(b)}), 30.5 * 24);
    EXPECT_EQ(Real("date_minute_span", {Num(a), Num(b)}), 30.5 * 1440);
    EXPECT_EQ(Real("date_second_span", {Num(a), Num(b)}), 30.5 * 86400);
    // Longer units are the day difference times a fixed factor, without regard to the calendar:
    // 30.5 days give about 1.002 months.
    EXPECT_EQ(Real("date_week_span", {Num(a), Num(b)}), 30.5 * 0.14285714285714285);
    EXPECT_EQ(Real("date_month_span", {Num(a), Num(b)}), 30.5 * 0.03285420944558522);
    EXPECT_EQ(Real("date_year_span", {Num(a), Num(b)}), 30.5 * 0.0027378507871321013);

    // Comparing dates ignores the fraction and comparing times ignores the whole days, so the same
    // pair gives 0 and then 1.
    EXPECT_EQ(Real("date_compare_date", {Num(25569.9), Num(25569.1)}), 0);
    EXPECT_EQ(Real("date_compare_time", {Num(25569.9), Num(25569.1)}), 1);
    EXPECT_EQ(Real("date_compare_datetime", {Num(25569.1), Num(25569.9)}), -1);
    EXPECT_EQ(Real("date_compare_datetime", {Num(2), Num(2)}), 0);
    EXPECT_EQ(Real("date_date_of", {Num(25569.9)}), 25569);
    EXPECT_DOUBLE_EQ(Real("date_time_of", {Num(25569.25)}), 0.25);
    // The time part keeps the sign of the value: rounding down would leave 0.75 here.
    EXPECT_DOUBLE_EQ(Real("date_time_of", {Num(-1.25)}), -0.25);
}

TEST_F(DateBuiltins, TimeZoneSetting)
{
    EXPECT_EQ(Real("date_get_timezone", {}), 0);
    EXPECT_EQ(Real("date_set_timezone", {Num(5)}), 0);
    EXPECT_EQ(Real("date_get_timezone", {}), 1);
    EXPECT_EQ(Make(1970, 1, 2), 25570.000005787037);
    Real("date_set_timezone", {Num(0)});
    EXPECT_EQ(Real("date_get_timezone", {}), 0);
}

TEST_F(DateBuiltins, Texts)
{
    // The date and time texts depend on the locale, so it is pinned to C before they are compared.
    setenv("LC_ALL", "C", 1);
    double v = Make(2017, 1, 31, 13, 14, 15);
    EXPECT_EQ(Text("date_datetime_string", {Num(v)}), "Tue Jan 31 13:14:15 2017");
    EXPECT_EQ(Text("date_date_string", {Num(v)}), "01/31/17");
    EXPECT_EQ(Text("date_time_string", {Num(v)}), "13:14:15");
    EXPECT_EQ(Text("date_datetime_string", {Num(20000)}), "invalid time");
    unsetenv("LC_ALL");
}

} // namespace
