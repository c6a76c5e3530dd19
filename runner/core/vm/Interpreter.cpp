// The run of a code object: the frame, its start and end, and the entry and end of called scripts.
#include "runner/core/vm/Interpreter.h"

#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/vm/Breakpoints.h"
#include "runner/core/vm/CodeProgram.h"
#include "runner/core/vm/VMDebug.h"
#include "runner/core/vm/VMHandlers.h"
#include "runner/instance/ObjectBase.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Runs a code object in a VMFrame that lives on the native stack. VM_ExecCode builds the frame,
// links it to the previous one through outer, runs the loop and then makes the previous one
// current again. A script entered through VM_EnterScript gets no new frame: the caller's state
// goes into a call record, the same frame turns to the callee, and VM_PopCallFrame turns it back.
// Nested runs and script calls have separate depth limits.
struct RunState {
    VMFrame* current = nullptr;
    int32_t nested = 0;
    bool trace = false;
};
RunState g_Run;

void StackOverflowBox(const char* name)
{
    Console_Output("Stack overflow... in %s\n", name ? name : "");
    if (g_CoreUpCalls.errorDisplay.messageBox) g_CoreUpCalls.errorDisplay.messageBox(name ? name : "", "Stack overflow...");
}

// Takes the larger of the program's count and the code's own: 10 and 4 give 10.
QZObjectBase* NewLocals(int32_t codeLocals)
{
    return QZObjectBase_Alloc(std::max(g_VMProgram.localCount, codeLocals), VALUE_UNSET, true);
}

} // namespace

void VM_Init() { Debug_ClearBreakpoints(); }
void VM_SetTrace(bool on) { g_Run.trace = on; }
bool VM_Trace() { return g_Run.trace; }

VMFrame* VM_CurrentFrame() { return g_Run.current; }

void VM_ResetState()
{
    VM_ClearBranchCount();
    VMStrings_Reset();
}

void VM_StackOverflow(VMFrame& frame)
{
    StackOverflowBox(frame.name);
    frame.ended = true;
}

// Ends the frame even while errors are suppressed; in that case only the occurred flag tells of
// the error. A reported message is cut to 1023 characters.
void VM_RuntimeError(VMFrame* frame, const char* format, ...)
{
    if (frame) frame->ended = true;
    if (g_RuntimeErrors.suppressed) {
        g_RuntimeErrors.occurred = true;
        return;
    }
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    VM_ReportFatal(message);
}

// Having nothing to run counts as success. The result is replaced only if the run leaves an item
// on the stack, and locals passed in stay the caller's to free.
bool VM_ExecCode(CCode* code, CInstance* self, CInstance* other, ScriptValue* result, QZObjectBase* locals)
{
    if (!code || !code->codeBuffer) return true;
    const char* name = code->name ? code->name : "";
    if (g_Run.nested >= VM_MAX_NESTED_RUNS) {
        StackOverflowBox(name);
        return false;
    }
    if (g_Run.trace) Console_Output("script = %s\n", name);
    VMFrame f;
    f.outer = g_Run.current;
    f.self = self;
    f.other = other;
    f.code = code;
    f.buffer = code->codeBuffer;
    f.buffer->Prepare();
    f.name = name;
    f.pc = code->entryOffset;
    f.locals = locals ? locals : NewLocals(code->localCount);
    f.ownsLocals = !locals;
    g_Run.current = &f;
    ++g_Run.nested;
    // The arguments the caller set (a script run through Script_Perform) are what argument0 .. read.
    std::vector<ScriptValue*> pointers;
    // The argument frame points into this vector, so the vector has to live until the caller's
    // frame is set again below.
    for (int32_t i = 0; i < g_ScriptArguments.count; ++i) pointers.push_back(&g_ScriptArguments.values[i]);
    ArgumentFrame callerFrame = Variable_SetArgumentFrame(pointers.data(), static_cast<int32_t>(pointers.size()));
    // Cleared so that the return value speaks of this run alone. If an error came before and this
    // run is clean, the function returns true while occurred ends up true again.
    bool failedBefore = g_RuntimeErrors.occurred;
    g_RuntimeErrors.occurred = false;
    {
        // This scope has to outlast the popping of the call frames, since each pop sets
        // g_StackTraceHead back towards its entry.
        StackFrameScope trace(name, -1);
        if (VM_DebuggerConnected() && !VM_InWatch()) VM_RunDebugLoop(f);
        else VM_RunLoop(f);
        // A run that an error ended inside called scripts leaves through each of them.
        while (f.Depth() > 0) VM_PopCallFrame(f);
    }
    uint32_t type = 0;
    if (result && VM_TopType(f, &type)) {
        ScriptValue top = f.stack.PopAsValue(type);
        Value_Release(result);
        *result = top;
    }
    f.stack.DropTo(0);
    Variable_SetArgumentFrame(callerFrame.values, callerFrame.count);
    if (f.ownsLocals) QZObjectBase_Free(f.locals);
    g_Run.current = f.outer;
    --g_Run.nested;
    bool failed = g_RuntimeErrors.occurred;
    g_RuntimeErrors.occurred = failed || failedBefore;
    return !failed;
}

void VM_RunCodeObject(CCode* code, CInstance* self, CInstance* other, ScriptValue* result)
{
    VM_ExecCode(code, self, other, result);
}

void VM_MakeCurrent(VMFrame& frame) { g_Run.current = &frame; }

// Takes over the arguments, so it also releases them when the call is refused. The callee starts
// with the caller's self and other.
void VM_EnterScript(VMFrame& f, CCode* code, std::vector<ScriptValue>&& arguments)
{
    if (f.Depth() >= VM_MAX_CALL_DEPTH || !f.stack.Reserve(1)) {
        for (ScriptValue& a : arguments) Value_Release(&a);
        VM_StackOverflow(f);
        return;
    }
    if (g_Run.trace) Console_Output("script call = %s\n", code->name ? code->name : "");
    f.stack.PushWord(VM_TAG_CALL, static_cast<uint32_t>(f.calls.size()));
    // g_StackTraceHead will point into this record, so the record has to stay in place while
    // deeper calls add theirs.
    VMCallRecord& r = f.calls.emplace_back();
    r.returnPc = f.pc;
    r.code = f.code;
    r.buffer = f.buffer;
    r.name = f.name;
    r.self = f.self;
    r.other = f.other;
    r.locals = f.locals;
    r.ownsLocals = f.ownsLocals;
    r.floor = f.floor;
    r.arguments = g_ScriptArguments;
    r.calleeArguments = std::move(arguments);
    // Taken after the move, so that the pointers lead to the record's own values.
    for (ScriptValue& a : r.calleeArguments) r.calleePointers.push_back(&a);
    r.argumentFrame = Variable_SetArgumentFrame(r.calleePointers.data(), static_cast<int32_t>(r.calleePointers.size()));
    r.trace = {g_StackTraceHead, code->name ? code->name : "", -1};
    g_StackTraceHead = &r.trace;
    g_ScriptArguments = {r.calleeArguments.data(), static_cast<int32_t>(r.calleeArguments.size())};
    f.code = code;
    f.buffer = code->codeBuffer;
    f.buffer->Prepare();
    f.name = code->name ? code->name : "";
    f.pc = code->entryOffset;
    // The floor lies just above the marker: with a top of 7 before the call, the marker is at 7
    // and the floor at 8, and the pop drops back to 7.
    f.floor = f.stack.Top();
    f.locals = NewLocals(code->localCount);
    f.ownsLocals = true;
}

// All that the callee left on the stack goes with its marker, so a return value has to be taken
// off before this call.
void VM_PopCallFrame(VMFrame& f)
{
    VMCallRecord& r = f.calls.back();
    size_t marker = f.floor - 1;
    while (!f.envs.empty() && f.envs.back().marker >= marker) f.envs.pop_back();
    f.stack.DropTo(marker);
    if (f.ownsLocals) QZObjectBase_Free(f.locals);
    f.code = r.code;
    f.buffer = r.buffer;
    f.name = r.name;
    f.pc = r.returnPc;
    f.self = r.self;
    f.other = r.other;
    f.locals = r.locals;
    f.ownsLocals = r.ownsLocals;
    f.floor = r.floor;
    for (ScriptValue& a : r.calleeArguments) Value_Release(&a);
    g_ScriptArguments = r.arguments;
    Variable_SetArgumentFrame(r.argumentFrame.values, r.argumentFrame.count);
    g_StackTraceHead = r.trace.previous;
    // Comes last, because r refers to the record that this destroys.
    f.calls.pop_back();
}
