// Text to number (the ToNumber grammar) and the white-space test it skips with.
#include "runner/core/TextToNumber.h"
#include "runner/core/WhiteSpace.h"
#include "tests/core/operators/OperatorTestSupport.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

TEST(TextToNumber, Grammar)
{
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {" 12 ", 12},
        {"12px", kNaN},
        {"0x1A", 26},
        {"0X1A", 26},
        {"0x", kNaN},
        {"0x1G", kNaN},
        {"0xFFFFFFFF", -1},
        {"0x100000001", 1}, // more than eight digits wrap
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"+Infinity", kInf},
        {"Infinityx", kNaN},
        {"Inf", kNaN},
        {".5", 0.5},
        {"-2.5e1", -25},
        {"+7", 7},
        {"-", kNaN},
        {".", kNaN},
        {"x", kNaN},
        {"\xC2\xA0 \t7\n", 7},       // no-break space and ASCII white space around
        {"\xE2\x80\xA8" "3", 3},      // line separator
        {"\xE3\x80\x80" "4", 4},      // ideographic space (Zs)
        {"5\xC2\x85", kNaN},          // U+0085 is not white space here
        {"1e3", 1000},
        {"\xE2", kNaN},               // a sequence cut short by the terminator is read safely, and is no number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double d = JS_TextToNumber(c.text);
        if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(d)) << d;
        else EXPECT_EQ(d, c.number);
    }
    EXPECT_EQ(JS_TextToNumber(nullptr), 0);
    EXPECT_EQ(std::bit_cast<uint64_t>(JS_TextToNumber("q")), 0x7FFFFFFFFFFFFFFFull);
}

TEST(TextToNumber, WhiteSpaceByListAndCategory)
{
    const struct {
        uint32_t cp;
        bool space;
    } cases[] = {
        {0x20, true}, {0x09, true}, {0x0B, true}, {0x0C, true}, {0xA0, true}, {0x2028, true},
        {0x2029, true},   // Zp
        {0xFEFF, true},   // Cf
        {0x3000, true},   // Zs
        {0x0903, true},   // Mc
        {0xE000, true},   // Co
        {0x0085, false},  // below the category test and not listed
        {0x0041, false}, {0x00, false}, {0x0300, false}, {0x110000, false}, {0xFFFFFFFF, false},
    };
    for (const auto& c : cases) EXPECT_EQ(JS_IsWhiteSpace(c.cp), c.space) << std::hex << c.cp;
}

TEST(TextToNumber, DigitsOfARadix)
{
    EXPECT_EQ(JS_DigitValue('f', 16), 15);
    EXPECT_EQ(JS_DigitValue('F', 16), 15);
    EXPECT_EQ(JS_DigitValue('g', 16), -1);
    EXPECT_EQ(JS_DigitValue('z', 36), 35);
    EXPECT_EQ(JS_DigitValue('2', 2), -1);
    EXPECT_FALSE(JS_IsDigitOfRadix(0, 16));
}

TEST(TextToNumber, ToNumberByKind)
{
    ValueScope s;
    ScriptValue* out = s.Undefined();
    const struct {
        ScriptValue* value;
        double number;
    } cases[] = {
        {s.Real(2.5), 2.5}, {s.Bool(1), 1}, {s.Int32(-3), -3}, {s.Int64(1LL << 40), 1099511627776.0},
        {s.Of(VALUE_NULL), 0}, {s.Undefined(), kNaN}, {s.String(" 0x10 "), 16},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(JS_ToNumber(out, c.value), 0);
        ASSERT_EQ(out->Kind(), VALUE_REAL);
        if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(out->real));
        else EXPECT_EQ(out->real, c.number);
    }
    // Without the object model an object has no primitive; other kinds leave the output alone.
    EXPECT_EQ(JS_ToNumber(out, s.Of(VALUE_OBJECT)), 1);
    Value_SetReal(out, 9);
    EXPECT_EQ(JS_ToNumber(out, s.Of(VALUE_PTR)), 0);
    EXPECT_EQ(out->real, 9);
}

} // namespace
