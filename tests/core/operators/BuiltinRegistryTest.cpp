// Built-in registry and call gate: growth, lookup, resolution of the game's names, and the running built-in.
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/profiler/Profiler.h"
#include "tests/core/operators/OperatorTestSupport.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class BuiltinRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Code_Function_Free(); }
    void TearDown() override
    {
        Code_Function_Free();
        g_Core.names = NameRegistry{};
        Code_SetGameInfo({});
    }
};

void Noop(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}
void Other(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

TEST_F(BuiltinRegistryTest, GrowsBy500WithStablePositions)
{
    std::vector<std::string> names;
    for (int i = 0; i < 1001; ++i) names.push_back("fn_" + std::to_string(i));
    for (int i = 0; i < 1001; ++i) {
        ASSERT_EQ(Code_Function_Add(names[i].c_str(), Noop, i % 3 - 1, static_cast<uint8_t>(i & 1)), i + 1);
        if (i == 0) {
            EXPECT_EQ(Code_Function_Capacity(), 500);
        }
        if (i == 500) {
            EXPECT_EQ(Code_Function_Capacity(), 1000);
        }
    }
    EXPECT_EQ(Code_Function_Capacity(), 1500);
    for (int i : {0, 499, 500, 999, 1000}) {
        int32_t number = -5;
        ASSERT_TRUE(Code_Function_Find(names[i].c_str(), &number));
        EXPECT_EQ(number, i);
        const BuiltinFunctionEntry* entry = Code_Function_Entry(i);
        EXPECT_STREQ(entry->name, names[i].c_str());
        EXPECT_EQ(entry->argumentCount, i % 3 - 1);
        EXPECT_EQ(entry->flag, i & 1);
        EXPECT_EQ(entry->reserved, -1);
    }
}

TEST_F(BuiltinRegistryTest, FindsExactNamesFirstEntryFirst)
{
    Code_Function_Add("draw_text", Noop, 3, 0);
    Code_Function_Add("draw_text_ext", Noop, 5, 0);
    Code_Function_Add("draw_text", Other, 3, 1); // a duplicate is never reached
    int32_t number = 7;
    EXPECT_TRUE(Code_Function_Find("draw_text", &number));
    EXPECT_EQ(number, 0);
    const char* const missingNames[] = {"Draw_Text", "draw_tex", "draw_text ", "", nullptr};
    for (const char* missing : missingNames) {
        EXPECT_FALSE(Code_Function_Find(missing, &number));
        EXPECT_EQ(number, -1);
    }
    Code_Function_Replace("draw_text", Other);
    BuiltinFunction function = nullptr;
    ASSERT_TRUE(Code_Function_GetInfo(0, nullptr, &function, nullptr, nullptr));
    EXPECT_EQ(function, Other);
    Code_Function_Replace("absent", Noop); // nothing happens

    // GetInfo past the end leaves the outputs untouched.
    const char* name = "kept";
    int32_t count = 42;
    uint8_t flag = 9;
    EXPECT_FALSE(Code_Function_GetInfo(Code_Function_Count(), &name, &function, &count, &flag));
    EXPECT_FALSE(Code_Function_GetInfo(-1, &name, &function, &count, &flag));
    EXPECT_STREQ(name, "kept");
    EXPECT_EQ(count, 42);
    EXPECT_EQ(flag, 9);
}

TEST_F(BuiltinRegistryTest, RefusesNamesThatDoNotFit)
{
    std::string longest(63, 'a'), tooLong(64, 'b');
    EXPECT_EQ(Code_Function_Add(longest.c_str(), Noop, 0, 0), 1);
    EXPECT_EQ(Code_Function_Add(tooLong.c_str(), Noop, 0, 0), 1);
    EXPECT_EQ(Code_Function_Add("", Noop, 0, 0), 1);
    EXPECT_EQ(Code_Function_Add(nullptr, Noop, 0, 0), 1);
    EXPECT_EQ(Code_Function_Add("no_function", nullptr, 0, 0), 1);
    int32_t number;
    EXPECT_TRUE(Code_Function_Find(longest.c_str(), &number));
}

TEST_F(BuiltinRegistryTest, ScriptsComeBeforeBuiltins)
{
    Code_Function_Add("script_execute", Noop, -1, 0);
    Code_Function_Add("shared_name", Noop, 0, 0);
    Names_SetScript("shared_name", 4);

    int32_t number;
    ASSERT_TRUE(Code_Function_Find("shared_name", &number));
    EXPECT_EQ(number, 100004);

    CodeGameInfo info;
    info.compiled = true;
    Code_SetGameInfo(info);
    ASSERT_TRUE(Code_Function_Find("script_execute", &number));
    EXPECT_EQ(number, 0);
    info.compiled = false;
    Code_SetGameInfo(info);
    ASSERT_TRUE(Code_Function_Find("script_execute", &number));
    EXPECT_EQ(number, 499999);
}

// Extension functions: found after scripts and before built-ins, and called through the gate past 500,000.
TEST_F(BuiltinRegistryTest, ExtensionFunctionsComeAfterScriptsAndAreCalledThroughTheGate)
{
    Code_Function_Add("ext_fn", Noop, 0, 0);
    Names_SetScript("both", 2);
    Names_AddExtensionFunction("ext_fn", 7);
    Names_AddExtensionFunction("both", 7);
    g_CoreUpCalls.extensionCall = [](int32_t number, int32_t argc, const ScriptValue* args, ScriptValue* result) {
        if (number != 500007) return false;
        Value_SetReal(result, argc * 100 + args[0].real);
        return true;
    };
    int32_t number = -1;
    ASSERT_TRUE(Code_Function_Find("ext_fn", &number));
    EXPECT_EQ(number, CALLABLE_EXTENSION_BASE + 7);
    ASSERT_TRUE(Code_Function_Find("both", &number));
    EXPECT_EQ(number, 100002);

    ScriptValue argument = Value_MakeReal(5);
    ScriptValue* args[1] = {&argument};
    ScriptValue result = Value_MakeUndefined();
    Code_CallBuiltin(nullptr, nullptr, result, 1, CALLABLE_EXTENSION_BASE + 7, args);
    EXPECT_EQ(result.Kind(), VALUE_REAL);
    EXPECT_EQ(result.real, 105);
    g_CoreUpCalls.extensionCall = nullptr;
}

// Built-ins that look at the gate's bookkeeping.
std::vector<std::string> g_seen;
int32_t g_inner = -1;
void RecordRunning(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    g_seen.push_back(Code_RunningBuiltinName());
    g_seen.push_back(std::to_string(argc) + ":" + std::to_string(result.Kind()));
    if (argc > 0) g_seen.push_back(std::to_string(Arg_GetReal(args, argc - 1)));
    Value_SetReal(&result, 11);
}
// Calls the inner built-in, then reads a bad argument of its own.
void Outer(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    ScriptValue inner = Value_MakeUndefined();
    ScriptValue* innerArgs[1] = {&args[0]};
    Code_CallBuiltin(self, other, inner, 1, g_inner, innerArgs);
    g_seen.push_back(Code_RunningBuiltinName());
    Arg_GetReal(args, 1);
    Value_Free(&inner);
    Value_SetReal(&result, 1);
}
void Inner(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    g_seen.push_back(Code_RunningBuiltinName());
    Arg_GetInt32(args, 0);
}

TEST_F(BuiltinRegistryTest, GateRecordsTheRunningBuiltinAndFreesTheResult)
{
    int32_t number = Code_Function_Add("record_running", RecordRunning, -1, 0) - 1;
    ValueScope s;
    ScriptValue* result = s.String("old result");
    ScriptValue* a = s.Real(1.5);
    ScriptValue* b = s.String("text");
    ScriptValue* args[20];
    for (ScriptValue*& p : args) p = a;
    args[1] = b;
    g_seen.clear();
    ScriptValue& returned = Code_CallBuiltin(nullptr, nullptr, *result, 2, number, args);
    EXPECT_EQ(&returned, result);
    EXPECT_EQ(result->real, 11);
    EXPECT_EQ(b->str->refCount, 1); // arguments are bit copies
    EXPECT_EQ(g_RunningBuiltin, nullptr);
    // More arguments than the gate keeps on its stack.
    Code_CallBuiltin(nullptr, nullptr, *result, 20, number, args);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"record_running", "2:5", "nan", "record_running", "20:5",
                                                "1.500000"}));
}

// What a built-in saw: its count and the kind of every slot up to its registered count.
int g_seenArgc = 0;
std::vector<uint32_t> g_seenKinds;
template <int Registered> void RecordKinds(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    g_seenArgc = argc;
    g_seenKinds.clear();
    for (int i = 0; i < Registered; ++i) g_seenKinds.push_back(args[i].Kind());
}

// A built-in called with fewer arguments than it is registered for reads unset values in the missing slots,
// whether the gate keeps them on its stack or in a block; it still gets the count it was given.
TEST_F(BuiltinRegistryTest, SlotsPastTheGivenArgumentsUpToTheRegisteredCountAreUnset)
{
    int32_t three = Code_Function_Add("takes_three", RecordKinds<3>, 3, 0) - 1;
    int32_t twenty = Code_Function_Add("takes_twenty", RecordKinds<20>, 20, 0) - 1;
    ValueScope s;
    ScriptValue* result = s.Undefined();
    ScriptValue* real = s.Real(4);
    ScriptValue* args[20];
    for (ScriptValue*& p : args) p = real;
    struct Case {
        int32_t number;
        int32_t argc;
        int registered;
    };
    const Case cases[] = {{three, 3, 3}, {three, 1, 3}, {three, 0, 3},
                          {twenty, 20, 20}, {twenty, 2, 20}, {twenty, 17, 20}, {twenty, 0, 20}};
    for (const Case& c : cases) {
        // A call with every slot given first leaves reals where the gate's copies live.
        Code_CallBuiltin(nullptr, nullptr, *result, c.registered, c.number, args);
        Code_CallBuiltin(nullptr, nullptr, *result, c.argc, c.number, args);
        EXPECT_EQ(g_seenArgc, c.argc);
        ASSERT_EQ(g_seenKinds.size(), size_t(c.registered));
        for (int i = 0; i < c.registered; ++i)
            EXPECT_EQ(g_seenKinds[i], i < c.argc ? VALUE_REAL : VALUE_UNSET)
                << "registered " << c.registered << ", given " << c.argc << ", slot " << i;
    }
}

TEST_F(BuiltinRegistryTest, ArgumentErrorsNameTheInnermostBuiltin)
{
    int32_t outer = Code_Function_Add("outer_fn", Outer, 2, 0) - 1;
    g_inner = Code_Function_Add("inner_fn", Inner, 1, 0) - 1;
    ValueScope s;
    ScriptValue* result = s.Undefined();
    ScriptValue* args[2] = {s.Undefined(), s.Of(VALUE_NULL)};
    g_seen.clear();
    ErrorCapture capture;
    Code_CallBuiltin(nullptr, nullptr, *result, 2, outer, args);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"inner_fn", "outer_fn"}));
    const std::string& text = capture.text();
    size_t first = text.find("inner_fn argument 1 incorrect type (5) expecting a Number (QZLI32)");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(g_RunningBuiltin, nullptr);
}

TEST_F(BuiltinRegistryTest, OuterNameIsCurrentAgainAfterTheInnerCall)
{
    int32_t outer = Code_Function_Add("outer_fn", Outer, 2, 0) - 1;
    g_inner = Code_Function_Add("inner_fn", Inner, 1, 0) - 1;
    ValueScope s;
    ScriptValue* result = s.Undefined();
    ScriptValue* args[2] = {s.Real(3), s.Of(VALUE_NULL)}; // the inner call is fine, the outer read is not
    EXPECT_EQ(ErrorOf([&] { Code_CallBuiltin(nullptr, nullptr, *result, 2, outer, args); }),
              "outer_fn argument 2 incorrect type (12) expecting a Number (QZLR)");
}

TEST_F(BuiltinRegistryTest, NamesTheGameLacksReportWhenCalled)
{
    Code_Function_Add("known", RecordRunning, 0, 0);
    BuiltinNameRecord names[] = {{"known", 99}, {"not_a_builtin", 99}, {"also_missing", 99}, {"not_a_builtin", 99}};
    Code_Function_ResolveNames(names, 4);
    EXPECT_EQ(names[0].number, 0);
    EXPECT_LT(names[1].number, -1);
    EXPECT_NE(names[2].number, names[1].number);
    EXPECT_EQ(names[3].number, names[1].number);
    int32_t number;
    EXPECT_FALSE(Code_Function_Find("not_a_builtin", &number)); // lookups still say "none"

    ValueScope s;
    ScriptValue* result = s.String("old");
    EXPECT_EQ(ErrorOf([&] { Code_CallBuiltin(nullptr, nullptr, *result, 0, names[1].number, nullptr); }),
              "call to unknown built-in function not_a_builtin");
    EXPECT_EQ(result->Kind(), VALUE_UNDEFINED);
    for (int32_t bad : {-1, Code_Function_Count(), 100003, INT32_MIN})
        EXPECT_EQ(ErrorOf([&] { Code_CallBuiltin(nullptr, nullptr, *result, 0, bad, nullptr); }),
                  "call to unknown built-in function number " + std::to_string(bad));
}

// One body for several names that asks which one it runs as, as a spy or a trace does.
std::vector<std::string> g_ranAs;
void RanAs(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue*)
{
    g_ranAs.push_back(Code_RunningBuiltinName());
    Value_SetReal(&result, argc);
}

// A replaced function learns its own name with any number of arguments, and so does every call while the
// memory log is on. Nothing is left running after.
TEST_F(BuiltinRegistryTest, EveryCallThatAsksLearnsItsOwnName)
{
    int32_t first = Code_Function_Add("spied_first", Noop, 0, 0) - 1;
    int32_t second = Code_Function_Add("spied_second", Noop, -1, 0) - 1;
    int32_t plain = Code_Function_Add("plain_body", RanAs, -1, 0) - 1;
    Code_Function_Replace("spied_first", RanAs);
    Code_Function_Replace("spied_second", RanAs);
    ValueScope s;
    ScriptValue* result = s.Undefined();
    ScriptValue* args[2] = {s.Real(1), s.Real(2)};
    struct Case {
        int32_t number;
        int32_t argc;
        bool memoryLog;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {first, 0, false, {"spied_first"}},
        {second, 0, false, {"spied_second"}},
        {second, 2, false, {"spied_second"}},
        {plain, 1, false, {"plain_body"}},
        {plain, 0, true, {"plain_body"}},
    };
    for (const Case& c : cases) {
        g_ranAs.clear();
        Code_Function_SetMemoryLogging(c.memoryLog);
        Code_CallBuiltin(nullptr, nullptr, *result, c.argc, c.number, args);
        Code_Function_SetMemoryLogging(false);
        EXPECT_EQ(g_ranAs, c.ran) << "number " << c.number << ", " << c.argc << " arguments";
        EXPECT_EQ(result->real, c.argc);
        EXPECT_EQ(g_RunningBuiltin, nullptr);
    }
}

// What a built-in saw of a call: the name it ran as, its count, the kind and number of every slot up to
// g_watchedSlots, and whether it was handed the caller's storage itself. It then changes its first argument.
int g_watchedSlots = 0;
const ScriptValue* g_callersStorage = nullptr;
std::vector<std::string> g_watched;
void WatchAndChange(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    std::string seen = std::string(Code_RunningBuiltinName()) + " " + std::to_string(argc) + ":";
    for (int i = 0; i < g_watchedSlots; ++i)
        seen += " " + std::to_string(args[i].Kind()) + "/" +
                (args[i].Kind() == VALUE_REAL ? std::to_string(int(args[i].real)) : std::string("-"));
    g_watched.push_back(seen);
    g_watched.push_back(args == g_callersStorage ? "in place" : "copied");
    if (argc > 0) args[0] = Value_MakeReal(99);
    Value_SetReal(&result, argc);
}

// Arguments handed in place reach the built-in as they stand, with no copy, where the inline gate takes the
// call; every other call is the pointer gate's, with the same count, slots, fill, name and result. A change
// the built-in makes lands in the handed storage only.
TEST_F(BuiltinRegistryTest, ArgumentsHandedInPlaceGiveThePointerGatesCalls)
{
    int32_t two = Code_Function_Add("takes_two", WatchAndChange, 2, 0) - 1;
    int32_t three = Code_Function_Add("takes_three", WatchAndChange, 3, 0) - 1;
    int32_t none = Code_Function_Add("takes_none", WatchAndChange, 0, 0) - 1;
    int32_t any = Code_Function_Add("takes_any", WatchAndChange, -1, 0) - 1;
    struct Case {
        int32_t number;
        int32_t argc;
        int slots;
        bool stringResult; // the result still holds a string: the whole gate releases it
        bool memoryLog;
        bool inPlace;
    };
    const Case cases[] = {
        {two, 2, 2, false, false, true},  {two, 1, 2, false, false, false}, {three, 1, 3, false, false, false},
        {none, 0, 0, false, false, false}, {any, 4, 4, false, false, true},  {any, 5, 5, false, false, false},
        {any, 18, 18, false, false, false}, {two, 2, 2, true, false, false}, {two, 2, 2, false, true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> seen[2];
        for (int inPlace = 0; inPlace < 2; ++inPlace) {
            ValueScope s;
            ScriptValue* result = c.stringResult ? s.String("old result") : s.Undefined();
            std::vector<ScriptValue> storage;
            for (int i = 0; i < c.argc; ++i) storage.push_back(Value_MakeReal(i + 1));
            std::vector<ScriptValue*> pointers;
            for (ScriptValue& v : storage) pointers.push_back(&v);
            g_watchedSlots = c.slots;
            g_callersStorage = storage.data();
            g_watched.clear();
            Code_Function_SetMemoryLogging(c.memoryLog);
            ScriptValue& returned =
                inPlace ? Code_CallBuiltinInPlace(nullptr, nullptr, *result, c.argc, c.number, storage.data())
                        : Code_CallBuiltin(nullptr, nullptr, *result, c.argc, c.number, pointers.data());
            Code_Function_SetMemoryLogging(false);
            EXPECT_EQ(&returned, result);
            EXPECT_EQ(result->Kind(), VALUE_REAL);
            EXPECT_EQ(result->real, c.argc);
            EXPECT_EQ(g_RunningBuiltin, nullptr);
            ASSERT_EQ(g_watched.size(), 2u);
            bool handedItself = inPlace && c.inPlace;
            EXPECT_EQ(g_watched[1], handedItself ? "in place" : "copied")
                << "number " << c.number << ", " << c.argc << " arguments, in place " << inPlace;
            if (c.argc > 0) {
                EXPECT_EQ(storage[0].real, handedItself ? 99 : 1);
            }
            seen[inPlace] = {g_watched[0]};
        }
        EXPECT_EQ(seen[1], seen[0]) << "number " << c.number << ", " << c.argc << " arguments";
    }
    EXPECT_EQ(ErrorOf([] {
                  ScriptValue result = Value_MakeUndefined();
                  Code_CallBuiltinInPlace(nullptr, nullptr, result, 0, -7, nullptr);
              }),
              "call to unknown built-in function number -7");
}

// Calls the inner built-in with its own first argument handed in place, then reads a bad argument of its own.
void OuterInPlace(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    ScriptValue inner = Value_MakeUndefined();
    Code_CallBuiltinInPlace(self, other, inner, 1, g_inner, &args[0]);
    g_seen.push_back(Code_RunningBuiltinName());
    Arg_GetReal(args, 1);
    Value_Free(&inner);
    Value_SetReal(&result, 1);
}

// Handed in place, nested calls and argument errors name the built-in that runs, as through the pointer gate.
TEST_F(BuiltinRegistryTest, ArgumentErrorsNameTheInnermostBuiltinHandedInPlace)
{
    int32_t outer = Code_Function_Add("outer_fn", OuterInPlace, 2, 0) - 1;
    g_inner = Code_Function_Add("inner_fn", Inner, 1, 0) - 1;
    struct Case {
        ScriptValue first; // the inner call's argument
        const char* error;
    };
    const Case cases[] = {{Value_MakeUndefined(), "inner_fn argument 1 incorrect type (5) expecting a Number (QZLI32)"},
                          {Value_MakeReal(3), "outer_fn argument 2 incorrect type (12) expecting a Number (QZLR)"}};
    for (const Case& c : cases) {
        ScriptValue args[2] = {c.first, Value_MakeUndefined()};
        args[1].kind = VALUE_NULL;
        ScriptValue result = Value_MakeUndefined();
        g_seen.clear();
        EXPECT_EQ(ErrorOf([&] { Code_CallBuiltinInPlace(nullptr, nullptr, result, 2, outer, args); }), c.error);
        EXPECT_EQ(g_seen, (std::vector<std::string>{"inner_fn", "outer_fn"}));
        EXPECT_EQ(g_RunningBuiltin, nullptr);
    }
}

// A call through the gate is sampled while the profiler samples a frame, whether the built-in was
// registered before the frame began or during it, and no longer once the profiler stops.
TEST_F(BuiltinRegistryTest, CallsAreSampledOnlyWhileTheProfilerSamples)
{
    int32_t before = Code_Function_Add("before_frame", Noop, 0, 0) - 1;
    ScriptValue result = Value_MakeUndefined();
    auto sampledIds = [] {
        std::vector<uint32_t> ids;
        for (const ProfilerNode& node : g_Process.profiler.nodes)
            if (node.key >> 28 == PROFILE_BUILTIN && node.calls > 0) ids.push_back(node.key & 0x0FFFFFFFu);
        return ids;
    };
    g_Process.profiler.Start(nullptr, 0);
    g_Process.profiler.SetEnabled(true);
    g_Process.profiler.BeginFrame();
    ASSERT_TRUE(g_Process.profilerFrameSampling);
    int32_t during = Code_Function_Add("during_frame", Noop, 0, 0) - 1;
    Code_CallBuiltin(nullptr, nullptr, result, 0, before, nullptr);
    Code_CallBuiltin(nullptr, nullptr, result, 0, during, nullptr);
    EXPECT_EQ(sampledIds(), (std::vector<uint32_t>{uint32_t(before), uint32_t(during)}));
    g_Process.profiler.EndFrame();
    g_Process.profiler.Stop();
    Code_CallBuiltin(nullptr, nullptr, result, 0, before, nullptr);
    EXPECT_TRUE(sampledIds().empty());
}

} // namespace
