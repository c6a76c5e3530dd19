// Value operators: the result kind by the left operand for every kind pair, strings, constants and type errors.
#include "runner/core/ValueOperators.h"
#include "tests/core/operators/OperatorTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Runs the arithmetic operators over a table of operand pairs and then checks what a table cannot
// show: reference counts, results that alias operands, kind marks and postfix steps. A row's
// function builds its operands in the scope it is given, calls one operator and returns that
// operator's pointer; the loop compares the pointer, the error text, the kind and then the
// payload. With a value on the left, the left kind decides the result kind, and a refused
// operation leaves the left operand in the result. With a constant on the left, the result is
// real.
struct OperatorCase {
    const char* what;
    std::function<ScriptValue*(ValueScope& s, ScriptValue* result)> run;
    uint32_t kind;       // expected result kind
    double number;       // expected payload, read by kind (real/bool, int32, int64)
    const char* text;    // expected string text, or null
    const char* error;   // expected runtime error, or "" for none
};

// Brings the numeric payloads to double so that one table column can hold them. Kind() leaves out
// the mark bits, so a marked value still picks the right member. The default branch serves real
// and bool, which both store a double; the caller must keep out kinds without a number. An int64
// beyond 2^53 could lose digits here, so the table's int64 results stay small.
double Payload(const ScriptValue& v)
{
    switch (v.Kind()) {
    case VALUE_INT32: return v.i32;
    case VALUE_INT64: return static_cast<double>(v.i64);
    default: return v.real;
    }
}

// For an integer on the left, the right side is truncated before the operation, not the result
// after it: int32 10 - 2.9 is 10 - 2 = 8, not 7, and 9 / 0.5 divides by 0, which gives 0 for
// integers. Overflow keeps the low bits, so 65536 * 65536 = 2^32 leaves 0 in an int32. A bool
// keeps its kind but not a 0 or 1 range: 1 + 1 is stored as 2. Undefined plus an integer constant
// passes silently, while undefined minus one is an error.
const OperatorCase kCases[] = {
    // Two values, by the left kind.
    {"real + real", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Real(1.5), s.Real(2)); }, VALUE_REAL, 3.5, nullptr, ""},
    {"real + int32", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Real(1.5), s.Int32(2)); }, VALUE_REAL, 3.5, nullptr, ""},
    {"real + string converts the text", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Real(5), s.String("3")); }, VALUE_REAL, 8, nullptr, ""},
    {"real + undefined", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Real(5), s.Undefined()); }, VALUE_REAL, 5, nullptr, ""},
    {"real + array reads [0,0]", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Real(1), s.Array({4, 9})); }, VALUE_REAL, 5, nullptr, ""},
    {"bool + real stays bool", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Bool(1), s.Real(1)); }, VALUE_BOOL, 2, nullptr, ""},
    {"bool - real stays bool", [](ValueScope& s, ScriptValue* r) { return Value_Subtract(r, s.Bool(1), s.Real(3)); }, VALUE_BOOL, -2, nullptr, ""},
    {"int32 + real truncates", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Int32(5), s.Real(2.9)); }, VALUE_INT32, 7, nullptr, ""},
    {"int32 * int64 keeps 32 bits", [](ValueScope& s, ScriptValue* r) { return Value_Multiply(r, s.Int32(65536), s.Int64(65536)); }, VALUE_INT32, 0, nullptr, ""},
    {"int32 / int32 truncates", [](ValueScope& s, ScriptValue* r) { return Value_Divide(r, s.Int32(-7), s.Int32(2)); }, VALUE_INT32, -3, nullptr, ""},
    {"int32 / 0 gives 0", [](ValueScope& s, ScriptValue* r) { return Value_Divide(r, s.Int32(7), s.Real(0)); }, VALUE_INT32, 0, nullptr, ""},
    {"int32 min / -1 wraps", [](ValueScope& s, ScriptValue* r) { return Value_Divide(r, s.Int32(INT32_MIN), s.Int32(-1)); }, VALUE_INT32, INT32_MIN, nullptr, ""},
    {"int32 max + 1 wraps", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Int32(INT32_MAX), s.Int32(1)); }, VALUE_INT32, INT32_MIN, nullptr, ""},
    {"int64 - real", [](ValueScope& s, ScriptValue* r) { return Value_Subtract(r, s.Int64(10), s.Real(2.5)); }, VALUE_INT64, 8, nullptr, ""},
    {"int64 / 0 gives 0", [](ValueScope& s, ScriptValue* r) { return Value_Divide(r, s.Int64(10), s.Int32(0)); }, VALUE_INT64, 0, nullptr, ""},
    {"real / 0 is infinite", [](ValueScope& s, ScriptValue* r) { return Value_Divide(r, s.Real(1), s.Real(0)); }, VALUE_REAL, kInf, nullptr, ""},
    {"string + string joins", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.String("ab"), s.String("cd")); }, VALUE_STRING, 0, "abcd", ""},
    {"string + real is refused", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.String("ab"), s.Real(1)); }, VALUE_STRING, 0, "ab", "unable to add a number to string"},
    {"string + bool is refused", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.String("ab"), s.Bool(1)); }, VALUE_STRING, 0, "ab", "unable to add a number to string"},
    {"string + undefined", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.String("ab"), s.Undefined()); }, VALUE_STRING, 0, "ab", "invalid type for += lhs=ab (type=1), rhs=undefined (type=5)"},
    {"string - real", [](ValueScope& s, ScriptValue* r) { return Value_Subtract(r, s.String("ab"), s.Real(1)); }, VALUE_STRING, 0, "ab", "invalid type for -= lhs=ab (type=1), rhs=1 (type=0)"},
    {"undefined * real", [](ValueScope& s, ScriptValue* r) { return Value_Multiply(r, s.Undefined(), s.Real(2)); }, VALUE_UNDEFINED, 0, nullptr, "invalid type for *= lhs=undefined (type=5), rhs=2 (type=0)"},
    {"array / real", [](ValueScope& s, ScriptValue* r) { return Value_Divide(r, s.Array({1, 2}), s.Real(2)); }, VALUE_ARRAY, 0, nullptr, "invalid type for /= lhs={ { 1,2 },  } (type=2), rhs=2 (type=0)"},
    {"null + real", [](ValueScope& s, ScriptValue* r) { return Value_Add(r, s.Of(VALUE_NULL), s.Real(2)); }, VALUE_NULL, 0, nullptr, "invalid type for += lhs= (type=12), rhs=2 (type=0)"},
    // Value and constant.
    {"bool + int 1", [](ValueScope& s, ScriptValue* r) { return Value_ValuePlusInt(r, s.Bool(1), 1); }, VALUE_BOOL, 2, nullptr, ""},
    {"int32 + 2.9", [](ValueScope& s, ScriptValue* r) { return Value_ValuePlusReal(r, s.Int32(1), 2.9); }, VALUE_INT32, 3, nullptr, ""},
    {"int32 - 2.9", [](ValueScope& s, ScriptValue* r) { return Value_ValueMinusReal(r, s.Int32(10), 2.9); }, VALUE_INT32, 8, nullptr, ""},
    {"int64 + float", [](ValueScope& s, ScriptValue* r) { return Value_ValuePlusFloat(r, s.Int64(1), -1.5f); }, VALUE_INT64, 0, nullptr, ""},
    {"real + float widens", [](ValueScope& s, ScriptValue* r) { return Value_ValuePlusFloat(r, s.Real(1), 0.5f); }, VALUE_REAL, 1.5, nullptr, ""},
    {"string + int is refused", [](ValueScope& s, ScriptValue* r) { return Value_ValuePlusInt(r, s.String("ab"), 1); }, VALUE_STRING, 0, "ab", "unable to add a number to string"},
    {"undefined + int is left alone", [](ValueScope& s, ScriptValue* r) { return Value_ValuePlusInt(r, s.Undefined(), 1); }, VALUE_UNDEFINED, 0, nullptr, ""},
    {"int32 / 0.5 gives 0", [](ValueScope& s, ScriptValue* r) { return Value_ValueDividedByReal(r, s.Int32(9), 0.5); }, VALUE_INT32, 0, nullptr, ""},
    {"real * int", [](ValueScope& s, ScriptValue* r) { return Value_ValueTimesInt(r, s.Real(1.5), 4); }, VALUE_REAL, 6, nullptr, ""},
    {"undefined - int", [](ValueScope& s, ScriptValue* r) { return Value_ValueMinusInt(r, s.Undefined(), 4); }, VALUE_UNDEFINED, 0, nullptr, "invalid type for -= lhs=undefined (type=5), rhs=4 (type=0)"},
    // Constant and value: always real.
    {"5 + string 3", [](ValueScope& s, ScriptValue* r) { return Value_IntPlusValue(r, 5, s.String("3")); }, VALUE_REAL, 8, nullptr, ""},
    {"7 - string 2", [](ValueScope& s, ScriptValue* r) { return Value_IntMinusValue(r, 7, s.String("2")); }, VALUE_REAL, 5, nullptr, ""},
    {"1.0 / empty string", [](ValueScope& s, ScriptValue* r) { return Value_RealDividedByValue(r, 1.0, s.String("")); }, VALUE_REAL, kInf, nullptr, ""},
    {"2 * int64", [](ValueScope& s, ScriptValue* r) { return Value_IntTimesValue(r, 2, s.Int64(21)); }, VALUE_REAL, 42, nullptr, ""},
    {"0.5 + bool", [](ValueScope& s, ScriptValue* r) { return Value_FloatPlusValue(r, 0.5f, s.Bool(1)); }, VALUE_REAL, 1.5, nullptr, ""},
    {"real - undefined", [](ValueScope& s, ScriptValue* r) { return Value_RealMinusValue2(r, 3, s.Undefined()); }, VALUE_REAL, 3, nullptr, ""},
};

TEST(ValueOperators, ResultKindFollowsTheLeftOperand)
{
    for (const OperatorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh scope per row keeps one case's operands and result from reaching the next.
        ValueScope s;
        ScriptValue* result = s.Undefined();
        ScriptValue* returned = nullptr;
        std::string error = ErrorOf([&] { returned = c.run(s, result); });
        // The operator hands back its own result argument, also after an error, so calls can be
        // chained on the returned pointer.
        EXPECT_EQ(returned, result);
        EXPECT_EQ(error, c.error);
        // The kind has to match before a payload is read, as text and numbers are read through
        // different members. A mismatch here ends the whole test, so the rows after it are not
        // run.
        ASSERT_EQ(result->Kind(), c.kind);
        // Undefined, null and array results fall through both branches: for them only the kind and
        // the error text are compared.
        if (c.text) {
            EXPECT_STREQ(Value_GetStringText(result), c.text);
        } else if (c.kind == VALUE_REAL || c.kind == VALUE_BOOL || c.kind == VALUE_INT32 || c.kind == VALUE_INT64) {
            // Exact comparison holds because the expected numbers, such as 3.5 and 1.5, have exact
            // binary forms, and infinity equals itself.
            EXPECT_EQ(Payload(*result), c.number);
        }
    }
}

TEST(ValueOperators, JoiningStringsMakesANewHolderAndReleasesTheOld)
{
    ValueScope s;
    ScriptValue* a = s.String("ab");
    ScriptValue* b = s.String("cd");
    ScriptValue* keep = s.Undefined();
    Value_Assign(keep, a); // a second reference shows the left holder losing one
    RefString* left = a->str;
    // The two references are a and keep. The one in keep also keeps the holder alive after the
    // join, so that left can still be read below; with a alone, its count would fall to zero.
    ASSERT_EQ(left->refCount, 2);
    Value_AddAssign(a, b);
    // The join must not write into the old holder, or keep would change from "ab" to "abcd" along
    // with a.
    EXPECT_NE(a->str, left);
    EXPECT_EQ(left->refCount, 1);
    EXPECT_EQ(a->str->refCount, 1);
    EXPECT_EQ(a->str->length, 4);
    EXPECT_STREQ(a->str->text, "abcd");
    EXPECT_EQ(b->str->refCount, 1); // the right side is read, not taken

    // Value_Add leaves its left operand alone.
    ScriptValue* result = s.Undefined();
    // By now a holds "abcd", so the sum is "cd" + "abcd". The count of b is back at 1 afterwards,
    // which shows that the result does not go on sharing the left operand's holder.
    Value_Add(result, b, a);
    EXPECT_STREQ(Value_GetStringText(result), "cdabcd");
    EXPECT_STREQ(Value_GetStringText(b), "cd");
    EXPECT_EQ(b->str->refCount, 1);
}

TEST(ValueOperators, ResultMayBeAnOperand)
{
    ValueScope s;
    ScriptValue* a = s.String("x");
    // All three arguments are one value, so the right text has to be read before the result
    // replaces it.
    Value_Add(a, a, a);
    EXPECT_STREQ(Value_GetStringText(a), "xx");
    ScriptValue* n = s.Real(6);
    // Here the result is the right operand: 3 / 6 = 0.5. Copying the left side into the result
    // first and dividing afterwards would give 3 / 3 = 1.
    Value_Divide(n, s.Real(3), n);
    EXPECT_EQ(n->real, 0.5);
}

TEST(ValueOperators, DataStructureMarksStayAndDoNotChangeTheKind)
{
    ValueScope s;
    ScriptValue* marked = s.Real(4);
    // The mark shares the kind word with the kind itself. Code that compares kind directly would
    // no longer see a real here, so the operators must choose by the masked kind.
    marked->kind |= KIND_MARK_DSLIST;
    ScriptValue* result = s.Undefined();
    EXPECT_EQ(ErrorOf([&] { Value_ValueTimesInt(result, marked, 2); }), "");
    EXPECT_EQ(result->real, 8);
    // The mark travels from the left operand to the result together with the kind, so the raw word
    // holds both.
    EXPECT_EQ(result->kind, VALUE_REAL | KIND_MARK_DSLIST);
}

TEST(ValueOperators, PostfixStepsGiveTheOldValue)
{
    ValueScope s;
    ScriptValue* v = s.Int32(INT32_MAX);
    ScriptValue* old = s.Undefined();
    // The old value is stored before the step, so old keeps INT32_MAX while v wraps round to
    // INT32_MIN.
    Value_PostIncrement(v, old);
    EXPECT_EQ(old->i32, INT32_MAX);
    EXPECT_EQ(v->i32, INT32_MIN);

    ScriptValue* b = s.Bool(0);
    // The holder of the earlier old value is reused, so its int32 kind has to be replaced by bool.
    // The step itself takes 0 to -1 without leaving the bool kind.
    Value_PostDecrement(b, old);
    EXPECT_EQ(old->Kind(), VALUE_BOOL);
    EXPECT_EQ(b->Kind(), VALUE_BOOL);
    EXPECT_EQ(b->real, -1);

    ScriptValue* u = s.Undefined();
    // A step has no right operand, so the message shows the same value on both sides.
    EXPECT_EQ(ErrorOf([&] { Value_PostIncrement(u, old); }),
              "invalid type for ++ lhs=undefined (type=5), rhs=undefined (type=5)");
    EXPECT_EQ(u->Kind(), VALUE_UNDEFINED);
    ScriptValue* str = s.String("q");
    EXPECT_EQ(ErrorOf([&] { Value_PostDecrement(str, old); }), "invalid type for -- lhs=q (type=1), rhs=q (type=1)");
    // The old value is delivered even when the step is refused: old receives "q" although the
    // decrement raised an error.
    EXPECT_STREQ(Value_GetStringText(old), "q");
}

} // namespace
