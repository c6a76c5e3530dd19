// Runs of assembled bytecode: calls and returns, dup, the built-in gate's stack, recursion and its cap,
// the push and pop errors, and the stored kinds of popped int64 items.
#include "tests/vm/VMTestSupport.h"

#include "runner/core/CoreUpCalls.h"
#include "runner/core/MessagePump.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/vm/VMFrame.h"

using datafile::Assembler;
using namespace datafile;

namespace {

std::vector<int64_t> g_seen;
void T_Depth(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    g_seen.push_back(static_cast<int64_t>(VM_CurrentFrame()->stack.Top()));
    Value_SetReal(&r, 0);
}
void T_Sum(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    double sum = 0;
    for (int i = 0; i < argc; ++i) sum = sum * 10 + args[i].real;
    Value_SetReal(&r, sum);
}
void T_Refs(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    Value_SetReal(&r, args[0].Kind() == VALUE_STRING ? args[0].str->refCount : -1);
}
void T_Args(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    double first = g_ScriptArguments.count > 0 ? g_ScriptArguments.values[0].real : -1;
    Value_SetReal(&r, g_ScriptArguments.count * 100 + first);
}
void T_Capacity(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    g_seen.push_back(static_cast<int64_t>(VM_CurrentFrame()->stack.CapacityWords()));
    Value_SetReal(&r, 0);
}

std::vector<std::string> g_boxes;
int Box(const char* text, const char* caption)
{
    g_boxes.push_back(std::string(caption) + ":" + text);
    return 0;
}

class InterpreterTest : public VMTest {
protected:
    void SetUp() override
    {
        VMTest::SetUp();
        Code_Function_Add("t_depth", T_Depth, 0, 0);
        Code_Function_Add("t_sum", T_Sum, -1, 0);
        Code_Function_Add("t_refs", T_Refs, 1, 0);
        Code_Function_Add("t_args", T_Args, 0, 0);
        Code_Function_Add("t_capacity", T_Capacity, 0, 0);
        g_seen.clear();
        g_boxes.clear();
        g_CoreUpCalls.errorDisplay.messageBox = Box;
    }
    void TearDown() override
    {
        g_CoreUpCalls.errorDisplay.messageBox = nullptr;
        VMTest::TearDown();
    }
};

// A value on the stack: an int32 turned into a real value.
Assembler& PushNumber(Assembler& a, int16_t n) { return a.pushI(n).conv(I, V); }

TEST_F(InterpreterTest, ScriptCallsReturnTheirValueOrRealZero)
{
    struct Case {
        const char* name;
        Assembler script;
        const char* result;
    };
    Assembler falls, exits, returns, args;
    falls.pushI(3).popz(I);
    exits.exit().pushI(1);
    PushNumber(returns, 7).ret(V);
    args.call("t_args", 0).ret(V);
    const Case cases[] = {
        {"running off the end", falls, "0"},
        {"exit inside the script", exits, "0"},
        {"ret of a value", returns, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddScript(0, c.script, "scr_called");
        Assembler main;
        main.call("scr_called", 0).ret(V);
        TestCode code(main);
        EXPECT_EQ(Run(code), c.result);
        EXPECT_EQ(error_, "");
    }
    // script_execute takes the script from its first argument and passes the others on, first first.
    AddScript(0, Assembler().pushI(0).popz(I), "scr_zero");
    AddScript(1, args, "scr_args");
    Assembler main;
    PushNumber(PushNumber(PushNumber(main, 6), 5), 1).call("script_execute", 3).ret(V);
    TestCode code(main);
    EXPECT_EQ(Run(code), "205"); // two arguments, the first 5
    EXPECT_EQ(g_ScriptArguments.count, 0);
}

TEST_F(InterpreterTest, ExitAtTheOutermostCodeKeepsTheTopValue)
{
    Assembler main;
    PushNumber(main, 4).exit();
    PushNumber(main, 9);
    TestCode code(main);
    EXPECT_EQ(Run(code), "4");
    TestCode empty(Assembler{});
    EXPECT_EQ(Run(empty), "<none>"); // length 0: the result is not touched
}

TEST_F(InterpreterTest, DupOfAStringValueAddsAReferencePerCopy)
{
    Assembler a;
    a.pushS("text").pop(-7, S, "s", -7, 0).pushL("s", 0).dup(V, 1 - 1).dup(V, 1).call("t_refs", 1).ret(V);
    TestCode code(a);
    // The local, the pushed copy and three duplicates (the built-in holds one of them).
    EXPECT_EQ(Run(code), "5");
    EXPECT_EQ(VMStrings_LiveCount(), 0u);
}

TEST_F(InterpreterTest, DupSwapFormAcceptsOnlyValues)
{
    Assembler a;
    a.pushD(1.5).pushD(2.5).dupSwap(F, 1, 1);
    TestCode code(a);
    Run(code);
    EXPECT_NE(error_.find("Argument type 1 currently unhandled by DoDup swap mode"), std::string::npos) << error_;
    // Values swap as whole items: the 1 goes on top.
    Assembler b;
    PushNumber(PushNumber(b, 1), 2).dupSwap(V, 1, 1).ret(V);
    TestCode swapped(b);
    EXPECT_EQ(Run(swapped), "1");
}

TEST_F(InterpreterTest, DupDepthFormCopiesOneItemFromBelowTheTop)
{
    // Bit 15 of the immediate: one item from (bits 0..14) items below the top; without it the top n + 1.
    struct Case {
        uint16_t immediate;
        int32_t arguments;
        const char* sum; // the arguments, the first (the top) first
    };
    const Case cases[] = {
        {0x8000, 4, "3321"},
        {0x8002, 4, "1321"},
        {0x0001, 5, "32321"},
    };
    for (const Case& c : cases) {
        Assembler a;
        PushNumber(PushNumber(PushNumber(a, 1), 2), 3).dup(V, c.immediate).call("t_sum", c.arguments).ret(V);
        TestCode code(a);
        EXPECT_EQ(Run(code), c.sum) << std::hex << c.immediate;
    }
    Assembler ints;
    ints.pushI(7).pushI(8).dup(I, 0x8001).conv(I, V).ret(V);
    TestCode copied(ints);
    EXPECT_EQ(Run(copied), "7");
    Assembler deep;
    PushNumber(deep, 1).dup(V, 0x8001).ret(V);
    TestCode below(deep);
    Run(below);
    EXPECT_NE(error_.find("DoDup reaches below the frame"), std::string::npos) << error_;
}

int g_pumps = 0;

TEST_F(InterpreterTest, TheBudgetAndTheBranchCountSeeEveryInstruction)
{
    // A loop of push and bt: 5,000 instructions are 2,500 branches; a b to itself: 10,000 instructions are
    // 10,000 more. Every 4,096th branch pumps the messages.
    g_pumps = 0;
    Runner_SetPumpTestSeam([] { ++g_pumps; });
    Assembler a;
    a.label("top").pushBool(true).bt("top");
    TestCode loop(a);
    Assembler b;
    b.label("self").b("self");
    TestCode spin(b);
    uint64_t before = VM_BranchCount();
    VM_SetInstructionBudgetTestSeam(5000);
    EXPECT_EQ(Run(loop), "<none>"); // the top bool was popped by the 2,500th bt
    EXPECT_EQ(error_, "");
    EXPECT_EQ(VM_BranchCount() - before, 2500u);
    EXPECT_EQ(g_pumps, int((before + 2500) / 4096 - before / 4096));
    VM_SetInstructionBudgetTestSeam(10000);
    Run(spin);
    VM_SetInstructionBudgetTestSeam(0);
    Runner_SetPumpTestSeam(nullptr);
    EXPECT_EQ(VM_BranchCount() - before, 12500u);
    EXPECT_EQ(g_pumps, int((before + 12500) / 4096 - before / 4096));
}

TEST_F(InterpreterTest, PairsRunAsOneStepStayTwoInstructions)
{
    // push.i and conv, call and popz.v: a branch to the second runs it alone, and a budget that ends
    // between them leaves what the first one left.
    Assembler into;
    into.pushI(3).b("convert").pushI(1).label("convert").conv(I, V).ret(V);
    TestCode branched(into);
    EXPECT_EQ(Run(branched), "3");
    Assembler calls;
    PushNumber(calls, 4).call("t_sum", 1).popz(V);
    PushNumber(calls, 9).ret(V);
    TestCode dropped(calls);
    EXPECT_EQ(Run(dropped), "9");
    VM_SetInstructionBudgetTestSeam(3);
    EXPECT_EQ(Run(dropped), "4"); // push.i, conv and the call: its result is still on top
    VM_SetInstructionBudgetTestSeam(0);
}

TEST_F(InterpreterTest, BuiltinCallTakesItsArgumentsAndLeavesOneSlot)
{
    Assembler a;
    a.call("t_depth", 0);
    PushNumber(PushNumber(PushNumber(a, 3), 2), 1).call("t_sum", 3).call("t_depth", 0).popz(V).ret(V);
    TestCode code(a);
    EXPECT_EQ(Run(code), "123"); // the first argument is the one on top
    ASSERT_EQ(g_seen.size(), 2u);
    int64_t argumentsStart = g_seen[0] + 4 + 3 * 4;
    EXPECT_EQ(argumentsStart - g_seen[1], 8); // two 16-byte slots
}

// While the profiler samples a frame, each built-in call of the bytecode is a sample of the built-in's
// number, ended as the call returns, in every form a call takes (none to three arguments in place, more, a
// result dropped, fewer given than the built-in registered); with the profiler stopped there are none.
TEST_F(InterpreterTest, BuiltinCallsAreProfilerSamplesOfTheirNumber)
{
    auto calls = [](const char* name) {
        int32_t number = -1;
        Code_Function_Find(name, &number);
        int64_t count = 0;
        for (const ProfilerNode& node : g_Process.profiler.nodes)
            if (node.key == ((uint32_t{PROFILE_BUILTIN} << 28) | uint32_t(number))) count += node.calls;
        return count;
    };
    Assembler a;
    PushNumber(PushNumber(PushNumber(a, 3), 2), 1).call("t_sum", 3).popz(V);
    PushNumber(PushNumber(PushNumber(PushNumber(PushNumber(a, 5), 4), 3), 2), 1).call("t_sum", 5).popz(V);
    a.call("t_depth", 0).popz(V).call("t_refs", 0).ret(V);
    TestCode code(a);
    g_Process.profiler.Start(nullptr, 0);
    g_Process.profiler.SetEnabled(true);
    g_Process.profiler.BeginFrame();
    ASSERT_TRUE(g_Process.profilerFrameSampling);
    int32_t outside = g_Process.profiler.current;
    EXPECT_EQ(Run(code), "-1");
    EXPECT_EQ(calls("t_sum"), 2);
    EXPECT_EQ(calls("t_depth"), 1);
    EXPECT_EQ(calls("t_refs"), 1);
    EXPECT_EQ(g_Process.profiler.current, outside);
    g_Process.profiler.EndFrame();
    g_Process.profiler.Stop();
    ASSERT_FALSE(g_Process.profilerFrameSampling);
    EXPECT_EQ(Run(code), "-1");
    EXPECT_EQ(calls("t_sum"), 0);
}

TEST_F(InterpreterTest, DeepRecursionGrowsTheStackUntilTheDepthCap)
{
    Assembler script;
    script.call("t_capacity", 0).call("scr_deep", 0).popz(V).popz(V); // each level keeps a value meanwhile
    AddScript(0, script, "scr_deep");
    Assembler main;
    PushNumber(main, 8).call("scr_deep", 0).popz(V).ret(V);
    TestCode code(main);
    Run(code);
    ASSERT_FALSE(g_seen.empty());
    EXPECT_GT(g_seen.back(), static_cast<int64_t>(VMStack::kInitialWords));
    EXPECT_EQ(static_cast<int32_t>(g_seen.size()), VM_MAX_CALL_DEPTH);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Stack overflow...:scr_deep");
    EXPECT_EQ(g_ScriptArguments.count, 0);
}

TEST_F(InterpreterTest, VariableErrorsReportTheirTexts)
{
    struct Case {
        const char* name;
        Assembler code;
        const char* text;
    };
    Assembler unsetLocal, popAll, popNoone, malformed;
    unsetLocal.pushL("missing", 3);
    PushNumber(popAll, 1).pop(-3, V, "x", -1, 0);
    PushNumber(popNoone, 1).pop(-4, V, "x", -1, 0);
    PushNumber(malformed, 1).pop(-1, V, "x", -1, 0, kVarNoIndex | kVarImmediateInstance, F);
    const Case cases[] = {
        {"push.l of an unset slot", unsetLocal, "local variable <unknown variable>(100003, -2147483648) not set before reading it."},
        {"pop into all", popAll, "Pop :: Execution Error - Variable references invalid object (-3)."},
        {"pop into noone", popNoone, "Pop :: Execution Error - Variable references invalid object (-4)."},
        {"pop of another form", malformed, "Pop :: Execution Error - Instruction malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCode code(c.code);
        Run(code);
        EXPECT_NE(error_.find(c.text), std::string::npos) << error_;
        EXPECT_EQ(g_Core.pendingRoom, ROOM_END_GAME);
        g_Core.pendingRoom = ROOM_NONE;
    }
}

TEST_F(InterpreterTest, PoppedInt64IsARealInTheValueFirstFormAndAnInt64Otherwise)
{
    struct Case {
        AsmType form;
        const char* kind;
    };
    for (const Case& c : {Case{I, "1.09951e+12"}, Case{V, "kind 10"}}) {
        Assembler a;
        a.pushLong(int64_t(1) << 40).pop(-7, L, "n", -7, 1, kVarNoIndex | kVarImmediateInstance, c.form).pushL("n", 1).ret(V);
        TestCode code(a);
        EXPECT_EQ(Run(code), c.kind);
        EXPECT_EQ(error_, "");
    }
}

TEST_F(InterpreterTest, ForgedItemsAreRefused)
{
    // An int32 read as a value, a real read as a string, and a swap that would split a value.
    Assembler asValue, asString, split;
    asValue.pushI(5).ret(V);
    asString.pushD(2.0).popz(S);
    PushNumber(split, 1).pushI(2).raw(0x86050000u | 0x100 | 0x10 | 0x0).ret(V);
    for (Assembler* a : {&asValue, &asString, &split}) {
        TestCode code(*a);
        Run(code);
        EXPECT_NE(error_, "");
    }
}

} // namespace
