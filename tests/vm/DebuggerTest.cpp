// The interpreter under the debugger: the breakpoint table while armed, a hit breakpoint and the pause
// loop, steps, a pending pause, the link served from long runs, and watch code.
#include "tests/vm/VMTestSupport.h"

#include <functional>

#include "runner/vm/Breakpoints.h"
#include "runner/vm/VMDebug.h"
#include "runner/vm/VMState.h"
#include "runner/vm/Verifier.h"

using namespace datafile;

namespace {

// A copy of the place, because the current break exists only during the pause: once the run is
// over its frame is null. Lines count from 1.
struct Stop {
    std::string code;
    int32_t offset;
    int32_t line;
};
// These are globals because the pause loop is installed as a plain function and has no access to
// the fixture.
std::vector<Stop> g_stops;
std::vector<int32_t> g_answers;  // per stop: the step kind to ask for, or -1 to resume
std::function<void()> g_atStop;  // runs inside the pause loop
// Counts the calls of the debugServe hook.
int g_served = 0;

// Stands in for the debugger's user. It notes where execution stopped, lets the test act there,
// and answers with 1 to go on stepping or 0 to resume.
int PauseLoop()
{
    const VMBreakPlace& at = VM_CurrentBreak();
    g_stops.push_back({at.frame ? at.frame->name : "", at.offset, VM_SourceLine(at.code, at.offset)});
    if (g_atStop) g_atStop();
    // The index of the stop just added picks its answer. Stops beyond the prepared answers resume,
    // so an unexpected extra stop shows up in g_stops and does not hang the run.
    size_t n = g_stops.size() - 1;
    if (n < g_answers.size() && g_answers[n] >= 0) {
        VM_SetStep(g_answers[n]);
        return 1;
    }
    return 0;
}

// Breakpoints name buffers of the test's own code: they go before the code does.
struct BreakpointsCleared {
    // Declare the guard after the TestCode it protects: locals are destroyed in reverse order, so
    // the replaced words are given back while the buffer still exists. TearDown would be too late,
    // as it runs after the test body's locals are gone.
    ~BreakpointsCleared()
    {
        Debug_DisarmBreakpoints();
        Debug_ClearBreakpoints();
    }
};

// The words of assembled code as the bytes the debugger sends.
std::vector<uint8_t> Bytes(const TestCode& code)
{
    std::vector<uint8_t> bytes;
    // Low byte first, so 0x84020001 is sent as 01 00 02 84.
    for (uint32_t w : code.words)
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(w >> (8 * i)));
    return bytes;
}

// Installs the pause loop and the link hook for each test and takes them away again, since the
// hooks, the breakpoint table and the connection flag are all global.
class DebuggerTest : public VMTest {
protected:
    void SetUp() override
    {
        VMTest::SetUp();
        g_stops.clear();
        g_answers.clear();
        g_atStop = nullptr;
        g_served = 0;
        g_VMUpCalls.debugPauseLoop = PauseLoop;
        g_VMUpCalls.debugServe = [] { ++g_served; };
        Debug_ClearBreakpoints();
        VM_SetDebuggerConnected(true);
    }
    void TearDown() override
    {
        VM_SetDebuggerConnected(false);
        Debug_DisarmBreakpoints();
        Debug_ClearBreakpoints();
        // Default hooks again, so that code run by other tests cannot call into this file.
        g_VMUpCalls = VMUpCalls{};
        VM_SetInstructionBudgetTestSeam(0);
        // A test may have set a lambda that captures its own locals by reference, and those are
        // gone by now.
        g_atStop = nullptr;
        VMTest::TearDown();
    }
    // A code entry with a line table over a source text, for the buffer.
    void AddLines(VMBuffer* buffer, const std::string& source, std::vector<VMLineEntry> lines)
    {
        VMCodeEntry e;
        // The entry keeps a pointer to the buffer, not a copy, so the buffer must stay alive as
        // long as the entry is consulted.
        e.buffer = buffer;
        e.source = source;
        e.lines = std::move(lines);
        g_VM.program.entries.push_back(std::move(e));
    }
};

// Changes to an armed table take effect at once in the code words, and clearing it restores them
// without disarming.
TEST_F(DebuggerTest, ArmedTableArmsAddedPlacesAndGivesRemovedOnesTheirWordsBack)
{
    std::vector<uint32_t> words(4, 0x84020001u);
    VMBuffer b;
    b.words = words.data();
    // The length is in bytes, like the breakpoint offsets: 16 bytes are 4 words, and offset 8 is
    // words[2].
    b.length = 16;
    Debug_ArmBreakpoints();
    Debug_AddBreakpoint(&b, 8);
    EXPECT_EQ(words[2], VM_BREAK_WORD);
    Debug_RemoveBreakpoint(&b, 8);
    EXPECT_EQ(words[2], 0x84020001u);
    Debug_AddBreakpoint(&b, 4);
    Debug_AddBreakpoint(&b, 12);
    Debug_ClearBreakpoints();
    EXPECT_EQ(words, std::vector<uint32_t>(4, 0x84020001u));
    EXPECT_TRUE(Debug_BreakpointsArmed());
}

// The breakpoint overwrites a word of the code, so after the pause the original instruction must
// be run from the saved copy. If pushI(3) were skipped, the sum could not come to 5.
TEST_F(DebuggerTest, HitBreakpointPausesAtItsPlaceThenRunsTheInstruction)
{
    Assembler a;
    a.pushI(2).conv(I, V).label("here").pushI(3).conv(I, V).binary(OpAdd, V, V).ret(V);
    TestCode code(a);
    BreakpointsCleared cleared;
    int32_t here = int32_t(a.offsetOf("here"));
    Debug_AddBreakpoint(&code.buffer, here);
    Debug_ArmBreakpoints();
    EXPECT_EQ(Run(code), "5");
    ASSERT_EQ(g_stops.size(), 1u);
    EXPECT_EQ(g_stops[0].code, "test_code");
    EXPECT_EQ(g_stops[0].offset, here);
    // The word has to be the break word again, or the breakpoint would fire once and then be lost.
    EXPECT_EQ(code.words[size_t(here) / 4], VM_BREAK_WORD); // armed again afterwards
    EXPECT_EQ(VM_CurrentBreak().frame, nullptr);

    // Without a debugger the replaced instruction just runs.
    VM_SetDebuggerConnected(false);
    // The break word is still in the code at this point, so a run without a debugger meets it as
    // well and must carry on with the saved instruction.
    EXPECT_EQ(Run(code), "5");
    EXPECT_EQ(g_stops.size(), 1u);
}

TEST_F(DebuggerTest, StepsStopWhereTheirKindSays)
{
    // main: line 1 "pushI popz"; line 2 "call scr, popz"; line 3 "push, conv, ret".
    Assembler script;
    script.pushI(7).popz(I).label("l2").pushI(8).popz(I);
    AddScript(0, script, "scr_called");
    Assembler main;
    main.pushI(1).popz(I).label("l2").call("scr_called", 0).label("after").popz(V).label("l3").pushI(3).conv(I, V).ret(V);
    TestCode code(main, "main_code");
    BreakpointsCleared cleared;
    int32_t l2 = int32_t(main.offsetOf("l2")), after = int32_t(main.offsetOf("after")), l3 = int32_t(main.offsetOf("l3"));
    AddLines(&code.buffer, "a\nb\nc", {{0, 0}, {l2, 2}, {l3, 4}});
    AddLines(&scripts_[0]->buffer, "x\ny", {{0, 0}, {int32_t(script.offsetOf("l2")), 2}});
    // One row: the code and offset of the breakpoint, the step asked for there, and where the
    // second stop must be.
    struct Case {
        bool inScript;
        int32_t at;
        int32_t kind;
        Stop next;
    } cases[] = {
        {false, 0, VM_STEP_OVER, {"main_code", l2, 2}},
        {false, l2, VM_STEP_INTO, {"scr_called", 0, 1}},
        {false, l2, VM_STEP_OVER, {"main_code", l3, 3}},
        {true, 0, VM_STEP_OUT, {"main_code", after, 2}},
        {true, 0, VM_STEP_INTO, {"scr_called", int32_t(script.offsetOf("l2")), 2}},
    };
    for (const Case& c : cases) {
        // The previous row's breakpoint has to go, or it would add a stop of its own.
        Debug_DisarmBreakpoints();
        Debug_ClearBreakpoints();
        Debug_AddBreakpoint(c.inScript ? &scripts_[0]->buffer : &code.buffer, c.at);
        Debug_ArmBreakpoints();
        g_stops.clear();
        // The first stop is the breakpoint and asks for the step; the second is where the step
        // ended and resumes.
        g_answers = {c.kind, -1};
        EXPECT_EQ(Run(code), "3");
        ASSERT_EQ(g_stops.size(), 2u) << c.at << " " << c.kind;
        EXPECT_EQ(g_stops[1].code, c.next.code) << c.at << " " << c.kind;
        EXPECT_EQ(g_stops[1].offset, c.next.offset) << c.at << " " << c.kind;
        EXPECT_EQ(g_stops[1].line, c.next.line) << c.at << " " << c.kind;
        // A step is used up by the stop it leads to, so resuming from there leaves none pending.
        EXPECT_EQ(VM_StepKind(), VM_STEP_NONE);
    }
}

// No breakpoint is set here: the request alone causes the stop, before the first instruction. The
// second run shows that it was consumed.
TEST_F(DebuggerTest, PendingPauseBreaksAtTheNextInstructionOnce)
{
    Assembler a;
    a.pushI(4).conv(I, V).ret(V);
    TestCode code(a);
    VM_RequestPause(true);
    EXPECT_EQ(Run(code), "4");
    ASSERT_EQ(g_stops.size(), 1u);
    EXPECT_EQ(g_stops[0].offset, 0);
    EXPECT_EQ(Run(code), "4");
    EXPECT_EQ(g_stops.size(), 1u);
}

TEST_F(DebuggerTest, LongRunServesTheLinkEvery20000Instructions)
{
    Assembler a;
    a.label("top").pushI(1).popz(I).b("top");
    TestCode code(a);
    // The loop never ends by itself, so the budget is what stops the run. At 50000 instructions
    // the link is due at 20000 and 40000, which gives 2.
    VM_SetInstructionBudgetTestSeam(50000);
    Run(code);
    EXPECT_EQ(g_served, 2);
}

// A watch that fails must report false and leave no trace: no message on display and the error
// flags as they were before.
TEST_F(DebuggerTest, WatchCodeRunsVerifiedWithErrorsSuppressed)
{
    Assembler sum, text, badIndex, unsetGlobal, endless, outside;
    sum.pushI(2).conv(I, V).pushI(3).conv(I, V).binary(OpAdd, V, V).ret(V);
    // The string operand indexes the table passed along with the watch, which holds just "hi".
    // Index 0 is thus valid, while index 1 in the next code lies past its end.
    text.rawOperand(0xC0070000u, 0).ret(S);
    badIndex.rawOperand(0xC0070000u, 1).ret(S);
    unsetGlobal.pushG("g", 3).ret(V);
    endless.label("top").b("top");
    outside.raw(0xB6000000u | 0x100).ret(V);
    struct Case {
        const char* name;
        Assembler* code;
        bool ok;
        std::string value;
    } cases[] = {
        {"sum", &sum, true, "5"},
        {"string of the watch", &text, true, "hi"},
        {"string index past the table", &badIndex, false, ""},
        {"unset global", &unsetGlobal, false, ""},
        {"endless loop", &endless, false, ""},
        {"branch outside", &outside, false, ""},
    };
    for (const Case& c : cases) {
        TestCode code(*c.code);
        ScriptValue out = Value_MakeUndefined();
        g_Core.errorDisplay.lastError.clear();
        EXPECT_EQ(VM_EvaluateWatch(Bytes(code), {"hi"}, nullptr, &out), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(Text(out), c.value) << c.name;
        }
        EXPECT_EQ(g_Core.errorDisplay.lastError, "") << c.name;
        EXPECT_FALSE(g_Core.runtimeErrors.suppressed) << c.name;
        EXPECT_FALSE(g_Core.runtimeErrors.occurred) << c.name;
        Value_Release(&out);
    }
    // Six bytes are not a whole number of 4-byte instructions, so the watch is refused.
    std::vector<uint8_t> odd = {0, 0, 0x0F, 0x84, 0, 0};
    ScriptValue out = Value_MakeUndefined();
    EXPECT_FALSE(VM_EvaluateWatch(odd, {}, nullptr, &out));
    // Loaded code may not push the debugger's strings.
    TestCode loaded(text);
    // The same words were accepted above as a watch, so the refusal depends on where the code
    // comes from, not on the code itself.
    EXPECT_FALSE(VM_VerifyBuffer(loaded.buffer, 0).ok);
}

TEST_F(DebuggerTest, WatchAtABreakReadsTheBreaksLocals)
{
    Assembler a;
    // The breakpoint lies after the store to n, so the local already holds 4 when execution
    // pauses.
    a.pushI(4).conv(I, V).pop(-7, V, "n", -7, 0).label("here").pushI(0).popz(I).pushL("n", 0).ret(V);
    TestCode code(a);
    Assembler watch;
    watch.pushL("n", 0).ret(V);
    TestCode watchCode(watch);
    BreakpointsCleared cleared;
    std::string seen;
    // Evaluated inside the pause loop, while the outer run is suspended. No frame is passed in, so
    // the watch has to find the locals through the current break.
    g_atStop = [&] {
        ScriptValue out = Value_MakeUndefined();
        if (VM_EvaluateWatch(Bytes(watchCode), {}, nullptr, &out)) seen = Text(out);
        Value_Release(&out);
    };
    Debug_AddBreakpoint(&code.buffer, int32_t(a.offsetOf("here")));
    Debug_ArmBreakpoints();
    // The outer run still returns 4 afterwards, so the watch did not disturb the stack or the
    // locals of the code it interrupted.
    EXPECT_EQ(Run(code), "4");
    EXPECT_EQ(seen, "4");
}

} // namespace
