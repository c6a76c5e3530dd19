// Number texts: radix digits (and the end of expansions that never finish), fixed, exponential and
// precision formats.
#include "runner/scriptobj/builtins/NumberFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {
std::string Radix(double value, int radix, size_t size = JS_RADIX_TEXT_SIZE)
{
    char buffer[JS_RADIX_TEXT_SIZE + 16];
    memset(buffer, 'x', sizeof buffer);
    JS_NumberRadixText(value, radix, buffer, size);
    EXPECT_EQ(buffer[size], 'x') << "wrote past the buffer";
    return buffer;
}

TEST(NumberRadixText, DigitsSignsAndSpecialValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int radix;
        const char* text;
    } cases[] = {
        {255, 16, "ff"},          {-2.5, 2, "-10.1"},   {0.5, 36, "0.i"},        {0, 2, "0"},
        {-0.0, 2, "0"},           {35, 36, "z"},        {0.25, 2, "0.01"},       {4294967296.0, 16, "100000000"},
        {NAN, 2, "NaN"},          {inf, 2, "Infinity"}, {-inf, 8, "-Infinity"},  {1.0 / 3, 3, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Radix(c.value, c.radix), c.text) << c.value << " radix " << c.radix;
}

TEST(NumberRadixText, EndlessFractionsStopWithinTheBuffer)
{
    // 0.5 has no finite expansion in an odd radix: the digits stop once the double's precision is spent.
    for (int radix = 3; radix <= 35; radix += 2) {
        std::string text = Radix(0.5, radix);
        EXPECT_LT(text.size(), 80u) << radix;
        EXPECT_EQ(text.substr(0, 2), "0.") << radix;
    }
    EXPECT_EQ(Radix(0.5, 3).substr(0, 12), "0.1111111111");
    // The longest terminating expansions: the largest double in radix 2 and the smallest subnormal.
    EXPECT_EQ(Radix(std::numeric_limits<double>::max(), 2).size(), 1024u);
    EXPECT_EQ(Radix(std::numeric_limits<double>::denorm_min(), 2).size(), 2u + 1074u);
    // A small buffer is never overrun: the text is cut instead.
    EXPECT_EQ(Radix(std::numeric_limits<double>::denorm_min(), 2, 64).size(), 63u);
    EXPECT_EQ(Radix(-123456789.123, 7, 64).size(), Radix(-123456789.123, 7).size());
}

TEST(NumberFormats, FixedExponentialAndPrecision)
{
    char b[JS_FORMAT_TEXT_SIZE];
    const struct {
        void (*format)(double, int, char*, size_t);
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {JS_NumberFixedText, 1e21, 2, "1e+21"},
        {JS_NumberFixedText, -1e21, 2, "-1e+21"},
        {JS_NumberFixedText, 1.005, 2, "1.00"}, // the double below 1.005, rounded as the C library does
        {JS_NumberFixedText, 3.14159, 0, "3"},
        {JS_NumberFixedText, NAN, 2, "NaN"},
        {JS_NumberFixedText, 1e20, 20, "100000000000000000000.00000000000000000000"},
        {JS_NumberExponentialText, 123456, 5, "1.23456e+05"},
        {JS_NumberExponentialText, 0, 0, "0e+00"},
        {JS_NumberExponentialText, NAN, 3, "NaN"},
        {JS_NumberPrecisionText, 123, 5, "123.00"},
        {JS_NumberPrecisionText, 1.5, 5, "1.5"},
        {JS_NumberPrecisionText, 123456, 2, "1.2e+05"},
        {JS_NumberPrecisionText, NAN, 2, "NaN"},
    };
    for (const auto& c : cases) {
        c.format(c.value, c.digits, b, sizeof b);
        EXPECT_STREQ(b, c.text) << c.value << " " << c.digits;
    }
}

TEST(NumberText, ToStringOfNumbers)
{
    char b[64];
    const struct {
        double value;
        const char* text;
    } cases[] = {{-0.0, "0"}, {1e21, "1e+21"}, {0.1 + 0.2, "0.30000000000000004"}, {NAN, "NaN"}, {-INFINITY, "-Infinity"}};
    for (const auto& c : cases) {
        JS_NumberText(c.value, b, sizeof b);
        EXPECT_STREQ(b, c.text);
    }
}
}
