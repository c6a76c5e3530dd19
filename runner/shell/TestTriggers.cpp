// Test triggers: taken from VEXA_TEST_TRIGGER by the test runner's entry only.
#include "runner/shell/TestTriggers.h"

#include "runner/core/EventTypes.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/ProcessState.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/StackTrace.h"
#include "runner/instance/Object.h"
#include "runner/shell/ShellState.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The words of the triggers; none in the shipped runner or after the first pass.
std::string Words()
{
    if (g_Process.testTriggers.empty() || !g_Process.run.firstPass) return "";
    return "," + g_Process.testTriggers + ",";
}

// Recursion without end, as runaway game code does; the frame is used after the call so it cannot be folded.
int Overflow(int depth)
{
    if (depth < 0) return 0; // never: the stack runs out first
    volatile char frame[1024];
    frame[depth % sizeof frame] = char(depth);
    return Overflow(depth + 1) + frame[(depth + 1) % sizeof frame];
}
}

void TestTrigger_TakeFromEnvironment()
{
    const char* value = getenv("VEXA_TEST_TRIGGER");
    g_Process.testTriggers = value ? value : "";
}

std::string TestTrigger_Value(const char* word)
{
    std::string words = Words();
    std::string key = std::string(",") + word + "=";
    size_t at = words.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return words.substr(at, words.find(',', at) - at);
}

void TestTrigger_GameStart()
{
    std::string run = TestTrigger_Value("run");
    if (!run.empty()) {
        g_Process.run.gameToRun = run;
        g_Process.run.gameToReturnTo = TestTrigger_Value("return");
    }
    if (Process_TestTrigger("crash")) raise(SIGSEGV);
    if (Process_TestTrigger("outofmemory")) {
        volatile size_t impossible = size_t(1) << 50;
        fprintf(stderr, "allocated %p\n", malloc(impossible));
    }
    if (Process_TestTrigger("overflow")) Overflow(0);
    if (Process_TestTrigger("fatal")) {
        // An object of its own past the game's, in whose Create event the error comes.
        int32_t object = Object_Count();
        Names_SetObject(object, "obj_TestTrigger");
        g_Core.execution = {};
        g_Core.execution.eventType = EVENT_CREATE;
        g_Core.execution.objectIndex = object;
        g_Core.execution.codeName = "rux_Object_obj_TestTrigger_Create_0";
        StackFrameScope frame("rux_Object_obj_TestTrigger_Create_0", 3);
        Code_RuntimeError("test trigger: fatal error in the Create event");
    }
}
