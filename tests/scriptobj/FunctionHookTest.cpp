// Function objects and the object model's hooks called directly: the arguments object, [[HasInstance]],
// accessor calls, instanceof errors, object and accessor literals and the for-in hooks.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CompiledHooks.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/ObjectHooks.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/VariableList.h"
#include "tests/scriptobj/ScriptObjectTestSupport.h"
#include "tests/core/TestValues.h"

#include <set>
#include <vector>

namespace {

// Tests function objects and the hooks beneath compiled script code at close range, partly through
// the C++ functions and partly by calling a registered hook's function pointer directly. The
// fixture registers and installs the hooks for each test and empties the function table
// afterwards. Several tests build their own prototype chains by writing slot 0 of a function and
// the internal prototype entry of objects. Errors leave two traces that are checked separately:
// the report text and the pending exception object.
class FunctionHookTest : public ScriptObjectTest {
protected:
    void SetUp() override
    {
        ScriptObjectTest::SetUp();
        JS_RegisterHooks();
        JS_InstallObjectHooks();
    }
    void TearDown() override
    {
        Code_Function_Free();
        ScriptObjectTest::TearDown();
    }
    static ScriptValue Call(const char* name, std::vector<ScriptValue> args)
    {
        int32_t number = -1;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        ScriptValue result = Value_MakeUndefined();
        // The table entry's function is called without the gate and with null for both self and
        // other, so hooks tested here must not need an instance. The arguments are passed as one
        // contiguous array.
        Code_Function_Entry(number)->function(result, nullptr, nullptr, static_cast<int>(args.size()), args.data());
        return result;
    }
};

QZObjectBase* NewObject()
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    return v.obj;
}

ScriptValue ObjectValue(QZObjectBase* o)
{
    ScriptValue v = Value_MakeUndefined();
    Value_SetObject(&v, o);
    return v;
}

void Nothing(ScriptValue&, QZObjectBase*, QZObjectBase*, int, ScriptValue*) {}

// Returns marker text when there is no error object or no message, so that a comparison fails
// readably instead of reading a wrong kind of value.
std::string Message(const ScriptValue& error)
{
    if (error.Kind() != VALUE_OBJECT) return "<no error object>";
    ScriptValue m = Value_MakeUndefined();
    JS_GetPropertyValue(error.obj, &m, "message");
    return m.Kind() == VALUE_STRING ? Value_GetStringText(&m) : "<no message>";
}

TEST_F(FunctionHookTest, ArgumentsObjectCoversTheDeclaredLengthWithUndefined)
{
    // The callee declares three parameters but the call passes one. The length property tells what
    // was passed, 1, while the element store has a slot for each declared parameter, 3, with the
    // last two undefined.
    QZObjectBase* callee = JS_CreateNativeFunction(Nothing, 3, false);
    ScriptValue arg = Str("first");
    ScriptValue arguments = Value_MakeUndefined();
    JS_CreateArgumentsObject(&arguments, callee, 1, &arg, false);
    ASSERT_EQ(arguments.Kind(), VALUE_OBJECT);
    ScriptValue length = Value_MakeUndefined();
    JS_GetPropertyValue(arguments.obj, &length, "length");
    EXPECT_EQ(length.real, 1);
    QZObjectBase* store = JS_ElementStore(arguments.obj);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->slotCount, 3);
    EXPECT_EQ(Text(*store->GetVariableSlot(0)), "first");
    EXPECT_EQ(store->GetVariableSlot(1)->Kind(), VALUE_UNDEFINED);
    EXPECT_EQ(store->GetVariableSlot(2)->Kind(), VALUE_UNDEFINED);
    ScriptValue element = Value_MakeUndefined();
    // Reading the property "0" must reach the same element as slot 0 of the store.
    JS_GetPropertyValue(arguments.obj, &element, "0");
    EXPECT_EQ(Text(element), "first");
    ScriptValue self = Value_MakeUndefined();
    JS_GetPropertyValue(arguments.obj, &self, "callee");
    EXPECT_EQ(self.obj, callee);
    Value_Release(&arg);
}

TEST_F(FunctionHookTest, HasInstanceWalksThePrototypeChain)
{
    QZObjectBase* f = JS_CreateNativeFunction(Nothing, 0, true);
    QZObjectBase* prototype = NewObject();
    // Slot 0 of the function holds the prototype that the walk looks for in a value's chain.
    Value_SetObject(f->GetVariableSlot(0), prototype);
    QZObjectBase* child = NewObject();
    Value_SetObject(JS_FindInternal(child, "[[Prototype]]"), prototype);
    QZObjectBase* grandchild = NewObject();
    Value_SetObject(JS_FindInternal(grandchild, "[[Prototype]]"), child);
    // The child finds the prototype after one step and the grandchild after two. The new object
    // has a chain without it, and the number has no chain at all.
    ScriptValue values[] = {ObjectValue(child), ObjectValue(grandchild), ObjectValue(NewObject()), Value_MakeReal(1)};
    const int expected[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(JS_DefaultHasInstance(f, &values[i]), expected[i]) << i;
    // A chain that loops back ends the walk.
    QZObjectBase* a = NewObject();
    QZObjectBase* b = NewObject();
    // Now a leads to b and b back to a, and neither is the prototype sought, so only the loop
    // check can stop the walk.
    Value_SetObject(JS_FindInternal(a, "[[Prototype]]"), b);
    Value_SetObject(JS_FindInternal(b, "[[Prototype]]"), a);
    ScriptValue looped = ObjectValue(a);
    EXPECT_EQ(JS_DefaultHasInstance(f, &looped), 0);
    // A prototype slot without an object answers 2.
    Value_SetReal(f->GetVariableSlot(0), 3);
    // The same child matched before the slot was overwritten. The answer 2 keeps a function
    // without a usable prototype apart from an ordinary mismatch, which is 0.
    EXPECT_EQ(JS_DefaultHasInstance(f, &values[0]), 2);
}

TEST_F(FunctionHookTest, AccessorsWithoutAGetterReadUndefinedAndWithoutASetterForgetTheValue)
{
    ScriptValue pair = ObjectValue(JS_NewAccessorPair());
    // The 9 shows that the getter call really writes undefined and does not just leave the result
    // alone.
    ScriptValue out = Value_MakeReal(9);
    JS_CallGetter(NewObject(), &out, &pair);
    EXPECT_EQ(out.Kind(), VALUE_UNDEFINED);
    ScriptValue arg = Value_MakeReal(1);
    // The setter call overwrites the accessor value passed to it, so it works on a copy and pair
    // keeps its reference.
    ScriptValue accessor = pair;
    JS_CallSetter(NewObject(), &arg, &accessor);
    EXPECT_EQ(accessor.Kind(), VALUE_UNDEFINED);
}

TEST_F(FunctionHookTest, InstanceOfReportsWhatIsNoFunction)
{
    QZObjectBase* f = JS_CreateNativeFunction(Nothing, 0, true);
    // A function with a proper prototype object makes the first case fail on its value alone, not
    // on the function.
    Value_SetObject(f->GetVariableSlot(0), NewObject());
    ScriptValue unset{};
    unset.kind = VALUE_UNSET;
    // Every case has one operand that is wrong for its message. The number and the plain object
    // are told apart: the first is no object, the second is an object but no function.
    const struct {
        const char* name;
        ScriptValue constructor, value;
        const char* message;
    } cases[] = {
        {"unset value", ObjectValue(f), unset, "lhs of instanceof does not exist"},
        {"unset constructor", unset, Value_MakeReal(1), "rhs of instanceof does not exist"},
        {"number", Value_MakeReal(2), Value_MakeReal(1), "Trying to look for instances of something which isn't an object"},
        {"plain object", ObjectValue(NewObject()), Value_MakeReal(1), "Trying to find instances of something which isn't a function (2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is cleared for each case, since the same report is expected every time and an
        // old one would match.
        errors.reset();
        // The hook takes the constructor first and the tested value second, the reverse of the
        // order in script source.
        Call("@@instanceof@@", {c.constructor, c.value});
        // No interpreter runs to catch it: the fatal report, and the exception stays the one thrown.
        EXPECT_NE(errors.text().find("Unable to find a handler for exception"), std::string::npos);
        // The specific message is in the exception object, which stays pending after the fatal
        // report.
        EXPECT_EQ(Message(JS_Exception().pending.value), c.message);
    }
    ScriptValue yes = Call("@@instanceof@@", {ObjectValue(f), ObjectValue(NewObject())});
    // With valid operands the hook answers with a boolean value, and only that kind is checked
    // here.
    EXPECT_EQ(yes.Kind(), VALUE_BOOL);
}

TEST_F(FunctionHookTest, ObjectLiteralsKeepDuplicatesAndNeverWriteInternalNames)
{
    // The literal has three name and value pairs. Both entries for "a" are added, but the pair
    // with an internal name is dropped, so a script cannot give an object a native call pointer by
    // spelling its name.
    ScriptValue o = Call("@@NewObject@@", {Str("a"), Value_MakeReal(1), Str("a"), Value_MakeReal(2),
                                           Str("[[Call_Cpp]]"), Value_MakeReal(3)});
    ASSERT_EQ(o.Kind(), VALUE_OBJECT);
    ScriptValue a = Value_MakeUndefined();
    JS_GetPropertyValue(o.obj, &a, "a");
    EXPECT_EQ(a.real, 2) << "the later entry is found";
    EXPECT_EQ(JS_FindInternal(o.obj, "[[Call_Cpp]]"), nullptr);
    ScriptValue type = Call("@@typeof@@", {o});
    EXPECT_EQ(Text(type), "object");
    // An accessor literal takes only function objects: a number never becomes an object reference.
    QZObjectBase* getter = JS_CreateNativeFunction(Nothing, 0, false);
    // The number stands in the setter's place and is ignored, which leaves slot 1 unset; the
    // getter, passed second, goes to slot 0.
    ScriptValue pair = Call("@@NewProperty@@", {Value_MakeReal(12345), ObjectValue(getter)});
    ASSERT_EQ(pair.Kind(), VALUE_OBJECT);
    EXPECT_EQ(pair.obj->GetVariableSlot(0)->Kind(), VALUE_ACCESSOR);
    EXPECT_EQ(pair.obj->GetVariableSlot(0)->obj, getter);
    EXPECT_EQ(pair.obj->GetVariableSlot(1)->Kind(), VALUE_UNSET);
}

TEST_F(FunctionHookTest, ForInHooksIterateAndCheckTheIterator)
{
    ScriptValue null{};
    null.kind = VALUE_NULL;
    // Null and undefined have nothing to iterate, so the loop gets undefined in place of an
    // iterator.
    EXPECT_EQ(Call("@@ForInIterator@@", {null}).Kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call("@@ForInIterator@@", {Value_MakeUndefined()}).Kind(), VALUE_UNDEFINED);
    // The delete hook accepts that undefined without a report, so a loop over nothing can still
    // end normally. Asking it for a next name is the error.
    Call("@@ForInIteratorDelete@@", {Value_MakeUndefined()});
    EXPECT_EQ(errors.text().find("For-in loop stack inbalance"), std::string::npos);
    Call("@@ForInIteratorGetNext@@", {Value_MakeUndefined()});
    EXPECT_NE(errors.text().find("For-in loop stack inbalance - expecting the iterator to be on top of the stack at this point"),
              std::string::npos);
    // The report just provoked must be gone, because the test ends by expecting no error text at
    // all.
    errors.reset();
    ScriptValue o = Call("@@NewObject@@", {Str("x"), Value_MakeReal(1), Str("y"), Value_MakeReal(2)});
    ScriptValue it = Call("@@ForInIterator@@", {o});
    ASSERT_EQ(it.Kind(), VALUE_ITERATOR);
    // A set is used, so the order of the names is left open here.
    std::set<std::string> names;
    // The limit of ten steps keeps an iterator that never ends from hanging the test; two names
    // and the final undefined need three.
    for (int guard = 0; guard < 10; ++guard) {
        ScriptValue name = Call("@@ForInIteratorGetNext@@", {it});
        if (name.Kind() == VALUE_UNDEFINED) break;
        names.insert(Text(name));
        Value_Release(&name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"x", "y"}));
    // The iterator is deleted after its last step, and doing so must not report anything.
    Call("@@ForInIteratorDelete@@", {it});
    EXPECT_EQ(errors.text(), "");
}

} // namespace
