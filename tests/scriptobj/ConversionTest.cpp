// Conversions and comparisons of the object model: integer conversions, ToString of objects through
// [[DefaultValue]], abstract equality and the relational comparison.
#include "runner/core/CoreUpCalls.h"
#include "runner/scriptobj/ObjectComparison.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"
#include "tests/scriptobj/ScriptObjectTestSupport.h"

#include <cmath>

namespace {

// Checks how script values turn into numbers, text and booleans, and how two values compare. The
// conversion and comparison functions write their answer through the first pointer, and the return
// value, where checked, is a status with 0 for success. Objects are converted by calling their own
// toString and valueOf methods, so a helper builds objects with chosen stubs for these. The
// fixture also connects the core's number conversion hook to the object model for the length of a
// test.
class ConversionTest : public ScriptObjectTest {
protected:
    void SetUp() override
    {
        ScriptObjectTest::SetUp();
        g_CoreUpCalls.toPrimitiveNumber = JS_ToPrimitiveNumber;
    }
    void TearDown() override
    {
        // The pointer is global, so it is cleared to keep the hook from reaching later tests.
        g_CoreUpCalls.toPrimitiveNumber = nullptr;
        ScriptObjectTest::TearDown();
    }
};

// An object is not a primitive, so a conversion that gets this answer must try the other method or
// fail.
void ReturnsObject(ScriptValue& result, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { JS_CreateObject(&result); }
void ReturnsThree(ScriptValue& result, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { Value_SetReal(&result, 3); }

// A null argument leaves that method off the object itself.
ScriptValue ObjectWith(JSNativeFn toString, JSNativeFn valueOf)
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    if (toString) JS_AddObject(v.obj, "toString", JS_CreateNativeFunction(toString, 0, false), 6);
    if (valueOf) JS_AddObject(v.obj, "valueOf", JS_CreateNativeFunction(valueOf, 0, false), 6);
    return v;
}

TEST_F(ConversionTest, IntegerConversions)
{
    // Values are truncated toward zero and wrapped modulo 4294967296. So -2.5 becomes -2, which is
    // 4294967294 unsigned, and 2147483648 turns negative only in the signed result. The remainder
    // of 1e20 is below 2147483648, so both columns agree. NaN and infinity give 0.
    struct Case { double in; double int32; double uint32; } cases[] = {
        {4294967296.0, 0, 0}, {-2.5, -2, 4294967294.0}, {-1, -1, 4294967295.0},
        {2147483648.0, -2147483648.0, 2147483648.0}, {JS_NaN(), 0, 0}, {INFINITY, 0, 0},
        {1e20, 1661992960.0, 1661992960.0},
    };
    for (const Case& c : cases) {
        ScriptValue in = Value_MakeReal(c.in), out = Value_MakeUndefined();
        EXPECT_EQ(JS_ToInt32(&out, &in), 0);
        EXPECT_EQ(out.real, c.int32) << c.in;
        JS_ToUint32(&out, &in);
        EXPECT_EQ(out.real, c.uint32) << c.in;
    }
    ScriptValue big = Value_MakeReal(65537), out = Value_MakeUndefined();
    // The wrap is at 65536 here, so 65537 leaves 1.
    JS_ToUint16(&out, &big);
    EXPECT_EQ(out.real, 1);
}

TEST_F(ConversionTest, ToStringOfPrimitivesAndObjects)
{
    ScriptValue out = Value_MakeUndefined();
    // Negative zero loses its sign in text.
    ScriptValue negZero = Value_MakeReal(-0.0), five = Value_MakeUndefined(), t = Value_MakeReal(1);
    five.kind = VALUE_INT32;
    five.i32 = 5;
    // A boolean keeps its value in the real field, so the 1 stored above now reads as true.
    t.kind = VALUE_BOOL;
    JS_ToString(&out, &negZero);
    EXPECT_EQ(Text(out), "0");
    JS_ToString(&out, &five);
    EXPECT_EQ(Text(out), "5");
    JS_ToString(&out, &t);
    EXPECT_EQ(Text(out), "true");
    // Text conversion asks toString first; it gives an object, so valueOf is asked and its 3
    // becomes the text.
    ScriptValue o = ObjectWith(ReturnsObject, ReturnsThree);
    EXPECT_EQ(JS_ToString(&out, &o), 0);
    EXPECT_EQ(Text(out), "3");
    // With both methods giving objects there is no primitive left to use, and the conversion
    // fails.
    ScriptValue none = ObjectWith(ReturnsObject, ReturnsObject);
    EXPECT_EQ(JS_ToString(&out, &none), JS_STATUS_FAILED);
    Value_Free(&out);
}

TEST_F(ConversionTest, ToNumberOfAnObjectGoesThroughValueOf)
{
    ScriptValue o = ObjectWith(nullptr, ReturnsThree), out = Value_MakeUndefined();
    EXPECT_EQ(JS_ToNumber(&out, &o), 0);
    EXPECT_EQ(out.real, 3);
}

TEST_F(ConversionTest, AbstractEquality)
{
    ScriptValue one = Value_MakeReal(1), zero = Value_MakeReal(0), text = Value_MakeUndefined();
    ScriptValue null = Value_MakeUndefined(), undef = Value_MakeUndefined(), t = Value_MakeReal(1);
    null.kind = VALUE_NULL;
    t.kind = VALUE_BOOL;
    Value_SetString(&text, "1");
    ScriptValue three = ObjectWith(nullptr, ReturnsThree), threeReal = Value_MakeReal(3);
    // Text is compared with a number by its numeric value, a boolean counts as 1 or 0, and an
    // object is replaced by its primitive, whichever side it is on. Null equals undefined but not
    // 0.
    struct Case { ScriptValue* x; ScriptValue* y; bool equal; } cases[] = {
        {&text, &one, true}, {&one, &text, true}, {&null, &undef, true}, {&t, &one, true},
        {&null, &zero, false}, {&three, &threeReal, true}, {&threeReal, &three, true}, {&zero, &one, false},
    };
    for (const Case& c : cases) {
        // Starting at -1, which is neither answer, shows that the call wrote one.
        ScriptValue out = Value_MakeReal(-1);
        EXPECT_EQ(JS_AbstractEquals(&out, c.x, c.y), 0);
        EXPECT_EQ(out.real, c.equal ? 1.0 : 0.0);
    }
    Value_Free(&text);
}

TEST_F(ConversionTest, RelationalComparison)
{
    ScriptValue a = Value_MakeUndefined(), b = Value_MakeUndefined(), ab = Value_MakeUndefined();
    Value_SetString(&a, "a");
    Value_SetString(&b, "b");
    Value_SetString(&ab, "ab");
    ScriptValue nan = Value_MakeReal(JS_NaN()), one = Value_MakeReal(1), out = Value_MakeUndefined();
    JS_RelationalCompare(&out, &a, &b, true);
    EXPECT_EQ(out.real, 1.0);
    // When one text is the beginning of the other, the shorter is the smaller: "ab" is not below
    // "a", but "a" is below "ab".
    JS_RelationalCompare(&out, &ab, &a, true);
    EXPECT_EQ(out.real, 0.0);
    JS_RelationalCompare(&out, &a, &ab, true);
    EXPECT_EQ(out.real, 1.0);
    // NaN has no order against any number, so the answer is undefined and not false.
    JS_RelationalCompare(&out, &nan, &one, true);
    EXPECT_EQ(out.Kind(), VALUE_UNDEFINED);
    for (ScriptValue* v : {&a, &b, &ab}) Value_Free(v);
}

TEST_F(ConversionTest, ToBooleanAndCallability)
{
    ScriptValue zeroText = Value_MakeUndefined(), zeroInt = Value_MakeUndefined();
    Value_SetString(&zeroText, "0");
    zeroInt.kind = VALUE_INT32;
    zeroInt.i32 = 0;
    // Text is true unless it is empty, whatever number it spells, while the integer 0 is false.
    EXPECT_TRUE(JS_ToBoolean(&zeroText));
    EXPECT_FALSE(JS_ToBoolean(&zeroInt));
    Value_Free(&zeroText);
    ScriptValue f = Value_MakeUndefined(), wrapper = Value_MakeUndefined();
    Value_SetObject(&f, JS_CreateNativeFunction(ReturnsThree, 0, false));
    // The wrapper of a built-in is an object value as well, but it does not count as callable.
    Value_SetObject(&wrapper, JS_CreateBuiltinFunction(nullptr, 0));
    EXPECT_TRUE(JS_IsCallable(&f));
    EXPECT_FALSE(JS_IsCallable(&wrapper));
}

} // namespace
