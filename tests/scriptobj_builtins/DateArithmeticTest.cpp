// Date arithmetic: components to time values (Date.UTC), Date.parse, toISOString, and the calendar fields.
#include "runner/scriptobj/builtins/DateArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
// Checks date arithmetic mostly through text: Utc turns a component list into a time value and Iso
// turns a time value into ISO text, so the expectations read as dates. The parse cases instead
// compare time values with a base day built by Utc plus milliseconds. Values with no date must
// come out as NaN from Utc and as no text from Iso.
double Utc(std::vector<double> c) { return Date_FromComponents(c.data(), static_cast<int>(c.size())); }

std::string Iso(double t)
{
    char b[1024];
    return Date_ISOText(t, b, sizeof b) ? b : "<none>";
}

TEST(DateArithmetic, ComponentsToTimeValues)
{
    // Months count from 0 and carry into the year: month -1 of 2017 is December 2016, month 13 is
    // February 2018. Smaller fields carry too: 25 h - 1 min + 61 s + 1001 ms is 25:00:02.001,
    // hence 01:00:02.001 on the next day, with the .9 ms dropped.
    const struct {
        std::vector<double> components;
        const char* iso;
    } cases[] = {
        {{2016, 1, 29}, "2016-02-29T00:00:00.000Z"},
        {{2016, 2, 1}, "2016-03-01T00:00:00.000Z"},
        {{2017, 10, 1}, "2017-11-01T00:00:00.000Z"},
        {{2017, -1, 1}, "2016-12-01T00:00:00.000Z"},
        {{2017, 13, 1}, "2018-02-01T00:00:00.000Z"},
        {{99, 0}, "1999-01-01T00:00:00.000Z"},
        {{}, "1900-01-01T00:00:00.000Z"},
        {{2000, 0, 1, 25, -1, 61, 1001.9}, "2000-01-02T01:00:02.001Z"},
        {{1969, 11, 31, 23, 59, 59, 999}, "1969-12-31T23:59:59.999Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(Iso(Utc(c.components)), c.iso);
    EXPECT_EQ(Utc({2016, 2, 1}) - Utc({2016, 1, 29}), JS_MS_PER_DAY);
    EXPECT_TRUE(std::isnan(Utc({2000, NAN})));
    EXPECT_TRUE(std::isnan(Utc({300000, 0}))); // beyond the clip
}

TEST(DateArithmetic, ParseReadsAsFarAsTheFormatFits)
{
    // Month 3 is April. The offset is taken off the written time: 10:00+02:00 is 08:00 UTC and
    // 10:00-01:30 is 11:30 UTC. Text without a full year gives 0, not NaN.
    const double base = Utc({2017, 3, 14});
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"2017-04-14T10:20:30.123Z", base + 10 * 3600000.0 + 20 * 60000.0 + 30 * 1000.0 + 123},
        {"2017-04-14T10:00:00.000+02:00", base + 8 * 3600000.0},
        {"2017-04-14T10:00:00.000-01:30", base + 11.5 * 3600000.0},
        {"2017-04-14T10:00+02:00", base + 8 * 3600000.0},
        {"2017-04-14", base},
        {"2017", Utc({2017, 0})},
        {"2017-4", Utc({2017, 0})}, // a field cut short keeps its default
        {"hello", 0},
        {"", 0},
        {"201", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Date_Parse(c.text), c.expected) << c.text;
}

TEST(DateArithmetic, IsoTextOfTimeValues)
{
    EXPECT_EQ(Iso(5), "1970-01-01T00:00:00.005Z");
    EXPECT_EQ(Iso(-1), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(Iso(951782400000.0), "2000-02-29T00:00:00.000Z");
    EXPECT_EQ(Iso(NAN), "<none>");
    EXPECT_EQ(Iso(INFINITY), "<none>");
    EXPECT_EQ(Iso(1e300), "<none>");
}
}
