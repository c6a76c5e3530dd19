// The interpreter's side of the remote debugger: runs go through the debug loop while a debugger is
// connected; the step state and a pending pause decide where the next break falls; the break the
// interpreter stands at is what the debugger's paused update, steps and watches read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CCode;
class CInstance;
struct QZObjectBase;
struct ScriptValue;
struct VMBuffer;
struct VMFrame;

enum VMStepKind : int32_t { VM_STEP_NONE = -1, VM_STEP_INTO = 0, VM_STEP_OVER = 1, VM_STEP_OUT = 2 };

// What the interpreter asks of the debugger link above it.
struct VMUpCalls {
    // Holds the game at a break until the debugger resumes (0) or asks for a step (1).
    int (*debugPauseLoop)() = nullptr;
    // Every 20,000 instructions of a run under the debugger: the link is served when it is due.
    void (*debugServe)() = nullptr;
};
extern VMUpCalls g_VMUpCalls;

// The break the interpreter stands at (the frame is null when it stands at none).
struct VMBreakPlace {
    VMFrame* frame = nullptr;
    CCode* code = nullptr;
    VMBuffer* buffer = nullptr;
    int32_t offset = 0;
    int32_t depth = 0;
};

// The debug loop's state; it follows the process's debugger link, so the pass resets keep it.
struct VMDebugState {
    bool connected = false;
    bool pauseRequested = false;
    int32_t stepKind = VM_STEP_NONE;
    int32_t stepEntry = -1; // the code entry (source) where the step began, -1 none
    int32_t stepLine = -1;
    int32_t stepDepth = 0;
    uint32_t sinceServed = 0;
    VMBreakPlace place;
};

void VM_SetDebuggerConnected(bool connected);
bool VM_DebuggerConnected();
// A pause asked for while code runs: the next instruction breaks.
void VM_RequestPause(bool pause);
// Starts a step of the kind from the break the interpreter stands at (else from no line at all); a
// pending pause is dropped.
void VM_SetStep(int32_t kind);
int32_t VM_StepKind();
const VMBreakPlace& VM_CurrentBreak();

// The source line of an instruction of a code object (-1 without debug information).
int32_t VM_SourceLine(const CCode* code, int32_t offset);
// The call depth of the innermost run, counting the runs it is nested in.
int32_t VM_TotalDepth(const VMFrame& frame);

// Runs debugger watch code: the code passes the same verifier as loaded code, with the watch's own
// string table for its string pushes; it runs with runtime errors suppressed, without breaks or steps,
// and under an instruction budget. The self and other instance and the locals are the break's when the
// interpreter stands at one, else `fallback` with fresh locals. False when the code is refused, raised
// an error or ran out of its budget.
bool VM_EvaluateWatch(const std::vector<uint8_t>& code, const std::vector<std::string>& strings,
                      CInstance* fallback, ScriptValue* out);
// Instructions one watch may run.
constexpr uint64_t VM_WATCH_BUDGET = 1000000;

// Inside vm: the debug loop, the break's pause, the watch strings.
void VM_RunDebugLoop(VMFrame& frame);
void VM_PauseAtBreak(VMFrame& frame);
// Runs of watch code: no debug loop, no pause at breaks.
bool VM_InWatch();
const std::vector<std::string>* VM_WatchStrings();
