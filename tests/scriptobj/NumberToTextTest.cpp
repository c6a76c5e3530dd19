// Number to text: shortest and fixed-count digits, plain and exponential layout, special values, buffer limits.
#include "runner/scriptobj/NumberToText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Formats into a 512-byte buffer but tells the formatter it has size bytes, so small limits can be
// tried. With digits at 0 the shortest text that identifies the number is asked for. A refusal
// comes back as "<null>".
std::string Format(double d, int digits = 0, size_t size = 256)
{
    char buffer[512];
    // The filler makes a missing terminator visible: the returned end pointer must point at a zero
    // byte, and it must be the first one in the buffer.
    memset(buffer, 'x', sizeof buffer);
    char* end = Number_FormatShortest(buffer, d, digits, size);
    if (!end) return "<null>";
    EXPECT_EQ(*end, 0);
    EXPECT_EQ(static_cast<size_t>(end - buffer), strlen(buffer));
    return buffer;
}

// The switch to exponents for large numbers depends on the zeros to be appended: 1e20 and 123e20
// need 20 and stay plain, 1e21 needs 21 and does not. The literal 9007199254740993 lies halfway
// between two doubles and is already rounded to the even one before formatting.
TEST(NumberToText, ShortestDigitsAndLayout)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"},
        {-42, "-42"},
        {123.456, "123.456"},
        {0.5, "0.5"},
        {2.25, "2.25"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {123e20, "12300000000000000000000"},
        {1.5e300, "1.5e+300"},
        {0.000001, "0.000001"},
        {0.0000012, "0.0000012"},
        {1e-7, "1e-7"},
        {-1.25e-9, "-1.25e-9"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.3, "0.3"},
        {9007199254740993.0, "9007199254740992"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::nan(""), "NaN"},
        {-std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value), c.text) << c.text;
}

TEST(NumberToText, SignificantDigits)
{
    EXPECT_EQ(Format(2.0 / 3.0, 3), "0.667");
    // Positions past the requested digits are filled with zeros, so the size of the number is
    // kept.
    EXPECT_EQ(Format(123456, 2), "120000");
    EXPECT_EQ(Format(1.5, 5), "1.5"); // trailing zeros are dropped
    EXPECT_EQ(Format(0.125, 2), "0.12"); // an exact tie rounds to even
    EXPECT_EQ(Format(0.375, 2), "0.38");
    // Rounding 9.999 to three digits carries into a new leading digit, giving 10.0, and the
    // trailing zero is then dropped.
    EXPECT_EQ(Format(-9.999, 3), "-10");
    EXPECT_EQ(Format(1e-10, 1), "1e-10");
    // Forty digits show the exact value of the double nearest to 0.1, so the digits must come from
    // exact arithmetic.
    EXPECT_EQ(Format(0.1, 40, 256), "0.1000000000000000055511151231257827021182");
}

TEST(NumberToText, BufferLimits)
{
    // The digits + 10 minimum holds for special values too: with digits at 0, NaN is refused at 9
    // bytes although its text would fit.
    EXPECT_EQ(Format(std::nan(""), 0, 9), "<null>");
    EXPECT_EQ(Format(std::nan(""), 0, 10), "NaN");
    EXPECT_EQ(Format(1.0, 5, 14), "<null>"); // digits + 10 bytes are needed
    EXPECT_EQ(Format(1.0, 5, 15), "1");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), 0, 10), "-Infinity");
    // The layout itself can outgrow a buffer that passed the first check.
    EXPECT_EQ(Format(1e20, 0, 12), "<null>");
    // The text has 21 characters and needs one more byte for the terminator, so 22 is the smallest
    // size that works.
    EXPECT_EQ(Format(1e20, 0, 21), "<null>");
    EXPECT_EQ(Format(1e20, 0, 22), "100000000000000000000");
    EXPECT_EQ(Format(-1.25e-300, 0, 10), "<null>");
    EXPECT_EQ(Format(-1.25e-300, 0, 11), "-1.25e-300");
}

// The value is 0.digits times ten to the power of point. For "123", point 0 gives 0.123, point 3
// gives 123, and point -6 gives 1.23e-7.
TEST(NumberToText, DigitsLayoutDirect)
{
    char buffer[64];
    const struct {
        const char* digits;
        int point;
        bool negative;
        const char* text;
    } cases[] = {
        {"123", 0, false, "0.123"},    {"123", -5, false, "0.00000123"}, {"123", -6, false, "1.23e-7"},
        {"123", 3, false, "123"},      {"123", 23, false, "12300000000000000000000"},
        {"123", 24, true, "-1.23e+23"}, {"5", 1, true, "-5"},             {"12", 1, false, "1.2"},
    };
    for (const auto& c : cases) {
        int count = static_cast<int>(strlen(c.digits));
        ASSERT_NE(Number_FormatDigits(buffer, c.digits, count, c.point, c.negative, sizeof buffer), nullptr);
        EXPECT_STREQ(buffer, c.text);
    }
    EXPECT_EQ(Number_FormatDigits(buffer, "123", 3, 1, false, 8), nullptr); // fewer than k + 6 bytes
}

} // namespace
