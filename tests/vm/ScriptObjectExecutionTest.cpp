// Name-keyed execution: the compiled-code hooks over function objects, throws that unwind the interpreter
// to the catching code, calls through values and the limits and refusals that keep outside code safe.
#include "VMTestSupport.h"

#include <functional>

#include "runner/core/CompiledHooks.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/vm/VMStack.h"
#include "runner/instance/Instance.h"
#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"

using namespace datafile;

namespace {

Assembler& PushSmallNumber(Assembler& a, int16_t n) { return a.pushI(n).conv(I, V); }
// A string through a local, which makes it a value (local slot 3: slot 0 of a function's environment is
// its arguments object).
Assembler& PushText(Assembler& a, const std::string& text)
{
    return a.pushS(text).pop(-7, S, "t", -7, 3).pushL("t", 3);
}

QZObjectBase* NewObject()
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    return v.obj;
}

ScriptValue ObjectValue(QZObjectBase* object)
{
    ScriptValue v = Value_MakeUndefined();
    Value_SetObject(&v, object);
    return v;
}

std::string ReadText(QZObjectBase* object, const char* name)
{
    ScriptValue v = Value_MakeUndefined();
    JS_GetPropertyValue(object, &v, name);
    // A stored property reads as a bit copy: nothing to release.
    return v.Kind() == VALUE_STRING && Value_GetStringText(&v) ? Value_GetStringText(&v) : "<none>";
}

int g_Recursions = 0;
QZObjectBase* g_Recursive = nullptr;
int g_Boxes = 0;

// A built-in that calls a script function through the object model, which calls the built-in again.
void T_Recurse(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    ++g_Recursions;
    ScriptValue out = Value_MakeUndefined();
    JS_CallFunction(g_Recursive, &out, g_Recursive, 0, nullptr);
    Value_Release(&out);
}

// A pointer value whose payload is any number at all, as a built-in that makes pointers can give.
void T_ForgedPointer(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    result.ptr = reinterpret_cast<void*>(uintptr_t{0x12345678});
    result.flags = 0;
    result.kind = VALUE_PTR;
}

QZObjectBase* g_Target = nullptr;
void T_TargetPointer(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    result.ptr = g_Target;
    result.flags = 0;
    result.kind = VALUE_PTR;
}

// What a built-in sees as self and other: 1 an instance, 0 none, -1 anything else; and what is withheld
// from it (1 a script object is).
void T_Seen(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue*)
{
    auto seen = [](const CInstance* o) { return !o ? 0 : o->objectKind == OBJECT_KIND_INSTANCE ? 1 : -1; };
    Value_SetReal(&result, 1000 * seen(self) + 100 * seen(other) + 10 * (VM_WithheldSelf(false) != nullptr) +
                               (VM_WithheldSelf(true) != nullptr));
}

void T_Native(ScriptValue& result, QZObjectBase*, QZObjectBase*, int argc, ScriptValue*)
{
    Value_SetReal(&result, 40 + argc);
}

class ScriptObjectRun : public VMTest {
protected:
    void SetUp() override
    {
        VMTest::SetUp();
        Variable_ResetNames();
        Variable_SetFormatVersion(15);
        Variable_InitNameTables(4, 4);
        const char* names[4] = {"s0", "s1", "member", "s3"};
        for (int i = 0; i < 4; ++i) Variable_AddName(names[i], VARIABLE_SCOPE_INSTANCE, i);
        JS_RegisterHooks();
        Code_Function_Add("t_recurse", T_Recurse, 0, 0);
        Code_Function_Add("t_forged", T_ForgedPointer, 0, 0);
        Code_Function_Add("t_target", T_TargetPointer, 0, 0);
        Code_Function_Add("t_seen", T_Seen, 0, 0);
        ObjectModelHooks hooks;
        hooks.runScript = VM_RunScriptFunction;
        hooks.findHandler = VM_FindExceptionHandler;
        ObjectModel_SetHooks(hooks);
        ObjectModel_Start();
        JS_InitBuiltinObjects();
        VM_InstallObjectHooks();
        g_Boxes = 0;
        g_CoreUpCalls.errorDisplay.messageBox = [](const char*, const char* caption) {
            if (std::string(caption) == "Stack overflow...") ++g_Boxes;
            return 0;
        };
    }
    void TearDown() override
    {
        g_CoreUpCalls.errorDisplay.messageBox = nullptr;
        ObjectModel_Reset();
        ObjectModel_SetHooks({});
        Variable_ResetNames();
        VMTest::TearDown();
    }
    // Calls a registered hook as compiled code does.
    static ScriptValue CallHook(const char* name, std::vector<ScriptValue> args, CInstance* self = nullptr)
    {
        int32_t number = -1;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        ScriptValue result = Value_MakeUndefined();
        Code_Function_Entry(number)->function(result, self, self, static_cast<int>(args.size()), args.data());
        return result;
    }
    // A script of the table as a script function.
    QZObjectBase* ScriptFunction(int32_t index, const Assembler& code, const char* name)
    {
        AddScript(index, code, name);
        return JS_NewScriptFunction(Script_Data(index), nullptr);
    }
    // try { <body> } catch (e) { return e } with the catch block's position filled in: the exception the
    // catch finds on the stack is what the run gives.
    TestCode& TryCatch(const std::function<void(Assembler&)>& body, bool finishCatch = true)
    {
        int16_t at = 0;
        for (int pass = 0; pass < 2; ++pass) {
            Assembler a;
            PushSmallNumber(a, -1);
            PushSmallNumber(a, at).call("@@try_hook@@", 2).popz(V);
            body(a);
            a.call("@@try_unhook@@", 0).popz(V);
            PushText(a, "no throw").ret(V);
            a.label("catch").pop(-7, V, "e", -7, 2).call("@@try_unhook@@", 0).popz(V);
            if (finishCatch) a.call("@@finish_catch@@", 0).popz(V);
            a.pushL("e", 2).ret(V);
            at = static_cast<int16_t>(a.offsetOf("catch"));
            if (pass == 1) codes_.push_back(std::make_unique<TestCode>(a));
        }
        return *codes_.back();
    }
    std::vector<std::unique_ptr<TestCode>> codes_;
};

TEST_F(ScriptObjectRun, TypeOfTellsCallableObjectsByTheirOwnCallEntries)
{
    QZObjectBase* native = JS_CreateNativeFunction(T_Native, 0, false);
    QZObjectBase* wrapper = JS_CreateBuiltinFunction(reinterpret_cast<void*>(&T_Native), 0);
    ScriptValue int64{};
    int64.i64 = 1;
    int64.kind = VALUE_INT64;
    ScriptValue null{};
    null.kind = VALUE_NULL;
    const struct {
        const char* name;
        ScriptValue value;
        const char* type;
    } cases[] = {
        {"native function", ObjectValue(native), "function"},
        {"script function", ObjectValue(ScriptFunction(0, Assembler().exit(), "scr_f")), "function"},
        {"built-in variable wrapper only", ObjectValue(wrapper), "object"},
        {"plain object", ObjectValue(NewObject()), "object"},
        {"null", null, "object"},
        {"int64", int64, "number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptValue r = CallHook("@@typeof@@", {c.value});
        EXPECT_EQ(Text(r), c.type);
        Value_Release(&r);
    }
}

TEST_F(ScriptObjectRun, NewOfAScriptFunctionLinksItsPrototypeObjectOrNull)
{
    QZObjectBase* f = ScriptFunction(0, Assembler().pushI(5).conv(I, V).pop(-1, V, "member", -1, 2).exit(), "scr_ctor");
    ScriptValue made = CallHook("@@new@@", {ObjectValue(f)});
    ASSERT_EQ(made.Kind(), VALUE_OBJECT);
    EXPECT_EQ(JS_PrototypeOf(made.obj), f->GetVariableSlot(0)->obj) << "the function's prototype object";
    // The constructor ran with the new object as self.
    ScriptValue member = Value_MakeUndefined();
    JS_GetPropertyValue(made.obj, &member, "member");
    EXPECT_EQ(member.Kind(), VALUE_REAL);
    EXPECT_EQ(member.real, 5);
    // A prototype slot holding a number gives an object whose prototype is null.
    Value_SetReal(f->GetVariableSlot(0), 3);
    ScriptValue bare = CallHook("@@new@@", {ObjectValue(f)});
    ASSERT_EQ(bare.Kind(), VALUE_OBJECT);
    EXPECT_EQ(JS_PrototypeOf(bare.obj), nullptr);
    EXPECT_EQ(JS_FindInternal(bare.obj, "[[Prototype]]")->Kind(), VALUE_NULL);
}

TEST_F(ScriptObjectRun, NewAndCallvOfWhatIsNoFunctionThrowTheirErrors)
{
    // Each throw is caught by the code that ran it: the run gives the error object.
    const struct {
        const char* name;
        std::function<void(Assembler&)> body;
        const char* type;
        const char* message;
    } cases[] = {
        {"new of a number", [](Assembler& a) { PushSmallNumber(a, 3).call("@@new@@", 1).popz(V); }, "TypeError",
         "Trying to construct something which isn't an object"},
        {"new of a plain object", [](Assembler& a) { a.call("@@NewObject@@", 0).call("@@new@@", 1).popz(V); },
         "TypeError", "Trying to construct something that isn't a function"},
        {"callv of an unset value",
         [](Assembler& a) { PushSmallNumber(a, 0).pushV(-14, "s0", -1, 0).raw(0xD9u << 24 | V << 16 | 0).popz(V); },
         "ReferenceError", "Invalid callv target"},
        {"callv of a number",
         [](Assembler& a) { PushSmallNumber(PushSmallNumber(a, 0), 1).raw(0xD9u << 24 | V << 16 | 0).popz(V); }, "TypeError",
         "Invalid callv target #2"},
        {"callv of a plain object",
         [](Assembler& a) { PushSmallNumber(a, 0).call("@@NewObject@@", 0).raw(0xD9u << 24 | V << 16 | 0).popz(V); },
         "TypeError", "Invalid callv target #1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptValue result{};
        result.kind = VALUE_UNSET;
        ASSERT_TRUE(VM_ExecCode(TryCatch(c.body).code.get(), nullptr, nullptr, &result)) << g_Core.errorDisplay.lastError;
        ASSERT_EQ(result.Kind(), VALUE_OBJECT);
        EXPECT_EQ(ReadText(result.obj, "name"), c.type);
        EXPECT_EQ(ReadText(result.obj, "message"), c.message);
        EXPECT_FALSE(JS_Exception().isPending);
    }
}

TEST_F(ScriptObjectRun, AThrowInACalledScriptResumesAtTheCallersCatchWithTheException)
{
    Assembler thrower;
    PushText(thrower, "boom").call("@@throw@@", 1).popz(V);
    PushText(thrower, "after the throw").ret(V); // never reached
    AddScript(0, thrower, "scr_throw");
    auto body = [](Assembler& a) {
        PushSmallNumber(a, 7); // left on the stack by the try block: cut away at the catch
        a.call("scr_throw", 0).popz(V).popz(V);
    };
    EXPECT_EQ(Run(TryCatch(body, false)), "boom");
    EXPECT_EQ(error_, "");
    EXPECT_TRUE(JS_Exception().isPending) << "pending until the catch finishes";
    EXPECT_FALSE(JS_Exception().unwinding);
    EXPECT_EQ(Run(TryCatch(body, true)), "boom");
    EXPECT_FALSE(JS_Exception().isPending) << "@@finish_catch@@ clears it";
    EXPECT_EQ(VMStrings_LiveCount(), 0u);
}

TEST_F(ScriptObjectRun, AThrowThroughANestedRunEndsTheInnerRunAndCatchesOutside)
{
    // The script function runs in a run of its own (JS_CallFunction from a built-in); the throw ends it and
    // the outer run's catch takes the exception.
    Assembler inner;
    PushText(inner, "inner").call("@@throw@@", 1).popz(V).exit();
    g_Recursive = ScriptFunction(0, inner, "scr_inner");
    Code_Function_Add("t_call", [](ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) {
        JS_CallFunction(g_Recursive, &r, g_Recursive, 0, nullptr);
    }, 0, 0);
    EXPECT_EQ(Run(TryCatch([](Assembler& a) { a.call("t_call", 0).popz(V); })), "inner");
    EXPECT_EQ(error_, "");
}

TEST_F(ScriptObjectRun, AThrowNoRunCatchesIsTheFatalReport)
{
    Assembler a;
    PushText(a, "lost").call("@@throw@@", 1).popz(V);
    PushText(a, "after").ret(V);
    TestCode code(a);
    Run(code);
    EXPECT_NE(error_.find("Unable to find a handler for exception lost"), std::string::npos) << error_;
    EXPECT_FALSE(JS_Exception().unwinding);
}

TEST_F(ScriptObjectRun, ThisAndOtherAreObjectValuesOfSelfAndOther)
{
    auto* instance = new CInstance(0, 0, 100001, 0, false);
    ScriptValue self = CallHook("@@This@@", {}, instance);
    EXPECT_EQ(self.Kind(), VALUE_OBJECT);
    EXPECT_EQ(self.obj, instance);
    // A plain object running as a script function's this reaches no built-in as an instance, yet @@This@@
    // still answers it.
    QZObjectBase* target = NewObject();
    QZObjectBase* f = ScriptFunction(0, Assembler().call("@@This@@", 0).ret(V), "scr_this");
    ScriptValue out = Value_MakeUndefined();
    EXPECT_EQ(JS_CallFunction(target, &out, f, 0, nullptr), 0);
    EXPECT_EQ(out.Kind(), VALUE_OBJECT);
    EXPECT_EQ(out.obj, target);
    delete instance;
}

// A built-in never gets a script object as self or other: a run for one (a script function's this), a with
// over one, and a script function called through a value withhold it, each with the built-in called in
// every form (one to three arguments, its result dropped or kept); an instance's run withholds nothing.
TEST_F(ScriptObjectRun, BuiltInsSeeInstancesOnlyAndTheRestIsWithheld)
{
    auto calls = [](Assembler& a) -> Assembler& {
        a.call("t_seen", 0);
        for (int n = 1; n <= 4; ++n) {
            for (int k = 0; k < n; ++k) PushSmallNumber(a, int16_t(k));
            a.call("t_seen", n).popz(V);
            for (int k = 0; k < n; ++k) PushSmallNumber(a, int16_t(k));
            a.call("t_seen", n).binary(OpAdd, V, V);
        }
        return a; // five times what one call saw
    };
    auto* instance = new CInstance(0, 0, 100001, 0, false);
    Assembler plainBody;
    TestCode plain(calls(plainBody).ret(V), "scr_seen");
    ScriptValue result = Value_MakeUndefined();
    ASSERT_TRUE(VM_ExecCode(plain.code.get(), instance, nullptr, &result));
    EXPECT_EQ(Text(result), "5000"); // self an instance, no other, nothing withheld

    // Each way below on its own, as the first to make a script object self or other since the vm's reset.
    auto onItsOwn = [] { g_VM.run.objectSelves = false; };
    // The script function's this: withheld as self and other.
    QZObjectBase* target = NewObject();
    onItsOwn();
    Assembler body;
    QZObjectBase* f = ScriptFunction(0, calls(body).ret(V), "scr_this_seen");
    ScriptValue out = Value_MakeUndefined();
    EXPECT_EQ(JS_CallFunction(target, &out, f, 0, nullptr), 0);
    EXPECT_EQ(Text(out), "55");

    // With over the object from an instance's run: self withheld, other the instance.
    Assembler with;
    with.pushL("o", 3).pushenv("end").label("body");
    calls(with).pop(-7, V, "r", -7, 2);
    with.label("end").popenv("body").pushL("r", 2).ret(V);
    TestCode withCode(with, "scr_with_seen");
    withCode.words[2] |= 1u << 23; // the name-keyed form of pushenv
    // A run for the instance, the target in local 3 and the function in local 2.
    auto fromInstance = [&](TestCode& code) {
        QZObjectBase* locals = QZObjectBase_Alloc(8, VALUE_UNSET, true);
        locals->slots[3] = ObjectValue(target);
        locals->slots[2] = ObjectValue(f);
        onItsOwn();
        EXPECT_TRUE(VM_ExecCode(code.code.get(), instance, instance, &result, locals));
        QZObjectBase_Free(locals);
        return Text(result);
    };
    EXPECT_EQ(fromInstance(withCode), "550");

    // Called through the function's value: this the target again.
    Assembler through;
    through.pushL("t", 3).pushL("f", 2).raw(0xD9u << 24 | V << 16 | 0).ret(V);
    TestCode throughCode(through, "scr_callv_seen");
    EXPECT_EQ(fromInstance(throughCode), "55");
    delete instance;
}

// A plain run's own locals start with its self in slot 0; locals a caller gives are left as they are.
TEST_F(ScriptObjectRun, SlotZeroOfARunsOwnLocalsHoldsItsSelf)
{
    auto* instance = new CInstance(0, 0, 100001, 0, false);
    TestCode code(Assembler().pushL("l0", 0).ret(V), "scr_slot0");
    ScriptValue result = Value_MakeUndefined();
    ASSERT_TRUE(VM_ExecCode(code.code.get(), instance, instance, &result));
    EXPECT_EQ(result.Kind(), VALUE_OBJECT);
    EXPECT_EQ(result.obj, instance);

    QZObjectBase* given = QZObjectBase_Alloc(8, VALUE_UNSET, true);
    given->slots[0] = Value_MakeReal(3);
    ASSERT_TRUE(VM_ExecCode(code.code.get(), instance, instance, &result, given));
    EXPECT_EQ(Text(result), "3");
    QZObjectBase_Free(given);
    delete instance;
}

TEST_F(ScriptObjectRun, CallvRunsScriptAndNativeFunctionsWithTheirThisAndArguments)
{
    // A script function: self is the this-object; the first argument read through the arguments object
    // of its own scope (-13 with scope 0, element 0).
    Assembler body;
    body.rawOperand(0xC0u << 24 | V << 16 | 0xFFF3u, kVarNoIndex | kVarImmediateInstance);
    body.pop(-1, V, "member", -1, 2).pushV(-1, "member", -1, 2).ret(V);
    QZObjectBase* f = ScriptFunction(0, body, "scr_method");
    QZObjectBase* target = NewObject();
    g_Target = target;
    Code_Function_Add("t_function", [](ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) {
        Value_SetObject(&r, g_Recursive);
    }, 0, 0);
    g_Recursive = f;
    Assembler a;
    PushSmallNumber(a, 9).call("t_target", 0).call("t_function", 0).raw(0xD9u << 24 | V << 16 | 1).ret(V);
    TestCode code(a);
    EXPECT_EQ(Run(code), "9");
    EXPECT_EQ(error_, "");
    ScriptValue stored = Value_MakeUndefined();
    JS_GetPropertyValue(target, &stored, "member");
    EXPECT_EQ(stored.real, 9);
    // A native function gives its result at once.
    g_Recursive = JS_CreateNativeFunction(T_Native, 0, false);
    TestCode native(a);
    EXPECT_EQ(Run(native), "41");
}

// A script function called through callv, and one called through JS_CallFunction, is each one profiler
// sample of its code's index, ended when the call returns.
TEST_F(ScriptObjectRun, ScriptFunctionCallsAreProfilerSamplesOfTheirCode)
{
    Assembler body;
    PushSmallNumber(body, 5).ret(V);
    QZObjectBase* f = ScriptFunction(0, body, "scr_sampled");
    const ScriptValue* script = JS_OwnPointer(f, "[[Call_Script]]");
    ASSERT_NE(script, nullptr);
    CCode* sampled = static_cast<CScript*>(script->ptr)->code;
    uint32_t key = (uint32_t{PROFILE_CODE} << 28) | (static_cast<uint32_t>(sampled->index) & 0x0FFFFFFFu);
    auto samples = [&] {
        int64_t calls = 0;
        for (const ProfilerNode& n : g_Process.profiler.nodes)
            if (n.key == key) calls += n.calls;
        return calls;
    };
    std::string path = ::testing::TempDir() + "callv_profile.txt";
    g_Process.profiler.Start(path.c_str(), 0);
    g_Process.profiler.BeginFrame();
    ASSERT_TRUE(g_Process.profilerFrameSampling);
    int32_t before = g_Process.profiler.current;

    g_Recursive = f;
    Code_Function_Add("t_function", [](ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) {
        Value_SetObject(&r, g_Recursive);
    }, 0, 0);
    QZObjectBase* target = NewObject();
    g_Target = target;
    Assembler a;
    a.call("t_target", 0).call("t_function", 0).raw(0xD9u << 24 | V << 16 | 0).ret(V);
    TestCode code(a);
    EXPECT_EQ(Run(code), "5");
    EXPECT_EQ(samples(), 1);
    EXPECT_EQ(g_Process.profiler.current, before); // the sample was ended

    ScriptValue out = Value_MakeUndefined();
    EXPECT_EQ(JS_CallFunction(target, &out, f, 0, nullptr), 0);
    EXPECT_EQ(out.real, 5);
    EXPECT_EQ(samples(), 2);
    EXPECT_EQ(g_Process.profiler.current, before);
    g_Process.profiler.EndFrame();
    g_Process.profiler.Stop();
    std::remove(path.c_str());
}

TEST_F(ScriptObjectRun, RecursionThroughCallFunctionMeetsTheNestedRunCap)
{
    g_Recursive = ScriptFunction(0, Assembler().call("t_recurse", 0).popz(V).exit(), "scr_recurse");
    g_Recursions = 0;
    ScriptValue out = Value_MakeUndefined();
    JS_CallFunction(g_Recursive, &out, g_Recursive, 0, nullptr);
    EXPECT_EQ(g_Recursions, VM_MAX_NESTED_RUNS);
    EXPECT_EQ(g_Boxes, 1) << "the run past the cap is refused with the message box";
    EXPECT_EQ(VM_CurrentFrame(), nullptr);
}

TEST_F(ScriptObjectRun, APointerValueIsAnObjectOnlyWhenTheObjectTableHoldsIt)
{
    g_Target = NewObject();
    Value_SetReal(g_Target->GetVariableSlot(2), 6); // "member"
    // A member read through the pointer of a live object reads it.
    Assembler live;
    live.call("t_target", 0).pushV(-9, "member", -1, 2).ret(V);
    TestCode liveCode(live);
    EXPECT_EQ(Run(liveCode), "6");
    // A forged pointer is no object: the read throws (caught here), nothing is followed.
    ScriptValue result{};
    result.kind = VALUE_UNSET;
    TestCode& forged = TryCatch([](Assembler& a) { a.call("t_forged", 0).pushV(-9, "member", -1, 2).popz(V); });
    ASSERT_TRUE(VM_ExecCode(forged.code.get(), nullptr, nullptr, &result));
    ASSERT_EQ(result.Kind(), VALUE_OBJECT);
    EXPECT_EQ(ReadText(result.obj, "name"), "TypeError");
    // A with-block over it is refused too.
    Assembler with;
    with.call("t_forged", 0).pushenv("end").label("body").popenv("body").label("end");
    TestCode withCode(with);
    withCode.words[2] |= 1u << 23; // the name-keyed form (after the call and its operand)
    Run(withCode);
    EXPECT_NE(error_.find("\n\nFOo\n"), std::string::npos) << error_;
}

TEST_F(ScriptObjectRun, MembersOfObjectValuesAreReadAndStoredThroughTheObjectModel)
{
    // o.member = 4; return o.member + o.missing-is-undefined test through typeof
    Assembler a;
    a.call("@@NewObject@@", 0).pop(-7, V, "o", -7, 1);
    PushSmallNumber(a, 4).pushL("o", 1).pop(-9, V, "member", -1, 2);
    a.pushL("o", 1).pushV(-9, "s3", -1, 3).call("@@typeof@@", 1).pop(-7, V, "t", -7, 2);
    a.pushL("o", 1).pushV(-9, "member", -1, 2).ret(V);
    TestCode code(a);
    EXPECT_EQ(Run(code), "4");
    EXPECT_EQ(error_, "");
}

// The run's result as text: bools by name, a caught error as "Type: message".
std::string Outcome(TestCode& code)
{
    ScriptValue result{};
    result.kind = VALUE_UNSET;
    if (!VM_ExecCode(code.code.get(), nullptr, nullptr, &result)) return "error: " + g_Core.errorDisplay.lastError;
    std::string text;
    if (result.Kind() == VALUE_BOOL) text = result.real != 0 ? "true" : "false";
    else if (result.Kind() == VALUE_OBJECT) text = ReadText(result.obj, "name") + ": " + ReadText(result.obj, "message");
    else if (result.Kind() == VALUE_STRING) text = Value_GetStringText(&result) ? Value_GetStringText(&result) : "";
    else if (result.Kind() == VALUE_REAL) {
        char buffer[64];
        snprintf(buffer, sizeof buffer, "%g", result.real);
        text = buffer;
    }
    else text = "kind " + std::to_string(result.Kind());
    Value_Release(&result);
    return text;
}

TEST_F(ScriptObjectRun, ScriptObjectFormsOfTheOperatorsConvertAsScriptOperatorsDo)
{
    using Build = std::function<void(Assembler&)>;
    auto one = [](Assembler& a) { PushText(a, "1"); };
    auto five = [](Assembler& a) { PushText(a, "5"); };
    auto unset = [](Assembler& a) { a.pushV(-14, "s0", -1, 0); };
    const struct {
        const char* name;
        Build build;
        const char* result;
    } cases[] = {
        {"\"1\" + 2 joins", [&](Assembler& a) { one(a); PushSmallNumber(a, 2).binary(OpAdd, V, V, 0x100); }, "12"},
        {"\"1\" + 2 numeric", [&](Assembler& a) { one(a); PushSmallNumber(a, 2).binary(OpAdd, V, V, 0x200); }, "3"},
        {"\"5\" - 2", [&](Assembler& a) { five(a); PushSmallNumber(a, 2).binary(OpSub, V, V, 0x100); }, "3"},
        {"\"5\" << 1", [&](Assembler& a) { five(a); PushSmallNumber(a, 1).binary(OpShl, V, V, 0x100); }, "10"},
        {"-1 >>> 28", [&](Assembler& a) { PushSmallNumber(PushSmallNumber(a, -1), 28).binary(OpShr, V, V, 0x8100); }, "15"},
        {"\"1\" == 1", [&](Assembler& a) { one(a); PushSmallNumber(a, 1).set(12, V, V).conv(B, V); }, "true"},
        {"\"1\" === 1", [&](Assembler& a) { one(a); PushSmallNumber(a, 1).set(14, V, V).conv(B, V); }, "false"},
        {"\"1\" < 2", [&](Assembler& a) { one(a); PushSmallNumber(a, 2).set(7, V, V).conv(B, V); }, "true"},
        {"+\"5\"", [&](Assembler& a) { five(a); a.unary(OpNeg, V, 2); }, "5"},
        {"-\"5\"", [&](Assembler& a) { five(a); a.unary(OpNeg, V, 1); }, "-5"},
        {"!\"1\"", [&](Assembler& a) { one(a); a.unary(OpNot, V, 1).conv(B, V); }, "false"},
        {"bool of \"\"", [&](Assembler& a) { PushText(a, ""); a.raw(0x07u << 24 | B << 20 | V << 16 | 0x100).conv(B, V); }, "false"},
        {"unset + 1", [&](Assembler& a) { unset(a); PushSmallNumber(a, 1).binary(OpAdd, V, V, 0x100); },
         "ReferenceError: could not find variable before '+' operator"},
        {"1 == unset", [&](Assembler& a) { PushSmallNumber(a, 1); unset(a); a.set(12, V, V).conv(B, V); },
         "ReferenceError: could not find variable after comparison"},
        {"\"a\" in 1", [&](Assembler& a) { one(a); PushSmallNumber(a, 1).set(11, V, V).conv(B, V); },
         "TypeError: right-hand side of in operator must be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Thrown errors are caught and given as the result; the others return the operator's value.
        Build build = c.build;
        TestCode& code = TryCatch([build](Assembler& a) {
            build(a);
            a.ret(V);
        });
        EXPECT_EQ(Outcome(code), c.result);
    }
}

TEST_F(ScriptObjectRun, KeyedMembersAreStoredAndDeletedButNeverInternalOnes)
{
    // o = {}; o["k"] = 3; o["[[Call_Cpp]]"] = 7; o.member = o["k"]; delete o["k"]; return o
    Assembler a;
    a.call("@@NewObject@@", 0).pop(-7, V, "o", -7, 1);
    PushText(a, "k").pop(-7, V, "key", -7, 2);
    PushSmallNumber(a, 3).pushL("key", 2).pushL("o", 1).pop(-10, V, "s0", -1, 0);
    PushText(a, "[[Call_Cpp]]").pop(-7, V, "key2", -7, 0);
    PushSmallNumber(a, 7).pushL("key2", 0).pushL("o", 1).pop(-10, V, "s0", -1, 0);
    a.pushL("key", 2).pushL("o", 1).pushV(-10, "s0", -1, 0).pushL("o", 1).pop(-9, V, "member", -1, 2);
    a.pushL("key", 2).pushL("o", 1).pop(-10, static_cast<AsmType>(8), "s0", -1, 0);
    a.pop(-7, V, "deleted", -7, 3);
    a.pushL("o", 1).ret(V);
    TestCode code(a);
    ScriptValue result{};
    result.kind = VALUE_UNSET;
    ASSERT_TRUE(VM_ExecCode(code.code.get(), nullptr, nullptr, &result)) << g_Core.errorDisplay.lastError;
    ASSERT_EQ(result.Kind(), VALUE_OBJECT);
    QZObjectBase* o = result.obj;
    ScriptValue member = Value_MakeUndefined();
    JS_GetPropertyValue(o, &member, "member");
    EXPECT_EQ(member.real, 3);
    ScriptValue k = Value_MakeUndefined();
    JS_GetPropertyValue(o, &k, "k");
    EXPECT_EQ(k.Kind(), VALUE_UNSET) << "deleted";
    EXPECT_EQ(JS_FindInternal(o, "[[Call_Cpp]]"), nullptr) << "bytecode never writes an internal property";
}

TEST_F(ScriptObjectRun, AFinallyBlockRunsWithTheExceptionPendingAndThrowsItOn)
{
    // try { try { throw "x" } finally { f = "fin" } } catch (e) { return e + f }
    int16_t outerCatch = 0, innerFinally = 0;
    Assembler a;
    for (int pass = 0; pass < 2; ++pass) {
        a = Assembler();
        PushSmallNumber(a, -1);
        PushSmallNumber(a, outerCatch).call("@@try_hook@@", 2).popz(V);
        PushSmallNumber(a, innerFinally);
        PushSmallNumber(a, -1).call("@@try_hook@@", 2).popz(V);
        PushText(a, "x").call("@@throw@@", 1).popz(V);
        a.call("@@try_unhook@@", 0).popz(V).b("inner_end");
        a.label("finally").popz(V).call("@@try_unhook@@", 0).popz(V);
        PushText(a, "fin").pop(-7, V, "f", -7, 1);
        a.call("@@finish_finally@@", 0).popz(V);
        a.label("inner_end").call("@@try_unhook@@", 0).popz(V);
        PushText(a, "no throw").ret(V);
        a.label("catch").pop(-7, V, "e", -7, 2).call("@@try_unhook@@", 0).popz(V).call("@@finish_catch@@", 0).popz(V);
        a.pushL("e", 2).pushL("f", 1).binary(OpAdd, V, V, 0x100).ret(V);
        outerCatch = static_cast<int16_t>(a.offsetOf("catch"));
        innerFinally = static_cast<int16_t>(a.offsetOf("finally"));
    }
    TestCode code(a);
    EXPECT_EQ(Run(code), "xfin");
    EXPECT_EQ(error_, "");
    EXPECT_FALSE(JS_Exception().isPending);
}

void T_TextGetter(ScriptValue& result, QZObjectBase*, QZObjectBase*, int, ScriptValue*)
{
    Value_SetString(&result, "got");
}

TEST_F(ScriptObjectRun, WithOverAnObjectMakesItSelfAndMemberReadsCallGetters)
{
    g_Target = NewObject();
    // An accessor property whose getter is a native function giving a new text.
    QZObjectBase* pair = JS_MakeNativeAccessorPair(T_TextGetter, nullptr);
    ScriptValue pairValue = ObjectValue(pair);
    JS_AddValue(g_Target, "s3", &pairValue, VALUE_FLAG_ENUMERABLE);
    Code_Function_Add("t_object", [](ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) {
        Value_SetObject(&r, g_Target);
    }, 0, 0);
    // with (o) member = 5; return o.s3
    Assembler a;
    a.call("t_object", 0).pushenv("end").label("body");
    PushSmallNumber(a, 5).pop(-1, V, "member", -1, 2);
    a.label("end").popenv("body");
    a.call("t_object", 0).pushV(-9, "s3", -1, 3).ret(V);
    TestCode code(a);
    code.words[2] |= 1u << 23; // the name-keyed form of pushenv
    EXPECT_EQ(Run(code), "got");
    EXPECT_EQ(error_, "");
    EXPECT_EQ(g_Target->GetVariableSlot(2)->real, 5);
    // The getter's text belongs to the run's result alone: nothing else holds it.
    ScriptValue result{};
    result.kind = VALUE_UNSET;
    VM_ExecCode(code.code.get(), nullptr, nullptr, &result);
    ASSERT_EQ(result.Kind(), VALUE_STRING);
    EXPECT_EQ(result.str->refCount, 1);
    Value_Release(&result);
}

} // namespace
