// Single-value conversions, the value hash, and text of values.
#include "runner/core/Hashing.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueText.h"
#include "tests/core/operators/OperatorTestSupport.h"

#include <cmath>
#include <limits>

namespace {

// Pins what reading a script value as a real, an integer, a pointer, a hash or a text gives for
// each kind, edge cases included. A ValueScope hands out the values, and ErrorOf runs a call and
// returns the runtime error it raised as text, empty when there was none. Two rules run through
// the cases: a refused conversion still delivers 0, and converting an array may change that array.
// The last tests cover the text form and the growing buffer that text is written to.
TEST(ValueConversion, TextsConvertByTheirOwnRules)
{
    ValueScope s;
    ScriptValue* thousand = s.String("1e3");
    EXPECT_EQ(Value_ToReal(thousand), 1000.0);
    // The integer conversions take digits only and stop at the e, so "1e3" gives 1 here, while the
    // real conversion reads the exponent and gives 1000.
    EXPECT_EQ(Value_ToInt32(thousand), 1);
    EXPECT_EQ(Value_ToInt64(thousand), 1);
    // Text becomes a pointer in base 16: 15 * 16 + 15 = 255.
    EXPECT_EQ(Value_ToPointer(s.String("ff")), 255);
    EXPECT_EQ(Value_ToReal(s.String("12abc")), 12.0);
    EXPECT_EQ(Value_ToInt32(s.String("abc")), 0);
    EXPECT_EQ(Value_ToInt32(s.String("99999999999")), INT32_MAX); // a 32-bit conversion saturates
    ScriptValue nullHolder = Value_MakeUndefined();
    nullHolder.kind = VALUE_STRING;
    EXPECT_EQ(Value_ToReal(&nullHolder), 0.0);
}

TEST(ValueConversion, RealsTruncateTowardZeroWithoutTrapping)
{
    ValueScope s;
    EXPECT_EQ(Value_ToInt32(s.Real(-2.9)), -2);
    EXPECT_EQ(Value_ToInt64(s.Real(2.9)), 2);
    // NaN and 1e300 have no integer counterpart, and a bare C++ cast of either is undefined, so
    // the results 0 and INT64_MAX are rules of the conversion itself.
    EXPECT_EQ(Value_ToInt32(s.Real(std::nan(""))), 0);
    EXPECT_EQ(Value_ToInt64(s.Real(1e300)), INT64_MAX);
    EXPECT_EQ(Value_ToPointer(s.Real(-1)), 0xFFFFFFFF);
    EXPECT_EQ(Value_ToReal(s.Int64(-5)), -5.0);
    // Narrowing an integer keeps the low 32 bits: 0x100000005 is 2^32 + 5 and gives 5, where a
    // text that is too long saturates.
    EXPECT_EQ(Value_ToInt32(s.Int64(0x100000005LL)), 5);
    EXPECT_EQ(Value_ToReal(s.Undefined()), 0.0);
}

// Coordinates keep to the 32-bit range instead of wrapping round (a view placed past it from a room file or a
// script stays far off on its own side).
TEST(ValueConversion, CoordinatesClampToThe32BitRange)
{
    // 2147483520 is the largest single-precision number below 2^31 and passes unchanged, while
    // 2^31 is one past INT32_MAX and clamps. NaN lies on neither side and gives 0.
    const struct { double in; int32_t out; } cases[] = {
        {-2.9, -2}, {2147483520.0, 2147483520}, {2147483648.0, INT32_MAX}, {1e300, INT32_MAX},
        {-2147483648.0, INT32_MIN}, {-1e300, INT32_MIN}, {std::nan(""), 0}, {INFINITY, INT32_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(Real_ClampToInt32(c.in), c.out) << c.in;
}

TEST(ValueConversion, ArraysConvertTheirFirstElementMakingItWhenMissing)
{
    ValueScope s;
    EXPECT_EQ(Value_ToReal(s.Array({7, 8})), 7.0);
    // Converting an empty array is not a pure read: it leaves one row with one item behind, which
    // the two checks after it look for.
    ScriptValue* empty = s.Array({});
    EXPECT_EQ(Value_ToInt32(empty), 0);
    ASSERT_EQ(empty->arr->rowCount, 1);
    EXPECT_EQ(empty->arr->rows[0].length, 1);

    // A value sharing someone else's array takes its own copy first.
    ScriptValue* owner = s.Array({3});
    ScriptValue* sharer = s.Undefined();
    Value_Assign(sharer, owner);
    EXPECT_EQ(Value_ToReal(sharer), 3.0);
    // Since even a conversion can replace arr, a pointer taken from a sharing value beforehand
    // must be fetched again.
    EXPECT_NE(sharer->arr, owner->arr);
}

TEST(ValueConversion, KindsWithoutANumberReportTheTargetType)
{
    const struct {
        uint32_t kind;
        std::string real, i32, i64, ptr;
    } cases[] = {
        {VALUE_OBJECT, "REAL argument incorrect type 6", "I32 argument incorrect type 6", "I64 argument incorrect type 6",
         "PTR argument incorrect type 6"},
        {VALUE_NULL, "REAL argument incorrect type 12", "I32 argument incorrect type 12",
         "I64 argument incorrect type 12", "PTR argument incorrect type 12"},
        {VALUE_UNSET, "REAL argument is unset", "I32 argument is unset", "I64 argument is unset", "PTR argument is unset"},
        {VALUE_PTR, "REAL argument incorrect type 3", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ValueScope s;
        ScriptValue* v = s.Of(c.kind);
        // The results start at 1, so the zeros checked below prove that each call came back and
        // delivered 0 after raising its error. An empty expected text means the conversion is
        // accepted, as for the three integer reads of a pointer.
        double real = 1;
        int64_t i32 = 1, i64 = 1, ptr = 1;
        EXPECT_EQ(ErrorOf([&] { real = Value_ToReal(v); }), c.real);
        EXPECT_EQ(ErrorOf([&] { i32 = Value_ToInt32(v); }), c.i32);
        EXPECT_EQ(ErrorOf([&] { i64 = Value_ToInt64(v); }), c.i64);
        EXPECT_EQ(ErrorOf([&] { ptr = Value_ToPointer(v); }), c.ptr);
        EXPECT_EQ(real, 0);
        EXPECT_EQ(i32 | i64 | ptr, 0);
    }
}

TEST(ValueConversion, HashByKind)
{
    ValueScope s;
    EXPECT_EQ(Value_GetHash(s.Real(-7.9)), static_cast<uint32_t>(-7));
    EXPECT_EQ(Value_GetHash(s.String("abc")), CRC32_String("abc"));
    ScriptValue nullHolder = Value_MakeUndefined();
    nullHolder.kind = VALUE_STRING;
    EXPECT_EQ(Value_GetHash(&nullHolder), 0u);
    EXPECT_EQ(Value_GetHash(s.Undefined()), 0u);
    EXPECT_EQ(Value_GetHash(s.Int32(42)), 42u);
    ScriptValue* array = s.Array({1});
    // Arrays hash by the address of their rows, cut to 32 bits, and not by content, so two arrays
    // with equal items normally hash differently.
    EXPECT_EQ(Value_GetHash(array), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(array->arr->rows)));
    EXPECT_EQ(ErrorOf([&] { Value_GetHash(s.Of(VALUE_UNSET)); }), "HASH argument is unset");
}

// Whole reals print without decimals and others with two, so 2.5e-3 becomes "0.00". A bool is not
// rounded: 0.25 prints as "1". In an array each row is followed by a comma and a blank, which is
// why two blanks stand before the closing brace.
TEST(ValueText, TextByKind)
{
    ValueScope s;
    const struct {
        ScriptValue* value;
        const char* text;
    } cases[] = {
        {s.Real(3.0), "3"},
        {s.Real(3.25), "3.25"},
        {s.Real(-0.0), "0"},
        {s.Real(1e20), "100000000000000000000"},
        {s.Real(2.5e-3), "0.00"},
        {s.Real(std::nan("")), "NaN"},
        {s.Real(std::numeric_limits<double>::infinity()), "inf"},
        {s.Bool(1), "1"},
        {s.Bool(0), "0"},
        {s.Bool(0.25), "1"},
        {s.Int32(-12), "-12"},
        {s.Int64(INT64_MIN), "-9223372036854775808"},
        {s.Undefined(), "undefined"},
        {s.String("text"), "text"},
        {s.Of(VALUE_NULL), ""},
        {s.Of(VALUE_OBJECT), "null"},
        {s.Array({1, 2}), "{ { 1,2 },  }"},
        {s.Array({}), "{  }"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextOf(c.value), c.text);
}

TEST(ValueText, ArrayInsideItselfIsWrittenOnce)
{
    ValueScope s;
    ScriptValue* a = s.Array({1});
    ScriptValue self = *a; // a second reference to the same holder, stored as item 1
    Value_SetIndexed(a, &self, 1);
    // The inner reference meets a holder that is already being written and yields an empty pair of
    // braces instead of recursing without end.
    EXPECT_EQ(TextOf(a), "{ { 1,{  } },  }");
    EXPECT_EQ(TextOf(a), "{ { 1,{  } },  }"); // a later conversion visits it again
    // Break the cycle so the holder can go.
    ScriptValue zero = Value_MakeReal(0);
    Value_SetIndexed(a, &zero, 1);
}

TEST(ValueText, UnsetIsAnErrorAndBuffersGrow)
{
    ValueScope s;
    EXPECT_EQ(ErrorOf([&] { TextOf(s.Of(VALUE_UNSET)); }), "STRING argument is unset");
    TextBuffer buffer{};
    std::string expected;
    // A zeroed buffer is a valid empty one. The loop appends 2000 characters, so the capacity must
    // reach at least 2001 with the terminator.
    for (int i = 0; i < 200; ++i) {
        TextBuffer_Append(&buffer, "0123456789");
        expected += "0123456789";
    }
    EXPECT_EQ(std::string(buffer.start), expected);
    EXPECT_GE(buffer.capacity, expected.size() + 1);
    TextBuffer_Free(&buffer);
}

} // namespace
