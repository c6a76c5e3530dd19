// The two-operand operators on typed stack items: a table per operator of the pair rules, their error
// texts, string ownership, and the inputs that must not trap or overrun.
#include "tests/vm/OperatorTestSupport.h"

#include <climits>
#include <tuple>

namespace {

using namespace optest;

// One row of a table. In the success tables left is the full text that Peek gives back, while in
// the error tables it is a fragment of the expected message.
struct Case {
    const char* name;
    Assembler code;
    // The leading number goes with the kind of item: 4 for int32, bool and string, 8 for real and
    // int64, 16 for a value. "16 value real 5.5" is thus a real held in a value, and a string ends
    // with its length, as in "abcd" 4.
    const char* left; // the top item the operator left
};

// Both runners look for strings left alive after each row, so an operator has to balance its
// references whether it succeeds or fails.
class ArithmeticTest : public OperatorTest {
protected:
    // The comparison is exact, so a row fixes the kind of the result as well as its number. The
    // error text must be empty too, or an operator that raised an error and still left the right
    // item would pass.
    void Expect(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Peek(c.code), c.left);
            EXPECT_EQ(error_, "");
            EXPECT_EQ(VMStrings_LiveCount(), 0u);
        }
    }
    // The search lets a message carry more text around the expected fragment, and the whole
    // message is printed when the fragment is absent.
    void ExpectErrors(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::string error = ErrorOf(c.code);
            EXPECT_NE(error.find(c.left), std::string::npos) << error;
            EXPECT_EQ(VMStrings_LiveCount(), 0u);
        }
    }
};

// The code so far, then a value of the kind word.
Assembler Made(uint32_t kind, double payload = 0, Assembler a = {})
{
    // The assembler came in by value, so appending here leaves the caller's code alone. What it
    // already holds lies lower on the stack: Made(VALUE_PTR, 0, Assembler().pushD(1)) pushes 1
    // first, and the pointer on top becomes the right operand.
    PushMade(a, kind, payload);
    return a;
}

// A bool item holding any 32-bit word.
Assembler& PushBoolWord(Assembler& a, uint32_t word) { return a.rawOperand(0xC0040000u, word); }

// Goes into the last argument of binary and turns OpShr into a shift that fills with zeros: -8 by
// 1 gives 2147483644 instead of -4. The script-object rows pass their 0x100 and 0x300 in the same
// argument.
constexpr uint16_t kUnsigned = 0x8000;

// The pair of operand types decides the result type: int32 with int64 gives int64, a real with an
// integer gives a real, and a value on either side gives a value. Inside a value, int32 plus int32
// stays int32, but a bool or an int64 there is added as a real.
TEST_F(ArithmeticTest, AddSubAndMulFollowThePairRules)
{
    Expect({
        {"add real/int32", Assembler().pushD(1.5).pushInt(2).binary(OpAdd, D, I), "8 real 3.5"},
        {"add int32/int32 wraps", Assembler().pushInt(INT32_MAX).pushInt(1).binary(OpAdd, I, I), "4 int32 -2147483648"},
        {"add int32/int64 widens", Assembler().pushInt(-1).pushLong(int64_t(1) << 40).binary(OpAdd, I, L), "8 int64 1099511627775"},
        {"add int64/int64 wraps", Assembler().pushLong(INT64_MAX).pushLong(1).binary(OpAdd, L, L), "8 int64 -9223372036854775808"},
        {"add value int32/real", Made(VALUE_INT32, 5).pushD(0.5).binary(OpAdd, V, D), "16 value real 5.5"},
        {"add value int32/int32 stays int32", Made(VALUE_INT32, 5).pushInt(2).binary(OpAdd, V, I), "16 value int32 7"},
        {"add value bool reads as real", Made(VALUE_BOOL, 1).pushInt(2).binary(OpAdd, V, I), "16 value real 3"},
        {"add value int64/value int32", Made(VALUE_INT64, 5).pushD(3).conv(D, V).binary(OpAdd, V, V), "16 value real 8"},
        {"add real values", Assembler().pushD(1.25).conv(D, V).pushD(2).conv(D, V).binary(OpAdd, V, V), "16 value real 3.25"},
        {"mul real values", Assembler().pushD(1.5).conv(D, V).pushD(-2).conv(D, V).binary(OpMul, V, V), "16 value real -3"},
        {"sub int32 under a bool", Assembler().pushBool(true).pushInt(3).binary(OpSub, I, I), "4 int32 -2"},
        {"add string/string", Assembler().pushS("ab").pushS("cd").binary(OpAdd, S, S), "4 string \"abcd\" 4"},
        {"add string values", Assembler().pushS("ab").conv(S, V).pushS("").binary(OpAdd, V, S), "16 value string \"ab\" 2"},
        {"sub real/int64", Assembler().pushD(1).pushLong(3).binary(OpSub, D, L), "8 real -2"},
        {"sub int32/int32 wraps", Assembler().pushInt(INT32_MIN).pushInt(1).binary(OpSub, I, I), "4 int32 2147483647"},
        {"mul int32/int32 wraps", Assembler().pushInt(65536).pushInt(65536).binary(OpMul, I, I), "4 int32 0"},
        {"mul int64/int32", Assembler().pushLong(3).pushInt(-4).binary(OpMul, L, I), "8 int64 -12"},
        {"mul repeats a text", Assembler().pushD(2.9).pushS("ab").binary(OpMul, D, S), "4 string \"abab\" 4"},
        {"mul int32 count", Assembler().pushInt(3).pushS("x").binary(OpMul, I, S), "4 string \"xxx\" 3"},
        {"mul negative count", Assembler().pushInt(-1).pushS("ab").binary(OpMul, I, S), "4 string \"\" 0"},
        {"mul count into a value", Assembler().pushD(2).conv(D, V).pushS("ab").binary(OpMul, V, S), "16 value string \"abab\" 4"},
    });
}

// OpRem yields a whole quotient and OpMod the remainder, so the two must not be swapped when a row
// is added.
TEST_F(ArithmeticTest, DivRemAndModFollowThePairRules)
{
    // For OpRem the operands are truncated before the division, not the quotient after it: 9 by
    // 2.5 becomes 9 / 2 = 4, where 9 / 2.5 = 3.6 would have given 3. Integer quotients round
    // toward zero (7 / -2 is -3), and a remainder keeps the sign of the left operand (-7 mod 3 is
    // -1). Dividing a real by a real zero gives inf and raises no error.
    Expect({
        {"div int32 truncates", Assembler().pushInt(7).pushInt(-2).binary(OpDiv, I, I), "4 int32 -3"},
        {"div real by zero", Assembler().pushD(1).pushD(0).binary(OpDiv, D, D), "8 real inf"},
        {"div int32/real", Assembler().pushInt(1).pushD(4).binary(OpDiv, I, D), "8 real 0.25"},
        {"rem is the quotient", Assembler().pushD(7.9).pushD(2.1).binary(OpRem, D, D), "8 real 3"},
        {"rem int32/int32", Assembler().pushInt(-7).pushInt(2).binary(OpRem, I, I), "4 int32 -3"},
        {"rem int32/real in 32 bits", Assembler().pushInt(9).pushD(2.5).binary(OpRem, I, D), "8 real 4"},
        {"mod real", Assembler().pushD(7.5).pushD(2).binary(OpMod, D, D), "8 real 1.5"},
        {"mod takes the left sign", Assembler().pushD(-7.5).pushD(2).binary(OpMod, D, D), "8 real -1.5"},
        {"mod int32", Assembler().pushInt(-7).pushInt(3).binary(OpMod, I, I), "4 int32 -1"},
        {"mod int64/int32", Assembler().pushLong(10).pushInt(4).binary(OpMod, L, I), "8 int64 2"},
    });
}

// Reals take part as truncated integers and the result goes back to a real. Two bools follow a
// rule of their own: for and and or, a word counts as true only when it is exactly 1.
TEST_F(ArithmeticTest, BitwiseOperatorsFollowThePairRules)
{
    // 6.9 and 3.2 become 6 & 3 = 2. The shift count is masked for int32, where 33 & 31 = 1 turns 1
    // into 2, but not for int64, where a shift by 64 empties the number instead of leaving it at
    // 1. In the unsigned int32/real row the left side is still cut to 32 bits before it is
    // shifted, so -8 by 1 gives 2147483644 as a real.
    Expect({
        {"and reals truncate", Assembler().pushD(6.9).pushD(3.2).binary(OpAnd, D, D), "8 real 2"},
        {"and int32", Assembler().pushInt(12).pushInt(10).binary(OpAnd, I, I), "4 int32 8"},
        {"or int64/int32 sign-extends", Assembler().pushLong(int64_t(1) << 40).pushInt(-1).binary(OpOr, L, I), "8 int64 -1"},
        {"or bool/bool", Assembler().pushBool(true).pushBool(false).binary(OpOr, B, B), "4 bool 1"},
        {"and bool/bool needs exact ones", PushBoolWord(Assembler().pushBool(true), 2).binary(OpAnd, B, B), "4 bool 0"},
        {"or bool/bool needs an exact one", PushBoolWord(Assembler().pushBool(false), 2).binary(OpOr, B, B), "4 bool 0"},
        {"and real/bool", Assembler().pushD(7.5).pushBool(true).binary(OpAnd, D, B), "8 real 1"},
        {"or bool/real", Assembler().pushBool(true).pushD(6).binary(OpOr, B, D), "8 real 7"},
        {"xor real/int32", Assembler().pushD(5).pushInt(1).binary(OpXor, D, I), "8 real 4"},
        {"shl int32 by the low 5 bits", Assembler().pushInt(1).pushInt(33).binary(OpShl, I, I), "4 int32 2"},
        {"shl int64 by 64", Assembler().pushLong(1).pushLong(64).binary(OpShl, L, L), "8 int64 0"},
        {"shr int64 past 63 fills the sign", Assembler().pushLong(-8).pushInt(70).binary(OpShr, L, I), "8 int64 -1"},
        {"shr real arithmetic", Assembler().pushD(-8).pushD(1).binary(OpShr, D, D), "8 real -4"},
        {"shr int32 unsigned by 1", Assembler().pushInt(-8).pushInt(1).binary(OpShr, I, I, kUnsigned), "4 int32 2147483644"},
        {"shr int32 unsigned by 2", Assembler().pushInt(-8).pushInt(2).binary(OpShr, I, I, kUnsigned), "4 int32 1073741822"},
        {"shr int32/real unsigned", Assembler().pushInt(-8).pushD(1).binary(OpShr, I, D, kUnsigned), "8 real 2147483644"},
        {"shr int64 unsigned", Assembler().pushLong(-1).pushInt(60).binary(OpShr, L, I, kUnsigned), "8 int64 15"},
        {"shl value int32", Made(VALUE_INT32, 3).pushInt(2).binary(OpShl, V, I), "16 value int32 12"},
    });
}

// Xor reads bool words differently from and and or: here any non-zero word is true. A bitwise xor
// of 2 and 1 would be 3, but both count as true, so the result is 0.
TEST_F(ArithmeticTest, XorOfBoolsIsOneWhenExactlyOneIsNonZero)
{
    for (auto [a, b, want] : {std::tuple{2u, 0u, "4 bool 1"}, std::tuple{2u, 1u, "4 bool 0"}, std::tuple{0u, 0u, "4 bool 0"}}) {
        Assembler code;
        // The inner call runs first, so a is the left operand and b the right. Both append to the
        // same code through the reference that PushBoolWord takes and returns.
        PushBoolWord(PushBoolWord(code, a), b).binary(OpXor, B, B);
        EXPECT_EQ(Peek(code), want) << a << " xor " << b;
    }
}

// Where a message carries a number, :1: refers to the right operand and :2: to the left, which is
// why the array rows for OpSub come in both orders.
TEST_F(ArithmeticTest, OperatorErrorsNameTheOperandAndTheOperator)
{
    // A divisor can count as zero without being zero: 0.5 truncates to 0 for OpRem, and 1e-11 is
    // close enough to zero for OpMod. Support for a pair also differs by operator, as bool with
    // real works for or but has no entry for xor.
    ExpectErrors({
        {"add real/string has no entry", Assembler().pushD(1).pushS("a").binary(OpAdd, D, S), "DoAdd :: Execution Error"},
        {"add of a float has no entry", Assembler().pushF(1).pushD(1).binary(OpAdd, F, D), "DoAdd :: Execution Error"},
        {"sub array on the right", Made(VALUE_ARRAY, 3, Assembler().pushD(1).conv(D, V)).binary(OpSub, V, V),
         "DoSub :1: illegal array use"},
        {"sub array on the left", Made(VALUE_ARRAY, 3).pushD(1).binary(OpSub, V, D), "DoSub :2: illegal array use"},
        {"sub declared string", Assembler().pushD(1).pushS("a").binary(OpSub, D, S), "DoSub :: Execution Engine - Cannot operate on string type"},
        {"mul array on the left", Made(VALUE_ARRAY, 3).pushD(1).binary(OpMul, V, D), "Variable is malformed"},
        {"mul pointer on the right", Made(VALUE_PTR, 0, Assembler().pushD(1)).binary(OpMul, D, V),
         "illegal pointer use"},
        {"div string value on the right", Assembler().pushD(1).pushS("a").conv(S, V).binary(OpDiv, D, V),
         "DoDiv :1: Execution Engine - Cannot operate on string type"},
        {"div int64 by zero", Assembler().pushLong(5).pushInt(0).binary(OpDiv, L, I), "DoDiv :: Divide by zero"},
        {"rem by a half", Assembler().pushD(1).pushD(0.5).binary(OpRem, D, D), "DoRem :: Divide by zero"},
        {"mod by 1e-11", Assembler().pushD(1).pushD(1e-11).binary(OpMod, D, D), "DoMod :: Divide by zero"},
        {"mod int32 by zero", Assembler().pushInt(7).pushInt(0).binary(OpMod, I, I), "DoMod :: Divide by zero"},
        {"and of an unknown kind on the left", Made(0x1234).pushD(1).binary(OpAnd, V, D), "DoAnd :2: Malformed variable"},
        {"or string value on the left", Assembler().pushS("a").conv(S, V).pushD(1).binary(OpOr, V, D),
         "DoOr :2: Execution Engine - Cannot operate on string type"},
        {"shl undefined on the right", Made(VALUE_UNDEFINED, 0, Assembler().pushD(1)).binary(OpShl, D, V),
         "DoShl :: undefined value"},
        {"xor bool/real has no entry", Assembler().pushBool(true).pushD(1).binary(OpXor, B, D), "DoXor :: Execution Error"},
        {"script-object add", Assembler().pushD(1).conv(D, V).pushD(1).conv(D, V).binary(OpAdd, V, V, 0x100),
         "DoAdd :: Execution Error - the script-object form"},
        {"script-object shr", Assembler().pushD(1).conv(D, V).pushD(1).conv(D, V).binary(OpShr, V, V, 0x300),
         "DoShr :: Execution Error - the script-object form"},
    });
}

// The operands come from locals, so their texts are shared between a local and the stack while the
// sum is made. A missed release would show as a count above 2, one release too many as a count
// below it.
TEST_F(ArithmeticTest, ConcatenationReleasesBothOperands)
{
    Assembler a;
    a.pushS("ab").pop(-7, S, "a", -7, 0).pushS("cd").pop(-7, S, "b", -7, 1);
    // The locals are loaded as values and turned into strings for the typed sum, and the sum is
    // turned back into a value before it is stored in slot 2.
    a.pushL("a", 0).conv(V, S).pushL("b", 1).conv(V, S).binary(OpAdd, S, S).conv(S, V).pop(-7, V, "c", -7, 2);
    // The copies are taken before the final push, so the programs share the whole sum and differ
    // only in the variable left on top for Peek to look at.
    Assembler first = a, second = a;
    first.pushL("a", 0);
    second.pushL("b", 1);
    for (Assembler* code : {&first, &second}) {
        Peek(*code);
        EXPECT_EQ(g_peekedRefs, 2); // the local and the pushed copy: the sum let go of its own
    }
    a.pushL("c", 2);
    EXPECT_EQ(Peek(a), "16 value string \"abcd\" 4");
    // The sum has the same two holders, local c and the pushed copy, so the temporary string item
    // kept no reference when it became a value.
    EXPECT_EQ(g_peekedRefs, 2);
    EXPECT_EQ(VMStrings_LiveCount(), 0u);
}

// The true quotient is one more than the type can hold, and in C++ that division is undefined and
// stops the process on common processors. The operators have to catch a divisor of -1 beforehand
// and wrap instead.
TEST_F(ArithmeticTest, SmallestIntegerByMinusOneDoesNotTrap)
{
    // Negating -2147483648 in 32 bits gives the same number back, and the remainder is 0. The
    // int32/real row shows that its division is done in 32 bits too, since 64 bits would give
    // +2147483648. In the last row 1e300 is held at the largest int64, and a third of that is
    // about 3.07e18.
    Expect({
        {"div int32", Assembler().pushInt(INT32_MIN).pushInt(-1).binary(OpDiv, I, I), "4 int32 -2147483648"},
        {"rem int32", Assembler().pushInt(INT32_MIN).pushInt(-1).binary(OpRem, I, I), "4 int32 -2147483648"},
        {"mod int32", Assembler().pushInt(INT32_MIN).pushInt(-1).binary(OpMod, I, I), "4 int32 0"},
        {"div int64", Assembler().pushLong(INT64_MIN).pushLong(-1).binary(OpDiv, L, L), "8 int64 -9223372036854775808"},
        {"rem int64", Assembler().pushLong(INT64_MIN).pushInt(-1).binary(OpRem, L, I), "8 int64 -9223372036854775808"},
        {"mod int64", Assembler().pushLong(INT64_MIN).pushLong(-1).binary(OpMod, L, L), "8 int64 0"},
        {"rem int64/real", Assembler().pushLong(INT64_MIN).pushD(-1).binary(OpRem, L, D), "8 real -9.22337203685478e+18"},
        {"rem int32/real", Assembler().pushInt(INT32_MIN).pushD(-1).binary(OpRem, I, D), "8 real -2147483648"},
        {"rem of a real past the 64-bit range saturates", Assembler().pushD(1e300).pushD(3).binary(OpRem, D, D), "8 real 3.07445734561826e+18"},
    });
}

TEST_F(ArithmeticTest, RepetitionPastTheCapIsAnErrorNotAnOverrun)
{
    // The first row asks for 3e9 bytes, more than a signed 32-bit length can express. In the
    // second the count itself does not fit an int64, and converting such a double directly is
    // undefined in C++, so the limit has to be applied to the count as well as to the product.
    ExpectErrors({
        {"a billion times three bytes", Assembler().pushD(1e9).pushS("abc").binary(OpMul, D, S),
         "DoMul :: Execution Error - a text longer than"},
        {"a count past the 64-bit range", Assembler().pushD(1e300).pushS("a").binary(OpMul, D, S),
         "DoMul :: Execution Error - a text longer than"},
    });
    // At the cap's edge an empty text repeats to nothing, however often.
    EXPECT_EQ(Peek(Assembler().pushD(1e300).pushS("").binary(OpMul, D, S)), "4 string \"\" 0");
}

// With errors suppressed the code after the failed operator goes on running, so the operator must
// still leave an item of the type that code expects: 0 for the numeric pairs, an empty text for
// two strings.
TEST_F(ArithmeticTest, ASuppressedErrorLeavesAValidResultItem)
{
    struct Result {
        const char* name;
        Assembler code;
        const char* result;
    };
    const Result cases[] = {
        {"value result", Made(VALUE_ARRAY, 1).pushD(1).binary(OpAdd, V, D), "kind 5"},
        {"real result", Assembler().pushD(1).pushD(1e-12).binary(OpMod, D, D), "0"},
        {"string pair", Assembler().pushS("a").pushS("b").binary(OpSub, S, S), ""},
        {"int32 result", Assembler().pushInt(1).pushInt(0).binary(OpDiv, I, I), "0"},
    };
    // Set once for all rows, whereas occurred is cleared before each run, because otherwise the
    // error of an earlier row would satisfy the check for a later one.
    g_Core.runtimeErrors.suppressed = true;
    for (const Result& c : cases) {
        SCOPED_TRACE(c.name);
        TestCode code(c.code);
        g_Core.runtimeErrors.occurred = false;
        EXPECT_EQ(Run(code), c.result);
        EXPECT_TRUE(g_Core.runtimeErrors.occurred);
        EXPECT_EQ(VMStrings_LiveCount(), 0u);
    }
    // Suppressed errors are recorded in the flag alone and must not reach the text shown to the
    // user.
    EXPECT_EQ(g_Core.errorDisplay.lastError, "");
}

TEST_F(ArithmeticTest, StaleAndWrongKindStringHandlesAreRefused)
{
    // The left item is an int32 although the instruction says string, so its word 5 must be
    // checked as a handle before it is used.
    EXPECT_NE(ErrorOf(Assembler().pushInt(5).pushS("a").binary(OpAdd, S, S)).find("no string item"), std::string::npos);
    // On a frame of its own: one string handle already taken back, one never given out.
    for (bool forged : {false, true}) {
        VMFrame f;
        RefString* kept = RefString_Create("kept");
        // The test keeps one reference and the stack owns the other, so the text can still be
        // inspected after the stack is emptied.
        ++kept->refCount;
        f.stack.PushString(kept);
        if (forged) {
            // A word with the string tag whose number was never handed out as a handle.
            f.stack.PushWord(VM_TAG_STRING, 12345);
        } else {
            f.stack.PushString(RefString_Create("gone"));
            // The string is taken out of the table by its handle and released, but the word stays
            // on the stack. That leaves a handle which was valid once and now refers to nothing.
            RefString_Release(VMStrings_Take(f.stack.WordAt(1)));
        }
        VM_Dispatch(f, 0x0C660000u, nullptr); // add string/string
        EXPECT_TRUE(f.ended);
        EXPECT_EQ(f.stack.Top(), 2u); // nothing popped
        // Emptying the stack also passes over the bad handle, which must not release anything:
        // kept has to lose exactly the one reference the stack held and end at 1.
        f.stack.DropTo(0);
        EXPECT_EQ(kept->refCount, 1);
        RefString_Release(kept);
    }
    EXPECT_EQ(VMStrings_LiveCount(), 0u);
}

} // namespace
