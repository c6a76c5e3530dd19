// Conversion, comparison and the unary operators on typed stack items, and the fast local store.
#include "tests/vm/OperatorTestSupport.h"

#include "runner/builtins/BuiltinsState.h"
#include "runner/vm/VMHandlers.h"
#include "runner/instance/ObjectBase.h"

#include <cmath>

namespace {

using namespace optest;

// Here left is always the full Peek text, kind and content together, so a conversion that gives
// the right number in the wrong type fails.
struct ConversionCase {
    const char* name;
    Assembler code;
    const char* left;
};

class ConversionCompareTest : public OperatorTest {
protected:
    // The epsilon is a global that one of the tests lowers, and it would otherwise carry over into
    // later tests. GoogleTest calls this even after a fatal failure in the test body, so the
    // default comes back on that path too.
    void TearDown() override
    {
        g_Builtins.mathEpsilon = MATH_EPSILON_DEFAULT;
        OperatorTest::TearDown();
    }
    // A conversion that replaces a string by a number must also release that string, which the
    // live count checks after each row.
    void Expect(const std::vector<ConversionCase>& cases)
    {
        for (const ConversionCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Peek(c.code), c.left);
            EXPECT_EQ(error_, "");
            EXPECT_EQ(VMStrings_LiveCount(), 0u);
        }
    }
};

// Passing code as the last argument puts that code underneath, so nesting two calls builds a pair:
// the inner value is the left operand and the outer one the right.
Assembler MadeValue(uint32_t kind, double payload = 0, Assembler a = {})
{
    PushMade(a, kind, payload);
    return a;
}

// Two asymmetries are easy to break here: an int32 turned into a value becomes a real while an
// int64 stays an int64, and a string read as int64 is still limited to the int32 range.
TEST_F(ConversionCompareTest, ConversionsFollowTheTable)
{
    // Numbers go to integers by dropping the fraction, so -2.7 becomes -2. A real is true only
    // above 0.5, so 0.5 itself gives 0. From int64 to int32 the high bits are dropped, and 2^32 +
    // 7 leaves 7, but the text "99999999999" stops at 2147483647 instead of wrapping. Text is read
    // as far as it is a number, which makes "12abc" 12, and "true" must match in case.
    Expect({
        {"real to int32 truncates", Assembler().pushD(-2.7).conv(D, I), "4 int32 -2"},
        {"real to bool above a half", Assembler().pushD(2.7).conv(D, B), "4 bool 1"},
        {"real to bool at a half", Assembler().pushD(0.5).conv(D, B), "4 bool 0"},
        {"real to int64", Assembler().pushD(-1e12).conv(D, L), "8 int64 -1000000000000"},
        {"float to real", Assembler().pushF(1.75f).conv(F, D), "8 real 1.75"},
        {"real to float", Assembler().pushD(0.1).conv(D, F), "4 float 0.100000001490116"},
        {"int32 to value is a real", Assembler().pushInt(5).conv(I, V), "16 value real 5"},
        {"int64 to value keeps int64", Assembler().pushLong(5).conv(L, V), "16 value int64 5"},
        {"int64 to int32 keeps the low bits", Assembler().pushLong((int64_t(1) << 32) + 7).conv(L, I), "4 int32 7"},
        {"bool to value", Assembler().pushBool(true).conv(B, V), "16 value bool 1"},
        {"string to int32", Assembler().pushS("12abc").conv(S, I), "4 int32 12"},
        {"string to int64 holds 32 bits", Assembler().pushS("99999999999").conv(S, L), "8 int64 2147483647"},
        {"string to real", Assembler().pushS("2.5e1").conv(S, D), "8 real 25"},
        {"\"true\" to bool", Assembler().pushS("true").conv(S, B), "4 bool 1"},
        {"\"True\" to bool", Assembler().pushS("True").conv(S, B), "4 bool 0"},
        {"string to value moves the holder", Assembler().pushS("ab").conv(S, V), "16 value string \"ab\" 2"},
        {"bool to string", Assembler().pushBool(true).conv(B, S), "4 string \"true\" 4"},
        {"real to string", Assembler().pushD(0.1).conv(D, S), "4 string \"0.1\" 3"},
        {"int64 to string", Assembler().pushLong(-1).conv(L, S), "4 string \"-1\" 2"},
        {"int32 to string", Assembler().pushInt(-42).conv(I, S), "4 string \"-42\" 3"},
        {"undefined to real", MadeValue(VALUE_UNDEFINED).conv(V, D), "8 real 0"},
        {"value int32 to int64", MadeValue(VALUE_INT32, -3).conv(V, L), "8 int64 -3"},
        {"value bool reads as real", MadeValue(VALUE_BOOL, 1).conv(V, I), "4 int32 1"},
        {"value string to string", Assembler().pushS("x").conv(S, V).conv(V, S), "4 string \"x\" 1"},
    });
}

// Each case runs twice on the same code, first with errors reported to check the message, then
// with errors suppressed to check what is left on the stack.
TEST_F(ConversionCompareTest, ConversionErrorsLeaveAValidItem)
{
    // An unset source is refused where it lies: the stack is as it was.
    {
        Assembler a;
        PushMade(a, VALUE_UNSET).conv(V, D);
        TestCode code(a);
        Run(code);
        EXPECT_NE(error_.find("DoConv :1: Could not find variable"), std::string::npos) << error_;
    }
    struct Error {
        const char* name;
        Assembler code;
        const char* text;
        const char* result; // under suppression
    };
    // The numeric targets fall back to 0, but not every failed conversion gives an empty result:
    // array to string raises its error and still delivers the array's text. The script-object form
    // leaves its source alone, so the 1 comes back.
    const Error cases[] = {
        {"unset source", MadeValue(VALUE_UNSET).conv(V, D), "DoConv :1: Could not find variable", "<none>"}, // the unset value stays on top
        {"array to real", MadeValue(VALUE_ARRAY, 4).conv(V, D), "DoConv :1: illegal array use", "0"},
        {"array to string", MadeValue(VALUE_ARRAY, 4).conv(V, S), "DoConv :1: illegal array use", "{ { 4 },  }"},
        {"pointer to value", MadeValue(VALUE_PTR).conv(V, V), "DoConv :1: illegal pointer use", "kind 5"},
        {"vec3 to int32", MadeValue(VALUE_VEC3).conv(V, I), "DoConv :1: Malformed variable", "0"},
        {"to a type without an item", Assembler().pushD(1).conv(D, E), "DoConv :: Execution Error", "<none>"},
        {"script-object form", Assembler().pushD(1).conv(D, V).raw(0x07550100u), "DoConv :: Execution Error - the script-object", "1"},
    };
    for (const Error& c : cases) {
        SCOPED_TRACE(c.name);
        TestCode code(c.code);
        Run(code);
        EXPECT_NE(error_.find(c.text), std::string::npos) << error_;
        // Put back between the two runs, so that nothing the reported error left here can
        // influence the suppressed one.
        g_Core.pendingRoom = ROOM_NONE;
        g_Core.runtimeErrors.suppressed = true;
        EXPECT_EQ(Run(code), c.result);
        // Clears suppressed as well as occurred. Without it the first run of the next row would be
        // silent and its message check would fail.
        g_Core.runtimeErrors = {};
        EXPECT_EQ(VMStrings_LiveCount(), 0u);
    }
}

// Reals are compared by their difference against the epsilon, so values that lie close together
// are equal for all six comparisons at once.
TEST_F(ConversionCompareTest, TypedComparisonsUseTheEpsilon)
{
    // The kind numbers follow the row names: 1 less, 2 less or equal, 3 equal, 4 not equal, 5
    // greater or equal, 6 greater.
    auto reals = [](uint32_t kind, double a, double b) { return Assembler().pushD(a).pushD(b).set(kind, D, D); };
    double nan = std::nan("");
    // A gap of 1e-11 is inside the default epsilon, so 1 is not less than 1 + 1e-11 but equal to
    // it. NaN fails each comparison tried, even not-equal, which plain C++ would make true. Other
    // pairs also go by the difference: 1.7 - 1 truncates to 0 and counts as equal, and INT32_MIN -
    // 1 wraps to 2147483647, so INT32_MIN comes out greater than 1. Text compares by unsigned
    // bytes, where 0xC3 is 195 and lies above "a", which is 97.
    Expect({
        {"less within epsilon", reals(1, 1, 1 + 1e-11), "4 bool 0"},
        {"less-equal within epsilon", reals(2, 1, 1 + 1e-11), "4 bool 1"},
        {"equal within epsilon", reals(3, 1, 1 + 1e-11), "4 bool 1"},
        {"greater", reals(6, 2, 1), "4 bool 1"},
        {"greater-equal within epsilon", reals(5, 1 - 1e-11, 1), "4 bool 1"},
        {"NaN less", reals(1, nan, 1), "4 bool 0"},
        {"NaN equal", reals(3, nan, nan), "4 bool 0"},
        {"NaN not equal", reals(4, nan, 1), "4 bool 0"},
        {"NaN greater-equal", reals(5, 1, nan), "4 bool 0"},
        {"strings below", Assembler().pushS("abc").pushS("abd").set(1, S, S), "4 bool 1"},
        {"strings equal", Assembler().pushS("abc").pushS("abc").set(3, S, S), "4 bool 1"},
        {"bytes compare unsigned", Assembler().pushS("\xC3").pushS("a").set(6, S, S), "4 bool 1"},
        {"string and real unequal", Assembler().pushS("1").pushD(1).set(3, S, D), "4 bool 0"},
        {"string and real not-equal", Assembler().pushS("1").pushD(1).set(4, S, D), "4 bool 1"},
        {"undefined pair equal", MadeValue(VALUE_UNDEFINED, 0, MadeValue(VALUE_UNDEFINED)).set(3, V, V), "4 bool 1"},
        {"undefined and 0", MadeValue(VALUE_UNDEFINED).pushD(0).set(3, V, D), "4 bool 0"},
        {"real and bool truncate the difference", Assembler().pushD(1.7).pushBool(true).set(3, D, B), "4 bool 1"},
        {"int32 wraps", Assembler().pushInt(INT32_MIN).pushInt(1).set(6, I, I), "4 bool 1"},
        {"int64 against real", Assembler().pushLong(int64_t(1) << 53).pushD(9007199254740992.0).set(3, L, D), "4 bool 1"},
        {"int32 value and int64", MadeValue(VALUE_INT32, 3).pushLong(3).set(3, V, L), "4 bool 1"},
        {"a float is never equal", Assembler().pushF(1).pushF(1).set(3, F, F), "4 bool 0"},
        {"bool and int64 unequal", Assembler().pushBool(true).pushLong(1).set(4, B, L), "4 bool 1"},
        {"bool and a string", Assembler().pushBool(true).pushS("").set(3, B, S), "4 bool 1"},
    });
    // The same pair that was equal above now differs, since 1e-11 exceeds 1e-12. This shows that
    // the comparison reads the setting at run time and has no constant built in.
    g_Builtins.mathEpsilon = 1e-12;
    EXPECT_EQ(Peek(reals(3, 1, 1 + 1e-11)), "4 bool 0");
}

// A comparison that fails still has to push its bool, because the code after it, typically a
// branch, takes one from the stack.
TEST_F(ConversionCompareTest, ComparisonErrorsPushFalse)
{
    g_Core.runtimeErrors.suppressed = true;
    TestCode malformed(MadeValue(VALUE_VEC3).pushD(1).set(3, V, D));
    EXPECT_EQ(Run(malformed), "0"); // the bool item false, given back as a number
    EXPECT_TRUE(g_Core.runtimeErrors.occurred);
    // Suppression has to end here, as the next two checks look for message texts that a suppressed
    // error does not produce.
    g_Core.runtimeErrors = {};
    EXPECT_NE(ErrorOf(MadeValue(VALUE_VEC3).pushD(1).set(3, V, D)).find("DoSet :2: Malformed variable"), std::string::npos);
    // The ordinary comparison in front succeeds and leaves a bool, so the error found must come
    // from the second, script-object one.
    EXPECT_NE(ErrorOf(Assembler().pushD(1).pushD(1).set(3, D, D).pushD(1).conv(D, V).pushD(1).conv(D, V).set(12, V, V))
                  .find("DoSet :: Execution Error - the script-object"),
              std::string::npos);
}

// The operand's type is also the type of the result, even where the operation works on integers
// inside.
TEST_F(ConversionCompareTest, UnaryOperatorsWorkInPlace)
{
    // Not on numbers is bitwise after truncation: 5.9 becomes 5 and ~5 is -6, while a bool is
    // flipped logically, so 0 gives 1 there but -1 for an int32. Negating the smallest integer
    // wraps back to itself, and real 0 becomes -0, so negation is more than a subtraction from 0,
    // which would give +0. Not with a type that has no item changes nothing and raises no error.
    Expect({
        {"neg smallest int32", Assembler().pushInt(INT32_MIN).unary(OpNeg, I), "4 int32 -2147483648"},
        {"neg real 0 is -0", Assembler().pushD(0).unary(OpNeg, D), "8 real -0"},
        {"neg float", Assembler().pushF(1.5f).unary(OpNeg, F), "4 float -1.5"},
        {"neg int64", Assembler().pushLong(INT64_MIN).unary(OpNeg, L), "8 int64 -9223372036854775808"},
        {"neg value int32", MadeValue(VALUE_INT32, 4).unary(OpNeg, V), "16 value int32 -4"},
        {"neg value bool keeps its kind", MadeValue(VALUE_BOOL, 1).unary(OpNeg, V), "16 value bool -1"},
        {"neg mode 3 is typed", Assembler().pushD(2).unary(OpNeg, D, 3), "8 real -2"},
        {"not bool 0", Assembler().pushBool(false).unary(OpNot, B), "4 bool 1"},
        {"not int32 0", Assembler().pushInt(0).unary(OpNot, I), "4 int32 -1"},
        {"not real 5.9", Assembler().pushD(5.9).unary(OpNot, D), "8 real -6"},
        {"not float", Assembler().pushF(2.5f).unary(OpNot, F), "4 float -3"},
        {"not int64", Assembler().pushLong(0).unary(OpNot, L), "8 int64 -1"},
        {"not value int64", MadeValue(VALUE_INT64, 1).unary(OpNot, V), "16 value int64 -2"},
        {"not of a type without an item", Assembler().pushD(1).unary(OpNot, E), "8 real 1"},
    });
    struct Error {
        Assembler code;
        const char* text;
    };
    const Error errors[] = {
        {Assembler().pushS("a").unary(OpNeg, S), "DoNeg :: Execution Engine - Cannot operate on string type"},
        {Assembler().pushS("a").conv(S, V).unary(OpNeg, V), "DoNeg :1: Execution Engine - Cannot operate on string type"},
        {MadeValue(VALUE_ARRAY, 1).unary(OpNeg, V), "DoNeg :1: illegal array use"},
        {MadeValue(VALUE_UNDEFINED).unary(OpNeg, V), "DoNeg :1: undefined value"},
        {MadeValue(VALUE_NULL).unary(OpNeg, V), "DoNeg :1: Malformed variable"},
        {MadeValue(VALUE_ARRAY, 1).unary(OpNot, V), "DoNot :: illegal array use"},
        {MadeValue(VALUE_PTR).unary(OpNot, V), "DoNot :: Malformed variable"},
        {Assembler().pushD(1).conv(D, V).unary(OpNot, V, 1), "DoNot :: Execution Error - the script-object"},
    };
    // The wanted text and the message actually raised are both printed, since these rows have no
    // names to identify them.
    for (const Error& e : errors) EXPECT_NE(ErrorOf(e.code).find(e.text), std::string::npos) << e.text << ": " << error_;
    EXPECT_EQ(VMStrings_LiveCount(), 0u);
}

// The first part runs whole code against a locals object owned by the test; the rest dispatches
// single instructions on bare frames, to reach states that assembled code would not normally
// produce.
TEST_F(ConversionCompareTest, FastLocalStoreWritesTheSlotWithAnIndex)
{
    // Slots start as unset, so a value read back later can only come from one of the stores below.
    QZObjectBase* locals = QZObjectBase_Alloc(8, VALUE_UNSET, true);
    Assembler a;
    // The whole value into slot 1, then the element [0, 2] of slot 2, the index on top of the value.
    a.pushD(4).conv(D, V).pop(-7, V, "x", -7, 1);
    // Slot 2 holds no array beforehand, so the store has to create one, and the element can then
    // be read at index 2.
    a.pushD(9).conv(D, V).pushI(2).pop(-7, V, "arr", -7, 2, kVarImmediateInstance);
    // An instance code under the value is dropped, not used: the store still goes to the local.
    a.pushD(6).conv(D, V).pushI(-1).pop(-7, V, "y", -7, 3, kVarNoIndex);
    TestCode code(a);
    ScriptValue result = Value_MakeUndefined();
    ASSERT_TRUE(VM_ExecCode(code.code.get(), nullptr, nullptr, &result, locals));
    EXPECT_EQ(Describe(*locals->GetVariableSlot(1)), "real 4");
    ScriptValue* arr = locals->GetVariableSlot(2);
    // Fatal on purpose: the element lookup below needs an array in the slot.
    ASSERT_EQ(arr->Kind(), VALUE_ARRAY);
    EXPECT_EQ(Describe(*Value_ArrayElement(arr, 2)), "real 9");
    EXPECT_EQ(Describe(*locals->GetVariableSlot(3)), "real 6");
    QZObjectBase_Free(locals);

    // Without a locals object nothing is stored, and the popped value is released.
    VMFrame f;
    RefString* text = RefString_Create("kept");
    // One reference stays with the test and the other goes to the stack through the value, which
    // is filled in by hand and takes no count of its own. If the store released nothing, the count
    // would end at 2 instead of 1.
    ++text->refCount;
    ScriptValue v{};
    v.str = text;
    v.kind = VALUE_STRING;
    f.stack.PushValue(v);
    uint32_t operand = 0xA0000000u | 100001u;
    VM_Dispatch(f, 0x4555FFF9u, &operand);
    // A missing locals object is not an error: the frame goes on, unlike the slot past the end
    // further down, which ends its frame.
    EXPECT_FALSE(f.ended);
    EXPECT_EQ(f.stack.Top(), 0u);
    EXPECT_EQ(text->refCount, 1);
    RefString_Release(text);

    // A slot past the locals is refused.
    VMFrame g;
    g.locals = QZObjectBase_Alloc(2, VALUE_UNSET, true);
    g.stack.PushValue(Value_MakeReal(1));
    operand = 0xA0000000u | 100005u;
    VM_Dispatch(g, 0x4555FFF9u, &operand);
    EXPECT_TRUE(g.ended);
    // The test allocated these locals itself and has to free them, also after the frame was ended
    // by the refusal.
    QZObjectBase_Free(g.locals);
}

} // namespace
