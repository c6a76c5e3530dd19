// The compiled-code hooks over script objects, called by name through the call gate: typeof, new,
// instanceof, this, object and accessor literals, for-in iteration, throw and catch.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CompiledHooks.h"
#include "runner/instance/Instance.h"
#include "runner/scriptobj/CompiledCodeHooks.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"
#include "tests/scriptobj/ScriptObjectTestSupport.h"

#include <vector>

namespace {

// Runs the hooks that compiled script code uses for its language operations, looking each one up
// by name and calling it through the same gate as other built-ins. The fixture empties the
// function table, registers the hooks and installs them before every test. Results come back as
// script values, while thrown errors are seen either as the pending exception, when a handler
// claims them, or as runtime error text, when none does. Iterators have to be handed back to the
// delete hook after use.
class CompiledCodeHooksTest : public ScriptObjectTest {
protected:
    void SetUp() override
    {
        ScriptObjectTest::SetUp();
        // The table is emptied first, so that a lookup by name finds the entries registered just
        // below.
        Code_Function_Free();
        JS_RegisterHooks();
        JS_InstallHooks();
    }
    void TearDown() override
    {
        Code_Function_Free();
        ScriptObjectTest::TearDown();
    }
    ScriptValue Call(const char* name, std::vector<ScriptValue> args, CInstance* self = nullptr)
    {
        int32_t number = -1;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        // The result starts as undefined, so a hook that writes no answer is seen as undefined.
        ScriptValue result = Value_MakeUndefined();
        std::vector<ScriptValue*> pointers;
        // The gate takes an array of pointers. They point into args, which is this function's own
        // copy and outlives the call.
        for (ScriptValue& a : args) pointers.push_back(&a);
        Code_CallBuiltin(self, self, result, static_cast<int32_t>(args.size()), number, pointers.data());
        return result;
    }
    static ScriptValue Obj(QZObjectBase* o)
    {
        ScriptValue v = Value_MakeUndefined();
        Value_SetObject(&v, o);
        return v;
    }
    static ScriptValue Str(const char* text)
    {
        ScriptValue v = Value_MakeUndefined();
        Value_SetString(&v, text);
        return v;
    }
    std::string PendingMessage()
    {
        // A pending value that is not an object has no message to read, so it is answered like no
        // exception at all.
        if (!JS_Exception().isPending || !Value_IsObject(&JS_Exception().pending)) return "<none>";
        ScriptValue m;
        JS_GetPropertyValue(JS_Exception().pending.obj, &m, "message");
        return Text(m);
    }
};

void Nothing(ScriptValue&, QZObjectBase*, QZObjectBase*, int, ScriptValue*) {}

TEST_F(CompiledCodeHooksTest, TypeOf)
{
    // A native function object counts as a function, but the wrapper made for a built-in answers
    // as a plain object.
    ScriptValue native = Obj(JS_CreateNativeFunction(Nothing, 0, false));
    ScriptValue wrapper = Obj(JS_CreateBuiltinFunction(nullptr, 0));
    ScriptValue big = Value_MakeUndefined(), null = Value_MakeUndefined();
    // Only the kind is set, because typeof decides by kind here.
    big.kind = VALUE_INT64;
    null.kind = VALUE_NULL;
    struct Case { ScriptValue v; const char* type; } cases[] = {
        {native, "function"}, {wrapper, "object"}, {big, "number"}, {null, "object"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(Call("@@typeof@@", {c.v})), c.type);
}

TEST_F(CompiledCodeHooksTest, NewOfScriptFunctionWithANumberPrototypeGivesANullPrototype)
{
    ScriptValue f = Value_MakeUndefined();
    JS_CreateObject(&f);
    // A plain object becomes usable with new once it has this internal entry. Slot 0, set below,
    // is where the constructor looks for the prototype; 4 is not an object, so the new object gets
    // a null prototype.
    JS_AddPointer(f.obj, "[[Construct]]", reinterpret_cast<void*>(&JS_ScriptFunction_Construct), 0);
    *f.obj->GetVariableSlot(0) = Value_MakeReal(4);
    ScriptValue made = Call("@@new@@", {f});
    ASSERT_TRUE(Value_IsObject(&made));
    EXPECT_EQ(JS_PrototypeOf(made.obj), nullptr);
    EXPECT_EQ(JS_FindInternal(made.obj, "[[Prototype]]")->Kind(), VALUE_NULL);
}

TEST_F(CompiledCodeHooksTest, NewAndInstanceOfErrorsThrowTheirTypes)
{
    bool handled = false;
    ObjectModelHooks hooks;
    // The handler is a lambda without captures, so it reaches the local flag through a static
    // pointer, which is set again on every run.
    static bool* seen;
    seen = &handled;
    // Answering true claims that a handler exists, so the exception stays pending and can be
    // examined instead of ending as a runtime error.
    hooks.findHandler = [] { return *seen = true; }; // a frame takes every exception
    ObjectModel_SetHooks(hooks);
    // For instanceof the constructor, the right-hand operand, is the first argument. So the third
    // row fails on a plain object that is no function, and the fourth on a number that is no
    // object.
    struct Case { const char* hook; std::vector<ScriptValue> args; const char* message; } cases[] = {
        {"@@new@@", {Value_MakeReal(3)}, "Trying to construct something which isn't an object"},
        {"@@new@@", {ScriptValue{{0}, 0, VALUE_UNSET}}, "Trying to find a constructor which does not exist"},
        {"@@instanceof@@", {Obj(JS_NewObjectBase()), Value_MakeReal(1)},
         "Trying to find instances of something which isn't a function (2)"},
        {"@@instanceof@@", {Value_MakeReal(1), Value_MakeReal(1)},
         "Trying to look for instances of something which isn't an object"},
    };
    for (Case& c : cases) {
        handled = false;
        Call(c.hook, c.args);
        EXPECT_TRUE(handled);
        EXPECT_EQ(PendingMessage(), c.message);
        // Finishing the catch clears the pending exception, so the next case cannot pass on this
        // one's message.
        Call("@@finish_catch@@", {});
        EXPECT_FALSE(JS_Exception().isPending);
    }
    // The installed handler writes to a local of this test through the static pointer, so it must
    // be removed before the test returns.
    ObjectModel_SetHooks(ObjectModelHooks{});
}

TEST_F(CompiledCodeHooksTest, ThrowWithoutAHandlerIsARuntimeErrorWithTheText)
{
    Call("@@throw@@", {Str("boom")});
    EXPECT_NE(errors.text().find("Unable to find a handler for exception boom"), std::string::npos);
}

TEST_F(CompiledCodeHooksTest, ThisGivesAnObjectValueOfSelf)
{
    CInstance self(0, 0, 100001, -1, false);
    ScriptValue r = Call("@@This@@", {}, &self);
    ASSERT_EQ(r.Kind(), VALUE_OBJECT);
    EXPECT_EQ(r.obj, static_cast<QZObjectBase*>(&self));
    // Without a self the hook answers null, not undefined.
    EXPECT_EQ(Call("@@This@@", {}).Kind(), VALUE_NULL);
}

TEST_F(CompiledCodeHooksTest, ObjectLiteralAccessorLiteralAndForIn)
{
    ScriptValue empty = Call("@@NewObject@@", {});
    ASSERT_TRUE(Value_IsObject(&empty));
    // An object without entries still gets a real iterator, which ends at its first step and must
    // still be deleted.
    ScriptValue it = Call("@@ForInIterator@@", {empty});
    ASSERT_EQ(it.Kind(), VALUE_ITERATOR);
    EXPECT_EQ(Call("@@ForInIteratorGetNext@@", {it}).Kind(), VALUE_UNDEFINED);
    Call("@@ForInIteratorDelete@@", {it});

    // Arguments are name and value pairs: s2 is 1, then b is 2 and b again is 3.
    ScriptValue o = Call("@@NewObject@@", {Str("s2"), Value_MakeReal(1), Str("b"), Value_MakeReal(2), Str("b"),
                                           Value_MakeReal(3)});
    ScriptValue b;
    JS_GetPropertyValue(o.obj, &b, "b");
    EXPECT_EQ(b.real, 3); // the later of two entries
    EXPECT_EQ(o.obj->GetVariableSlot(2)->real, 1);
    it = Call("@@ForInIterator@@", {o});
    std::vector<std::string> names;
    for (;;) {
        ScriptValue n = Call("@@ForInIteratorGetNext@@", {it});
        if (n.Kind() != VALUE_STRING) break;
        names.push_back(Text(n));
        // Each name is released after its text has been copied.
        Value_Free(&n);
    }
    Call("@@ForInIteratorDelete@@", {it});
    // The repeated name is listed twice, although a lookup finds only the later entry.
    EXPECT_EQ(names, (std::vector<std::string>{"s2", "b", "b"}));

    ScriptValue getter = Obj(JS_CreateNativeFunction(Nothing, 0, false));
    // The setter comes first and the getter second, but in the pair the getter is in slot 0 and
    // the setter in slot 1.
    ScriptValue pair = Call("@@NewProperty@@", {Value_MakeUndefined(), getter});
    ASSERT_TRUE(Value_IsAccessorPair(&pair));
    EXPECT_EQ(pair.obj->GetVariableSlot(0)->Kind(), VALUE_ACCESSOR);
    EXPECT_EQ(pair.obj->GetVariableSlot(0)->obj, getter.obj);
    EXPECT_EQ(pair.obj->GetVariableSlot(1)->Kind(), VALUE_UNSET);

    EXPECT_EQ(Call("@@ForInIterator@@", {ScriptValue{{0}, 0, VALUE_NULL}}).Kind(), VALUE_UNDEFINED);
    // Deleting an undefined iterator is quiet, because a loop over null has none to delete;
    // stepping one is an error.
    Call("@@ForInIteratorDelete@@", {Value_MakeUndefined()});
    EXPECT_TRUE(errors.text().empty());
    Call("@@ForInIteratorGetNext@@", {Value_MakeUndefined()});
    EXPECT_NE(errors.text().find("For-in loop stack inbalance"), std::string::npos);
}

} // namespace
