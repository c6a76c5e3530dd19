// parseInt and parseFloat over texts.
#include "runner/scriptobj/builtins/GlobalParsers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Runs the two text-to-number parsers over prefixes, signs, radixes and texts without a number,
// which must give NaN. Integer results wrap to signed 32 bits, so 4294967296 gives 0 and
// 2147483648 gives -2147483648.
TEST(GlobalParsers, ParseInt)
{
    const struct {
        const char* text;
        int radix;
        double expected; // NAN for NaN
    } cases[] = {
        {"  -0x1f", 0, -31}, {"12abc", 0, 12},   {"abc", 0, NAN},        {"12", 37, NAN},   {"4294967296", 0, 0},
        {"0x10", 16, 16},    {"ff", 16, 255},    {"\t\n\f\r 7", 0, 7},   {"\v7", 0, NAN},   {"z", 36, 35},
        {"+12", 10, 12},     {"101", 2, 5},      {"2", 2, NAN},          {"12", 1, NAN},    {"", 0, NAN},
        {"2147483648", 10, -2147483648.0},
    };
    // NaN never equals itself, so those cases need isnan rather than EXPECT_EQ.
    for (const auto& c : cases) {
        double v = JS_ParseIntText(c.text, c.radix);
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(v)) << c.text;
        else EXPECT_EQ(v, c.expected) << c.text;
    }
}

TEST(GlobalParsers, ParseFloat)
{
    // Parsing stops at the first character that doesn't fit, so the "x" is ignored; a value too
    // large for a double gives NaN, not infinity.
    EXPECT_EQ(JS_ParseFloatText("3.5e2x"), 350);
    EXPECT_EQ(JS_ParseFloatText("  .5"), 0.5);
    EXPECT_EQ(JS_ParseFloatText("-2"), -2);
    EXPECT_TRUE(std::isnan(JS_ParseFloatText("x1")));
    EXPECT_TRUE(std::isnan(JS_ParseFloatText("1e999")));
    EXPECT_TRUE(std::isnan(JS_ParseFloatText("")));
}
}
