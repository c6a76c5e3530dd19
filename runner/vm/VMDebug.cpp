// The interpreter under the debugger: the debug loop, stepping, the pause at a break and the state the
// debugger link reads and sets.
#include "runner/vm/VMDebug.h"

#include "runner/core/CodeObject.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMHandlers.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/vm/VMState.h"

VMUpCalls g_VMUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

namespace {

constexpr uint32_t kServeEvery = 20000; // instructions between looks at the debugger link


// The code entry of the code object: the one whose buffer it runs, its own index first.
int32_t EntryOf(const CCode* code)
{
    if (!code || !code->codeBuffer) return -1;
    const std::vector<VMCodeEntry>& entries = g_VM.program.entries;
    if (code->index >= 0 && size_t(code->index) < entries.size() && entries[size_t(code->index)].buffer == code->codeBuffer)
        return code->index;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].buffer == code->codeBuffer) return int32_t(i);
    return -1;
}

int32_t LineOf(int32_t entry, int32_t offset)
{
    if (entry < 0) return -1;
    const VMCodeEntry& e = g_VM.program.entries[size_t(entry)];
    if (e.source.empty()) return -1;
    return DebugInfo_GetSourceLine(DebugInfo_FindLineEntry(&e.lines, offset), e.source.c_str(), nullptr);
}

// Whether the instruction at the offset is where a step or a pending pause stops.
bool StopsHere(const VMFrame& f, int32_t offset)
{
    if (g_VM.debug.pauseRequested) return true;
    if (g_VM.debug.stepKind < 0) return false;
    int32_t entry = EntryOf(f.code);
    if (entry < 0 || g_VM.program.entries[size_t(entry)].source.empty()) return false;
    int32_t line = LineOf(entry, offset);
    if (entry == g_VM.debug.stepEntry && line == g_VM.debug.stepLine) return false;
    int32_t depth = VM_TotalDepth(f);
    if (g_VM.debug.stepKind == VM_STEP_OVER && depth > g_VM.debug.stepDepth) return false;
    if (g_VM.debug.stepKind == VM_STEP_OUT && !(depth <= g_VM.debug.stepDepth && entry != g_VM.debug.stepEntry)) return false;
    return true;
}

void ServeNowAndThen()
{
    if (++g_VM.debug.sinceServed < kServeEvery) return;
    g_VM.debug.sinceServed = 0;
    if (g_VMUpCalls.debugServe) g_VMUpCalls.debugServe();
}

} // namespace

void VM_SetDebuggerConnected(bool connected)
{
    g_VM.debug.connected = connected;
    if (!connected) {
        g_VM.debug.pauseRequested = false;
        g_VM.debug.stepKind = VM_STEP_NONE;
    }
}
bool VM_DebuggerConnected() { return g_VM.debug.connected; }
void VM_RequestPause(bool pause) { g_VM.debug.pauseRequested = pause; }
int32_t VM_StepKind() { return g_VM.debug.stepKind; }
const VMBreakPlace& VM_CurrentBreak() { return g_VM.debug.place; }

void VM_SetStep(int32_t kind)
{
    const VMBreakPlace& at = g_VM.debug.place;
    if (at.frame) {
        g_VM.debug.stepEntry = EntryOf(at.code);
        g_VM.debug.stepLine = LineOf(g_VM.debug.stepEntry, at.offset);
        g_VM.debug.stepDepth = at.depth;
    } else {
        g_VM.debug.stepEntry = -1;
        g_VM.debug.stepLine = -1;
        g_VM.debug.stepDepth = 0;
    }
    g_VM.debug.pauseRequested = false;
    g_VM.debug.stepKind = kind < 0 ? VM_STEP_NONE : kind;
}

int32_t VM_SourceLine(const CCode* code, int32_t offset) { return LineOf(EntryOf(code), offset); }

int32_t VM_TotalDepth(const VMFrame& frame)
{
    int32_t depth = 0;
    for (const VMFrame* f = &frame; f; f = f->outer) depth += f->Depth() + (f->outer ? 1 : 0);
    return depth;
}

void VM_PauseAtBreak(VMFrame& f)
{
    if (!g_VM.debug.connected || VM_InWatch() || !g_VMUpCalls.debugPauseLoop) return;
    VMBreakPlace outer = g_VM.debug.place;
    g_VM.debug.place = {&f, f.code, f.buffer, f.pc, VM_TotalDepth(f)};
    g_VM.debug.stepKind = VM_STEP_NONE;
    g_VM.debug.pauseRequested = false;
    g_Process.profiler.SetPaused(true);
    g_VMUpCalls.debugPauseLoop();
    g_VM.debug.place = outer;
}

// As the run loop, but every word is read from the code and dispatched through its slot, so that armed
// breakpoints, steps and a pending pause are seen before each instruction.
void VM_RunDebugLoop(VMFrame& f)
{
    uint64_t left = VM_RunBudget();
    while (!f.ended) {
        if (f.pc >= f.Length()) {
            if (f.Depth() == 0) break;
            // Running off the end of a called script returns real 0.
            VM_PopCallFrame(f);
            VM_PushValue(f, Value_MakeReal(0.0));
            continue;
        }
        if (left-- == 0) {
            f.ended = true;
            VM_NoteBudgetRanOut();
            break;
        }
        ServeNowAndThen();
        int32_t offset = f.pc;
        uint32_t word = offset >= 0 && offset % 4 == 0 ? f.buffer->WordAt(offset) : 0;
        int32_t size = VM_InstructionSize(word);
        if (offset < 0 || offset % 4 != 0 || size > f.Length() - offset) {
            VM_RuntimeError(&f, "Execution Error - instruction at %08x runs past the end of the code", offset);
            break;
        }
        const uint32_t* operand = size > 4 ? f.buffer->words + offset / 4 + 1 : nullptr;
        f.current = offset;
        f.pc = offset + size;
        if (StopsHere(f, offset)) {
            g_VM.debug.stepKind = VM_STEP_NONE;
            word = VM_STEP_BREAK_WORD;
            operand = nullptr;
        }
        VM_Dispatch(f, word, operand);
        if (JS_Unwinding()) VM_AfterThrow(f);
    }
}
