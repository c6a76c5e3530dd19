// The built-in script objects through their properties, as script code reaches them: Array, String,
// Number, Math, Date, the globals and errors, JSON and RegExp, and the set-up's global names.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/crand/CRand.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/ArrayStore.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/ResourceNames.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/core/TestValues.h"

namespace {
// Starts the object model with the full set of built-ins and reaches them by property name. The
// helpers put each value they produce into held, so a test can nest calls without freeing anything
// itself.
class Builtins : public ::testing::Test {
protected:
    void SetUp() override
    {
        Variable_ResetNames();
        Variable_SetFormatVersion(15);
        Variable_InitNameTables(4, 4);
        // Names and globals come first because the constructors are looked up on the global
        // object.
        Variable_InitGlobals(4, 4);
        ObjectModel_Start();
        JS_InitBuiltinObjectSet();
    }
    void TearDown() override
    {
        // The values are released while the model still exists, since many of them refer to its
        // objects.
        for (ScriptValue& v : held) Value_Free(&v);
        ObjectModel_Reset();
        JS_ResetBuiltinObjectSet();
        Variable_ResetNames();
    }

    // Reads a property of the global object. The value is released at teardown through held, so
    // the caller must not free it.
    ScriptValue Global(const char* name)
    {
        ScriptValue v = Value_MakeUndefined();
        Builtin_Get(Variable_GlobalObject(), &v, name);
        held.push_back(v);
        return v;
    }
    ScriptValue Get(const ScriptValue& object, const char* name)
    {
        ScriptValue v = Value_MakeUndefined();
        Builtin_Get(object.obj, &v, name);
        held.push_back(v);
        return v;
    }
    ScriptValue Str(const char* text)
    {
        ScriptValue v = Value_MakeUndefined();
        Value_InitString(&v, text);
        held.push_back(v);
        return v;
    }

    // Calls object.method(args) and gives the result; an exception is left in `thrown`.
    ScriptValue Call(const ScriptValue& object, const char* method, std::vector<ScriptValue> args = {})
    {
        // The method is looked up as a property of the object, so methods of its prototype are
        // found too, and the object is then passed as the one called on.
        ScriptValue f = Get(object, method);
        ScriptValue out = Value_MakeUndefined();
        JS_CallFunction(object.obj, &out, f.obj, int(args.size()), args.data());
        held.push_back(out);
        return out;
    }
    // new Constructor(args) through its [[Construct]].
    ScriptValue New(const char* constructor, std::vector<ScriptValue> args = {})
    {
        ScriptValue c = Global(constructor);
        // The constructor must have this internal entry, as the pointer is used without a check. A
        // constructor that throws before writing a result leaves out undefined.
        ScriptValue* routine = JS_FindInternal(c.obj, "[[Construct]]");
        ScriptValue out = Value_MakeUndefined();
        reinterpret_cast<JSNativeFn>(routine->ptr)(out, nullptr, nullptr, int(args.size()), args.data());
        held.push_back(out);
        return out;
    }
    // The text of the exception last thrown ("TypeError: bad"), as the report of an exception no handler
    // takes shows it; "" when none. Forgets it.
    std::string Thrown()
    {
        const std::string& text = errors.text();
        const std::string marker = "Unable to find a handler for exception ";
        // The last report is taken, so an earlier one still in the captured text does not hide it.
        size_t at = text.rfind(marker);
        std::string thrown = at == std::string::npos ? "" : text.substr(at + marker.size());
        // Cuts at the line end; without one the whole rest is kept.
        thrown = thrown.substr(0, thrown.find_first_of("\r\n"));
        // Clears the captured text after the copy was taken, so the next call reports only what is
        // thrown from then on.
        errors.reset();
        JS_FinishCatch();
        return thrown;
    }
    static std::string Text(const ScriptValue& v)
    {
        const char* t = v.Kind() == VALUE_STRING ? Value_GetStringText(&v) : nullptr;
        return t ? t : "<not a string>";
    }
    // Reads the element store itself rather than the length property, so it shows the real
    // storage.
    static uint32_t Length(const ScriptValue& array) { return uint32_t(JS_ElementStore(array.obj)->slotCount); }
    // Gives a reference into the store without a range check. It must not be kept across a call
    // that can resize the array.
    static const ScriptValue& Element(const ScriptValue& array, int i) { return JS_ElementStore(array.obj)->slots[i]; }

    std::vector<ScriptValue> held;
    ErrorCapture errors;
};

TEST_F(Builtins, ArrayConstructionAndLength)
{
    // A single number is a length, and the elements it makes are unset holes.
    ScriptValue a = New("Array", {Num(3)});
    EXPECT_EQ(Length(a), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Element(a, i).Kind(), VALUE_UNSET);
    // A negative, a fraction and 2^32, which is one above the largest array length 4294967295.
    for (double bad : {-1.0, 1.5, 4294967296.0}) {
        EXPECT_EQ(New("Array", {Num(bad)}).Kind(), VALUE_UNDEFINED) << bad; // no array
        EXPECT_EQ(Thrown(), "RangeError: NoMessage") << bad;
    }
    // A string is not a length even if it looks like one: it becomes the only element.
    ScriptValue s = New("Array", {Str("3")});
    EXPECT_EQ(Length(s), 1u);
    EXPECT_EQ(Text(Element(s, 0)), "3");

    ScriptValue two = New("Array", {Num(1), Num(2)});
    ScriptValue five = Num(5);
    // Growing through length fills the new places with undefined, unlike the unset holes of the
    // constructor.
    JS_PutProperty(two.obj, &five, "length", true);
    EXPECT_EQ(Length(two), 5u);
    EXPECT_EQ(Element(two, 4).Kind(), VALUE_UNDEFINED);
    ScriptValue empty = New("Array");
    EXPECT_EQ(Call(empty, "pop").Kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Length(empty), 0u);

    // The name "07" is element 7.
    ScriptValue x = Num(9);
    JS_PutProperty(empty.obj, &x, "07", true);
    EXPECT_EQ(Length(empty), 8u);
    EXPECT_EQ(Element(empty, 7).real, 9);
}

TEST_F(Builtins, ArrayLiteralsCopyTheirElementsEnumerable)
{
    ScriptValue items[2] = {Num(1), Str("x")};
    ScriptValue a = Value_MakeUndefined();
    // The hook is called directly, not through a helper, so its result has to be added to held by
    // hand.
    JS_Hook_NewArray(a, nullptr, nullptr, 2, items);
    held.push_back(a);
    ASSERT_EQ(Length(a), 2u);
    EXPECT_EQ(Element(a, 0).real, 1);
    EXPECT_EQ(Text(Element(a, 1)), "x");
    EXPECT_EQ(Element(a, 1).flags, uint32_t(JS_ATTR_ALL));
    ScriptValue array = Global("Array");
    EXPECT_EQ(Call(array, "isArray", {a}).real, 1);
    // Slot 0 of a constructor holds its prototype object.
    EXPECT_EQ(Call(array, "isArray", {*array.obj->GetVariableSlot(0)}).real, 0); // Array.prototype
}

TEST_F(Builtins, ArraySearchJoinConcatSort)
{
    ScriptValue a = New("Array", {Num(1), Num(2), Num(3)});
    EXPECT_EQ(Call(a, "indexOf", {Num(3), Num(-1)}).real, -1);
    // A start past the end is brought back to the last element, and the search then runs down to
    // index 0.
    EXPECT_EQ(Call(a, "lastIndexOf", {Num(1), Num(10)}).real, 0);
    ScriptValue null = Value_MakeUndefined();
    null.kind = VALUE_NULL;
    ScriptValue j = New("Array", {null, Value_MakeUndefined(), Num(1)});
    EXPECT_EQ(Text(Call(j, "join")), ",,1");
    // toLocaleString: null and undefined contribute nothing, numbers go through Number.prototype.toLocaleString.
    EXPECT_EQ(Text(Call(j, "toLocaleString")), ",,1");
    EXPECT_EQ(Text(Call(New("Array", {Num(1.5), Str("x")}), "toLocaleString")), "1.5,x");
    // An array argument is spread into its elements: two, one and two give five.
    ScriptValue c = Call(New("Array", {Num(1), Num(0)}), "concat", {Num(2), New("Array", {Num(3), Num(0)})});
    ASSERT_EQ(Length(c), 5u);
    EXPECT_EQ(Element(c, 0).Kind(), VALUE_REAL);
    // The plain number argument arrives as text, while elements taken from arrays stay numbers.
    EXPECT_EQ(Text(Element(c, 2)), "2");
    EXPECT_EQ(Element(c, 3).real, 3);

    // Undefined goes last whatever the other values are, so 3, undefined, 1 becomes 1, 3,
    // undefined.
    ScriptValue u = New("Array", {Num(3), Value_MakeUndefined(), Num(1)});
    Call(u, "sort");
    EXPECT_EQ(Element(u, 0).real, 1);
    EXPECT_EQ(Element(u, 1).real, 3);
    EXPECT_EQ(Element(u, 2).Kind(), VALUE_UNDEFINED);
    // A comparator answering 0.5 counts as equal: the order stays.
    QZObjectBase* half = JS_CreateNativeFunction([](ScriptValue& r, QZObjectBase*, QZObjectBase*, int, ScriptValue*) {
        Value_SetReal(&r, 0.5);
    }, 2, false);
    ScriptValue comparator = Value_MakeUndefined();
    Value_SetObject(&comparator, half);
    ScriptValue b = New("Array", {Num(2), Num(1)});
    Call(b, "sort", {comparator});
    EXPECT_EQ(Element(b, 0).real, 2);
    EXPECT_EQ(Element(b, 1).real, 1);
}

TEST_F(Builtins, StringMethods)
{
    ScriptValue abc = New("String", {Str("abc")});
    // Out-of-range positions give an empty string and code 0 instead of an error. An empty search
    // text is found at the end, here 3.
    EXPECT_EQ(Text(Call(abc, "charAt", {Num(5)})), "");
    EXPECT_EQ(Call(abc, "charCodeAt", {Num(-1)}).real, 0);
    EXPECT_EQ(Call(abc, "lastIndexOf", {Str("")}).real, 3);
    ScriptValue string = Global("String");
    // The two units form a surrogate pair and must be joined into one four-byte sequence.
    EXPECT_EQ(Text(Call(string, "fromCharCode", {Num(0xD83D), Num(0xDE00)})), "\xF0\x9F\x98\x80");
    // The zero unit ends the text, so the B after it does not appear.
    EXPECT_EQ(Text(Call(string, "fromCharCode", {Num(65), Num(0), Num(66)})), "A");
    ScriptValue empty = New("String", {Str("")});
    // Splitting an empty string gives no elements for an empty separator, but one empty element
    // for any separator that is not found.
    EXPECT_EQ(Length(Call(empty, "split", {Str("")})), 0u);
    ScriptValue one = Call(empty, "split", {Str("x")});
    ASSERT_EQ(Length(one), 1u);
    EXPECT_EQ(Text(Element(one, 0)), "");
    // In the replacement, $& stands for the matched text.
    EXPECT_EQ(Text(Call(New("String", {Str("aXb")}), "replace", {Str("X"), Str("[$&]")})), "a[X]b");
    EXPECT_EQ(Text(Call(New("String", {Str("\xC3\x9F")}), "toUpperCase")), "\xC3\x9F");
    EXPECT_EQ(Text(Call(New("String", {Str("\xC4\xB0")}), "toLowerCase")), "i");
    EXPECT_EQ(Text(Get(abc, "1")), "b");
}

TEST_F(Builtins, NumberAndMath)
{
    // 2.5 is 10.1 in binary. In base 36 the half becomes the digit 18, written i, since a stands
    // for 10.
    EXPECT_EQ(Text(Call(New("Number", {Num(-2.5)}), "toString", {Num(2)})), "-10.1");
    EXPECT_EQ(Text(Call(New("Number", {Num(0.5)}), "toString", {Num(36)})), "0.i");
    Call(New("Number", {Num(1)}), "toString", {Num(37)});
    EXPECT_EQ(Thrown(), "RangeError: Number.prototype.toString radix must be between 2 and 36 inclusive.");
    // From 1e21 on, the digit count is ignored and the usual exponent form is returned.
    EXPECT_EQ(Text(Call(New("Number", {Num(1e21)}), "toFixed", {Num(2)})), "1e+21");
    Call(New("Number", {Num(1)}), "toFixed", {Num(21)});
    EXPECT_EQ(Thrown(), "RangeError: Number.prototype.toFixed fraction digits should be >= 1 and <= 20");
    // The precision is an upper bound here: no zeros are added to reach five digits.
    EXPECT_EQ(Text(Call(New("Number", {Num(1.5)}), "toPrecision", {Num(5)})), "1.5");

    ScriptValue math = Global("Math");
    EXPECT_EQ(Call(math, "max").real, -INFINITY);
    // One NaN decides the result even with larger numbers on both sides of it.
    EXPECT_TRUE(std::isnan(Call(math, "max", {Num(1), Num(NAN), Num(3)}).real));
    EXPECT_EQ(Call(math, "round", {Num(-2.5)}).real, -2);
    EXPECT_EQ(Call(math, "round", {Num(3.5)}).real, 4);
    // 3e9 does not fit a signed 32-bit integer, and the result is the lowest such value.
    EXPECT_EQ(Call(math, "round", {Num(3e9)}).real, -2147483648.0);
    // Script gives NaN here, where the C library's pow gives 1.
    EXPECT_TRUE(std::isnan(Call(math, "pow", {Num(1), Num(INFINITY)}).real));
    CRand_Seed(2101988);
    // Repeats one step of the generator in wrapping 32-bit arithmetic. The state becomes
    // 3178690071, bits 16 to 30 of it are 15734, and the result is 15734 / 32767, about 0.48.
    uint32_t state = 2101988u * 214013u + 2531011u;
    EXPECT_EQ(Call(math, "random").real, ((state >> 16) & 0x7FFF) / 32767.0);
}

TEST_F(Builtins, DateGlobalsAndErrors)
{
    ScriptValue date = Global("Date");
    // Month -1 rolls back into December of the year before.
    EXPECT_EQ(Call(date, "UTC", {Num(2017), Num(-1), Num(1)}).real, 1480550400000.0); // 2016-12-01
    EXPECT_EQ(Call(date, "UTC").real, -2208988800000.0);                              // 1900-01-01
    // The offset is subtracted: 10:00 at +02:00 is 08:00 UTC.
    EXPECT_EQ(Call(date, "parse", {Str("2017-04-14T10:00:00.000+02:00")}).real, 1492156800000.0);
    EXPECT_EQ(Text(Call(New("Date", {Num(5)}), "toISOString")), "1970-01-01T00:00:00.005Z");
    // A negative time must round down to the day before, not toward zero.
    EXPECT_EQ(Text(Call(New("Date", {Num(-1)}), "toISOString")), "1969-12-31T23:59:59.999Z");
    Call(New("Date", {Num(2017), Num(0), Num(1)}), "getTime");
    EXPECT_EQ(Thrown(), "ReferenceError: unimplemented function");

    ScriptValue global = Value_MakeUndefined();
    Value_SetObject(&global, Variable_GlobalObject());
    // Leading blanks, a sign and the 0x prefix are all taken in: 0x1f is 31.
    EXPECT_EQ(Call(global, "parseInt", {Str("  -0x1f")}).real, -31);
    // The value is 2^32, which wraps to 0 in 32 bits.
    EXPECT_EQ(Call(global, "parseInt", {Str("4294967296")}).real, 0);
    // Reading stops at the x, leaving 3.5e2.
    EXPECT_EQ(Call(global, "parseFloat", {Str("3.5e2x")}).real, 350);
}

TEST_F(Builtins, ErrorTextOfATypeError)
{
    JS_ThrowTypeError("bad");
    EXPECT_EQ(Thrown(), "TypeError: bad");
}

TEST_F(Builtins, JsonAndRegExp)
{
    ScriptValue json = Global("JSON");
    ScriptValue parsed = Call(json, "parse", {Str("{\"a\": 1, \"b\": {\"c\": \"x\"}, \"d\": null, \"e\": [1, 2]}")});
    ASSERT_TRUE(Value_IsObject(&parsed));
    EXPECT_EQ(Get(parsed, "a").real, 1);
    EXPECT_EQ(Text(Get(Get(parsed, "b"), "c")), "x");
    // A null member in the input leaves no property behind.
    EXPECT_EQ(Call(parsed, "hasOwnProperty", {Str("d")}).real, 0);
    EXPECT_EQ(Get(parsed, "e").real, 0);
    Call(json, "parse", {Str("{}x")});
    // Positions count from 0: the x follows the two braces.
    EXPECT_EQ(Thrown(), "SyntaxError: JSON.parse - unexpected non-whitespace character at pos 2 of input");
    // The top level has to be a complete object. An array, a bare number and a cut-off object are
    // all refused with the same message and an undefined result.
    for (const char* bad : {"[1, 2]", "42", "{\"a\": 1"}) {
        EXPECT_EQ(Call(json, "parse", {Str(bad)}).Kind(), VALUE_UNDEFINED) << bad;
        EXPECT_EQ(Thrown(), "SyntaxError: JSON.parse - error parsing input data") << bad;
    }

    ScriptValue empty = Value_MakeUndefined();
    JS_CreateObject(&empty);
    held.push_back(empty);
    EXPECT_EQ(Text(Call(json, "stringify", {empty})), "{ }");
    ScriptValue outer = Value_MakeUndefined();
    JS_CreateObject(&outer);
    held.push_back(outer);
    JS_AddValue(outer.obj, "a", &empty, JS_ATTR_ALL);
    ScriptValue one = Num(1);
    JS_AddValue(outer.obj, "n", &one, JS_ATTR_ALL);
    // The later property is written first, numbers carry six decimals, and a nested object without
    // properties is written as null, unlike the empty one at the top level.
    EXPECT_EQ(Text(Call(json, "stringify", {outer})), "{ \"n\": 1.000000, \"a\": null }");

}

TEST_F(Builtins, EveryRegExpCallIsUnimplemented)
{
    New("RegExp", {Str("a")});
    EXPECT_EQ(Thrown(), "ReferenceError: unimplemented function");
    ScriptValue global = Value_MakeUndefined();
    Value_SetObject(&global, Variable_GlobalObject());
    // Called as a plain function, without new, it throws the same error.
    Call(global, "RegExp", {Str("a")});
    EXPECT_EQ(Thrown(), "ReferenceError: unimplemented function");
    // The prototype is fetched from the constructor's slot 0, because no RegExp instance can be
    // made to call test on.
    ScriptValue prototype = *Global("RegExp").obj->GetVariableSlot(0);
    Call(prototype, "test", {Str("a")});
    EXPECT_EQ(Thrown(), "ReferenceError: unimplemented function");
}
int32_t Two() { return 2; }
const char* SpriteName(int32_t i) { return i == 0 ? "spr_a" : "shared"; }
const char* RoomName(int32_t i) { return i == 0 ? nullptr : "shared"; } // index 0: no room there

TEST_F(Builtins, ResourceNamesMapToIndicesTheLaterTableWinning)
{
    // Each table pairs a count with a function from index to name. Both tables name index 1
    // shared, and the null name of room 0 is a gap that the build has to cope with.
    const ResourceNameTable tables[] = {{Two, SpriteName}, {Two, RoomName}};
    JS_BuildResourceObject(tables, 2);
    ScriptValue resource = Global("resource");
    ASSERT_TRUE(Value_IsObject(&resource));
    EXPECT_EQ(Get(resource, "spr_a").real, 0);
    EXPECT_EQ(Get(resource, "shared").real, 1); // the room's index, not the sprite's
    EXPECT_EQ(JS_FindOwnValue(resource.obj, "shared")->flags, uint32_t(VALUE_FLAG_ENUMERABLE));
}

TEST_F(Builtins, StringifyWritesNoAddressOfAPointer)
{
    ScriptValue object = Value_MakeUndefined();
    JS_CreateObject(&object);
    held.push_back(object);
    ScriptValue pointer = Value_MakeUndefined();
    pointer.kind = VALUE_PTR;
    // Any live address will do, as it is never followed; the output has to be null in its place.
    pointer.ptr = this;
    JS_AddValue(object.obj, "p", &pointer, JS_ATTR_ALL);
    EXPECT_EQ(Text(Call(Global("JSON"), "stringify", {object})), "{ \"p\": null }");
}
}

// A game can make a pointer value of any number; defining it under an internal name would hand the runner
// a routine address to call. Such names are refused, the target comes back unchanged.
TEST_F(Builtins, DefinePropertyNeverWritesAnInternalName)
{
    ScriptValue target = Value_MakeUndefined();
    JS_CreateObject(&target);
    held.push_back(target);
    ScriptValue forged = Value_MakeUndefined();
    forged.kind = VALUE_PTR;
    // The number is only compared with what is stored and is never called or read through.
    forged.ptr = reinterpret_cast<void*>(uintptr_t{0x41414141});
    ScriptValue descriptor = Value_MakeUndefined();
    JS_CreateObject(&descriptor);
    held.push_back(descriptor);
    // The descriptor is an ordinary object whose value property holds the pointer.
    JS_AddValue(descriptor.obj, "value", &forged, JS_ATTR_ALL);
    ScriptValue Object = Global("Object");
    for (const char* name : {"[[Call_Cpp]]", "[[DefineOwnProperty]]", "[[Prototype]]"}) {
        ScriptValue result = Call(Object, "defineProperty", {target, Str(name), descriptor});
        EXPECT_EQ(result.obj, target.obj) << name;
        const ScriptValue* stored = JS_FindInternal(target.obj, name);
        // The target may already have an entry of this name, so the test accepts either none or
        // one with a different pointer.
        EXPECT_TRUE(!stored || stored->ptr != forged.ptr) << name;
    }
    // Checked after the loop, so it shows that none of the three refusals threw an exception.
    EXPECT_EQ(Thrown(), "");
    // An ordinary name is still defined.
    Call(Object, "defineProperty", {target, Str("p"), descriptor});
    // The same descriptor works under this name, so the refusal depends on the name and not on the
    // pointer value.
    EXPECT_EQ(Get(target, "p").Kind(), VALUE_PTR);
}
