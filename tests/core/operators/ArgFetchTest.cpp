// Argument fetchers: accepted kinds, truncation, text conversion and the errors naming the running built-in.
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "tests/core/operators/OperatorTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Checks the argument fetchers, which take an argument array and an index and return that argument
// as a C++ type. The early tests pass values straight to the fetchers and compare results,
// covering truncation, truth thresholds, text parsing and null strings. The last test also fetches
// from inside a registered built-in called through the gate, because the error text takes its name
// from whichever built-in is running. Values made through a ValueScope are released when the test
// ends, and its destructor then checks that the pool block count is back where it started.
TEST(ArgFetch, NumbersConvertAndTruncate)
{
    ValueScope s;
    // Fetchers index into an array, so a pointer to a single value serves as a one-element array
    // read at index 0.
    auto one = [](ScriptValue* v) { return v; };
    EXPECT_EQ(Arg_GetInt32(one(s.Real(2.9)), 0), 2);
    EXPECT_EQ(Arg_GetInt32(one(s.Real(-2.9)), 0), -2);
    EXPECT_EQ(Arg_GetInt32(one(s.Real(kNaN)), 0), 0);
    EXPECT_EQ(Arg_GetInt32(one(s.Real(-kInf)), 0), 0);
    // Only the low 32 bits survive: 0x1FFFFFFFF keeps 0xFFFFFFFF, which is -1 when signed.
    EXPECT_EQ(Arg_GetInt32(one(s.Int64(0x1FFFFFFFFLL)), 0), -1);
    // Negative reals wrap instead of clamping to zero, so -1.0 becomes the largest unsigned value.
    EXPECT_EQ(Arg_GetUInt32(one(s.Real(-1.0)), 0), 0xFFFFFFFFu);
    EXPECT_EQ(Arg_GetUInt32(one(s.Real(kInf)), 0), 0u);
    EXPECT_EQ(Arg_GetInt64(one(s.Real(-3.7)), 0), -3);
    EXPECT_EQ(Arg_GetInt64(one(s.Int32(-5)), 0), -5);
    EXPECT_EQ(Arg_GetFloat(one(s.Real(0.1)), 0), 0.1f);
    // The float fetcher turns NaN into 0, while the real fetcher passes it on, as the "12px" case
    // shows.
    EXPECT_EQ(Arg_GetFloat(one(s.Real(kNaN)), 0), 0.0f);
    EXPECT_EQ(Arg_GetReal(one(s.Bool(1)), 0), 1.0);
    EXPECT_EQ(Arg_GetReal(one(s.Int64(-8)), 0), -8.0);
    EXPECT_EQ(Arg_GetPtrOrInt(one(s.Real(-7.5)), 0), -7);
}

TEST(ArgFetch, BoolThresholds)
{
    ValueScope s;
    // Numbers must exceed 0.5 to be true, so 0.5 and -1 are false. A bool value is true for these
    // nonzero payloads, including -1 and NaN.
    const struct {
        ScriptValue* value;
        bool expected;
    } cases[] = {
        {s.Real(0.5), false}, {s.Real(0.51), true}, {s.Real(kNaN), false}, {s.Int32(-1), false}, {s.Int32(1), true},
        {s.Int64(0), false},  {s.Bool(0), false},   {s.Bool(kNaN), true},  {s.Bool(-1), true},
    };
    for (const auto& c : cases) EXPECT_EQ(Arg_GetBool(c.value, 0), c.expected);
}

TEST(ArgFetch, TextsGoThroughToNumber)
{
    ValueScope s;
    EXPECT_EQ(Arg_GetReal(s.String("0x1A"), 0), 26.0);
    EXPECT_EQ(Arg_GetInt32(s.String(" 2.9 "), 0), 2);
    EXPECT_EQ(Arg_GetUInt32(s.String("-1"), 0), 0xFFFFFFFFu);
    // The text parses to negative infinity, which an integer fetcher turns into 0.
    EXPECT_EQ(Arg_GetInt64(s.String("-Infinity"), 0), 0);
    EXPECT_TRUE(std::isnan(Arg_GetReal(s.String("12px"), 0)));

    // The argument at the requested index is the one converted.
    ScriptValue args[3] = {Value_MakeReal(1), Value_MakeReal(2), Value_MakeUndefined()};
    // This string lives outside the ValueScope, so it has to be freed by hand below.
    Value_InitString(&args[2], "7");
    EXPECT_EQ(Arg_GetReal(args, 2), 7.0);
    Value_Free(&args[2]);
}

TEST(ArgFetch, StringsAndObjects)
{
    ValueScope s;
    EXPECT_STREQ(Arg_GetString(s.String("name"), 0), "name");
    // A value marked as a string but given no text must yield null.
    ScriptValue nullHolder = Value_MakeUndefined();
    nullHolder.kind = VALUE_STRING;
    EXPECT_EQ(Arg_GetString(&nullHolder, 0), nullptr);
    // Starts non-null so that the null seen afterwards must come from the fetch. An object gives
    // null without an error, unlike the array refused in the last test.
    const char* text = "x";
    EXPECT_EQ(ErrorOf([&] { text = Arg_GetString(s.Of(VALUE_OBJECT), 0); }), "");
    EXPECT_EQ(text, nullptr);
}

// A built-in whose first argument must be a number; it records what it read.
double g_read = 0;
void NeedsNumber(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { g_read = Arg_GetReal(args, 0); }

TEST(ArgFetch, WrongKindsReportTheRunningBuiltinAndTheFallback)
{
    Code_Function_Free();
    // Registration returns the new entry count, so the entry's own number is one less.
    int32_t number = Code_Function_Add("needs_number", NeedsNumber, 1, 0) - 1;
    ValueScope s;
    ScriptValue* result = s.Undefined();
    ScriptValue* arg = s.Undefined();
    // A nonzero start shows that the built-in ran on after the error and stored the fallback 0.
    g_read = 5;
    EXPECT_EQ(ErrorOf([&] { Code_CallBuiltin(nullptr, nullptr, *result, 1, number, &arg); }),
              "needs_number argument 1 incorrect type (5) expecting a Number (QZLR)");
    EXPECT_EQ(g_read, 0.0);
    Code_Function_Free();

    // Every fetcher's text and fallback, with the argument number counted from 1.
    ScriptValue args[2] = {Value_MakeReal(0), Value_MakeUndefined()};
    // Changing the kind alone is enough, since the fetchers refuse the argument by its kind; no
    // array is created, so nothing needs freeing.
    args[1].kind = VALUE_ARRAY;
    // These fetches run outside the gate, hence "<unknown>". The 64-bit message carries no kind
    // number, and the pointer fetcher falls back to -1 instead of 0.
    const struct {
        std::function<bool()> fetch; // true when the fallback came back
        const char* error;
    } cases[] = {
        {[&] { return Arg_GetReal(args, 1) == 0.0; }, "<unknown> argument 2 incorrect type (2) expecting a Number (QZLR)"},
        {[&] { return Arg_GetInt32(args, 1) == 0; }, "<unknown> argument 2 incorrect type (2) expecting a Number (QZLI32)"},
        {[&] { return Arg_GetUInt32(args, 1) == 0; }, "<unknown> argument 2 incorrect type (2) expecting a Number (QZLU32)"},
        {[&] { return Arg_GetInt64(args, 1) == 0; }, "<unknown> argument 2 incorrect type expecting a Number"},
        {[&] { return Arg_GetFloat(args, 1) == 0.0f; }, "<unknown> argument 2 incorrect type (2) expecting a Number (QZLF)"},
        {[&] { return !Arg_GetBool(args, 1); }, "<unknown> argument 2 incorrect type (2) expecting a Number (QZLB)"},
        {[&] { return Arg_GetPtrOrInt(args, 1) == -1; }, "<unknown> argument 2 incorrect type (2) expecting a Number or Pointer"},
        {[&] { return Arg_GetString(args, 1) == nullptr; }, "<unknown> argument 2 incorrect type (2) expecting a String (QZLS)"},
    };
    for (const auto& c : cases) {
        bool fallback = false;
        // ErrorOf lets runtime errors return, so the fetch completes and its fallback can be
        // checked too.
        EXPECT_EQ(ErrorOf([&] { fallback = c.fetch(); }), c.error);
        EXPECT_TRUE(fallback) << c.error;
    }
    // Refused kinds that are not arrays: bool for the pointer fetcher, text for the float and bool fetchers.
    EXPECT_EQ(ErrorOf([&] { Arg_GetPtrOrInt(s.Bool(1), 0); }),
              "<unknown> argument 1 incorrect type (13) expecting a Number or Pointer");
    // Even numeric text is refused here, though the real and integer fetchers parse it.
    EXPECT_EQ(ErrorOf([&] { Arg_GetFloat(s.String("1"), 0); }),
              "<unknown> argument 1 incorrect type (1) expecting a Number (QZLF)");
    EXPECT_EQ(ErrorOf([&] { Arg_GetReal(s.Of(VALUE_OBJECT), 0); }),
              "<unknown> argument 1 incorrect type (6) expecting a Number (QZLR)");
}

} // namespace
