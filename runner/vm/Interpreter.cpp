// The run of a code object: the frame, its start and end, and the entry and end of called scripts.
#include "runner/vm/Interpreter.h"

#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/BuiltinInvoke.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMDebug.h"
#include "runner/vm/VMHandlers.h"
#include "runner/vm/VMState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/ObjectBase.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Functions.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unordered_set>

VMState g_VM; // state: VM_ResetState and VM_ResetProgram assign it fresh

namespace {

void StackOverflowBox(const char* name)
{
    Console_Output("Stack overflow... in %s\n", name ? name : "");
    Error_ShowBox(name, "Stack overflow...");
}

// Locals of a run or a call. Where the game selects script objects they are script objects of the object
// table (environments the collector may have to keep). Otherwise nothing but the run ever sees them: the vm
// makes them outside the table and keeps those that ended for the next calls, their slots unset again.
QZObjectBase* NewLocals(int32_t codeLocals)
{
    int32_t n = std::max(g_VM.program.localCount, codeLocals);
    if (ObjectModel_Active()) return QZObjectBase_Alloc(n, VALUE_UNSET, true);
    auto& spare = g_VM.spareLocals;
    while (!spare.empty()) {
        QZObjectBase* locals = spare.back().release();
        spare.pop_back();
        if (locals->slotCapacity >= n) {
            locals->slotCount = n;
            return locals;
        }
        delete locals;
    }
    auto* locals = new QZScriptObject(n, VALUE_UNSET);
    locals->MakeSlots();
    return locals;
}

// The locals of a call whose code names no local: no slot, shared by every such call.
QZObjectBase* SlotlessLocals()
{
    if (!g_VM.slotlessLocals) {
        g_VM.slotlessLocals.reset(new QZScriptObject(0, VALUE_UNSET));
        g_VM.slotlessLocals->MakeSlots();
    }
    return g_VM.slotlessLocals.get();
}

void ReleaseLocals(QZObjectBase* locals)
{
    if (!locals) return;
    if (!g_VM.captured.empty() && g_VM.captured.erase(locals) != 0) return;
    if (locals->tableIndex >= 0) return QZObjectBase_Free(locals);
    // One of the vm's own (never in the table): its slots as a new one's, then kept or let go. Most slots of
    // a call stay unset: one pass tells whether any slot was written at all.
    static constexpr ScriptValue kUnset{{0}, 0, VALUE_UNSET};
    ScriptValue* slots = locals->slots;
    const int32_t n = locals->slotCount;
    uint64_t written = 0;
    for (int32_t i = 0; i < n; ++i) {
        uint64_t words[2];
        memcpy(words, &slots[i], sizeof words);
        written |= words[0] | (words[1] ^ (uint64_t(VALUE_UNSET) << 32));
    }
    if (written)
        for (int32_t i = 0; i < n; ++i) {
            Value_Release(&slots[i]);
            slots[i] = kUnset;
        }
    if (g_VM.spareLocals.size() < VMState::kSpareLocals) g_VM.spareLocals.emplace_back(locals);
    else delete locals;
}

} // namespace

void VM_Init() { Debug_ClearBreakpoints(); }
void VM_SetTrace(bool on) { g_VM.run.trace = on; }
bool VM_Trace() { return g_VM.run.trace; }

VMFrame* VM_CurrentFrame() { return g_VM.run.current; }

void VM_ResetState()
{
    VMState fresh; // the strings the table holds are released with the old state
    fresh.loop.budget = g_VM.loop.budget;           // a test's seam outlives the passes it runs
    fresh.program = std::move(g_VM.program);         // VM_ResetProgram's, as the breakpoints that name it
    fresh.breakpoints = g_VM.breakpoints;
    fresh.debug = g_VM.debug;                        // follows the process's debugger link
    g_VM = std::move(fresh);
}

void VM_CaptureEnvironment(const QZObjectBase* locals)
{
    if (locals) g_VM.captured.insert(locals);
}

void VM_StackOverflow(VMFrame& frame)
{
    StackOverflowBox(frame.name);
    frame.ended = true;
}

void VM_RuntimeError(VMFrame* frame, const char* format, ...)
{
    if (frame) frame->ended = true;
    if (g_Core.runtimeErrors.suppressed) {
        g_Core.runtimeErrors.occurred = true;
        return;
    }
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    VM_ReportFatal(message);
}

bool VM_ExecCode(CCode* code, CInstance* self, CInstance* other, ScriptValue* result, QZObjectBase* locals)
{
    if (!code || !code->codeBuffer) return true;
    // While a throw is on its way to its handler no new run starts.
    if (JS_Unwinding()) return true;
    const char* name = code->name ? code->name : "";
    if (g_VM.run.nested >= VM_MAX_NESTED_RUNS) {
        StackOverflowBox(name);
        return false;
    }
    if (g_VM.run.trace) Console_Output("script = %s\n", name);
    VMFrame f;
    f.outer = g_VM.run.current;
    f.self = self;
    f.other = other;
    VM_NoteFrameSelf(self);
    VM_NoteFrameSelf(other);
    g_VM.run.callsApart = g_VM.run.objectSelves || g_Process.profilerFrameSampling;
    f.code = code;
    f.buffer = code->codeBuffer;
    f.buffer->Prepare();
    f.name = name;
    f.pc = code->entryOffset;
    f.locals = locals ? locals : NewLocals(code->localCount);
    f.ownsLocals = !locals;
    // Name-keyed mode: slot 0 of a run's own locals holds the object it runs for, as an object value.
    if (f.ownsLocals && self && ObjectModel_Active() && f.locals->slots && f.locals->slotCount > 0) {
        ScriptValue* first = &f.locals->slots[0];
        Value_Release(first);
        first->kind = VALUE_OBJECT;
        first->flags = 5;
        first->obj = self;
    }
    g_VM.run.current = &f;
    ++g_VM.run.nested;
    bool failedBefore = g_Core.runtimeErrors.occurred;
    g_Core.runtimeErrors.occurred = false;
    {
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
    if (f.ownsLocals) ReleaseLocals(f.locals);
    g_VM.run.current = f.outer;
    --g_VM.run.nested;
    bool failed = g_Core.runtimeErrors.occurred;
    g_Core.runtimeErrors.occurred = failed || failedBefore;
    return !failed;
}

void VM_RunCodeObject(CCode* code, CInstance* self, CInstance* other, ScriptValue* result)
{
    VM_ExecCode(code, self, other, result);
}

void VM_MakeCurrent(VMFrame& frame) { g_VM.run.current = &frame; }

namespace {

// Whether the run may enter one more call: under the depth limit, with room for the call's marker; when not,
// the run ends with the stack-overflow box.
[[gnu::always_inline]] inline bool CanEnter(VMFrame& f)
{
    if (f.Depth() < VM_MAX_CALL_DEPTH && f.stack.Reserve(1)) return true;
    VM_StackOverflow(f);
    return false;
}

// Writes the caller's state into the call's record (its arguments given already) and switches the frame to
// the code, with the locals given (which the call then owns) or new ones.
[[gnu::always_inline]] inline void EnterCall(VMFrame& f, VMCallRecord& r, CCode* code, QZObjectBase* locals, CInstance* self,
                                             bool profile)
{
    const char* name = code->name ? code->name : "";
    if (g_VM.run.trace) Console_Output("script call = %s\n", name);
    f.stack.PushWord(VM_TAG_CALL, static_cast<uint32_t>(f.calls.size() - 1));
    r.returnPc = f.pc;
    r.code = f.code;
    r.buffer = f.buffer;
    r.name = f.name;
    r.self = f.self;
    r.other = f.other;
    r.locals = f.locals;
    r.ownsLocals = f.ownsLocals;
    r.floor = f.floor;
    if (!f.tries.empty()) r.tries.swap(f.tries); // the callee's list starts empty; both keep their storage
    r.arguments = g_ScriptArguments;
    r.trace = {g_StackTraceHead, name, -1};
    r.profiled = false;
    g_StackTraceHead = &r.trace;
    g_ScriptArguments = {r.CalleeArguments(), r.argumentCount};
    f.code = code;
    f.buffer = code->codeBuffer;
    f.buffer->Prepare();
    f.name = name;
    f.pc = code->entryOffset;
    f.floor = f.stack.Top();
    // Code that names no local variable gets the locals with no slot, which nothing can change: it is the
    // vm's, never the call's to let go.
    if (!locals && !f.buffer->namesLocals && !ObjectModel_Active()) {
        f.locals = SlotlessLocals();
        f.ownsLocals = false;
    } else {
        f.locals = locals ? locals : NewLocals(code->localCount);
        f.ownsLocals = true;
    }
    if (self) {
        f.self = f.other = self;
        VM_NoteFrameSelf(self);
    }
    if (profile && g_Process.profilerFrameSampling) {
        g_Process.profiler.BeginSample(PROFILE_CODE, static_cast<uint32_t>(code->index));
        r.profiled = true;
    }
}

} // namespace

void VM_EnterScript(VMFrame& f, CCode* code, std::vector<ScriptValue>&& arguments, QZObjectBase* locals,
                    CInstance* self, bool profile)
{
    if (!CanEnter(f)) {
        for (ScriptValue& a : arguments) Value_Release(&a);
        ReleaseLocals(locals);
        return;
    }
    VMCallRecord& r = f.calls.Push();
    r.argumentCount = static_cast<int32_t>(arguments.size());
    if (r.argumentCount > VMCallRecord::kInlineArguments) r.moreArguments.swap(arguments);
    else std::copy(arguments.begin(), arguments.end(), r.inlineArguments);
    EnterCall(f, r, code, locals, self, profile);
}

void VM_EnterScriptFromStack(VMFrame& f, CCode* code, int32_t count)
{
    if (!CanEnter(f)) {
        for (int32_t i = 0; i < count; ++i) {
            ScriptValue argument = f.stack.PopValue();
            Value_Release(&argument);
        }
        return;
    }
    // The arguments move from the stack into the record, which keeps its storage from call to call.
    VMCallRecord& r = f.calls.Push();
    r.argumentCount = count;
    if (count > VMCallRecord::kInlineArguments) r.moreArguments.resize(size_t(count));
    ScriptValue* arguments = r.CalleeArguments();
    for (int32_t i = 0; i < count; ++i) arguments[i] = f.stack.PopValue();
    EnterCall(f, r, code, nullptr, nullptr, false);
}

namespace {

// Leaves the innermost call, restoring the caller (VM_PopCallFrame, and the return of a value).
[[gnu::always_inline]] inline void LeaveCall(VMFrame& f)
{
    VMCallRecord& r = f.calls.back();
    size_t marker = f.floor - 1;
    while (!f.envs.empty() && f.envs.back().marker >= marker) f.envs.pop_back();
    if (f.stack.Top() == f.floor) f.stack.DropWords(1); // just the call's marker
    else f.stack.DropTo(marker);
    if (f.ownsLocals) ReleaseLocals(f.locals);
    f.code = r.code;
    f.buffer = r.buffer;
    f.name = r.name;
    f.pc = r.returnPc;
    f.self = r.self;
    f.other = r.other;
    f.locals = r.locals;
    f.ownsLocals = r.ownsLocals;
    f.floor = r.floor;
    if (!f.tries.empty() || !r.tries.empty()) f.tries.swap(r.tries); // the callee's go with the record, which empties them
    ScriptValue* arguments = r.CalleeArguments();
    for (int32_t i = 0; i < r.argumentCount; ++i) Value_Release(&arguments[i]);
    g_ScriptArguments = r.arguments;
    g_StackTraceHead = r.trace.previous;
    if (r.profiled && g_Process.profilerFrameSampling) g_Process.profiler.EndSample();
    f.calls.Pop();
}

} // namespace

void VM_PopCallFrame(VMFrame& f) { LeaveCall(f); }

void VM_ReturnValue(VMFrame& f)
{
    ScriptValue value = f.stack.PopValue();
    LeaveCall(f);
    VM_PushValue(f, value);
}

namespace {

QZObjectBase* EnvironmentFor(CCode* code, QZObjectBase* scope, QZObjectBase* arguments)
{
    QZObjectBase* environment = NewLocals(code->localCount);
    environment->scope = scope;
    // The outer scope is also an entry, so the collector keeps it while this environment lives.
    if (scope) JS_AddObject(environment, "[[Scope]]", scope, 0);
    if (environment->slotCount > 0 && arguments) {
        ScriptValue* slot = environment->GetVariableSlot(0);
        Value_Release(slot);
        slot->obj = arguments;
        slot->flags = VALUE_FLAG_ENUMERABLE | VALUE_FLAG_WRITABLE;
        slot->kind = VALUE_OBJECT;
    }
    return environment;
}

} // namespace

QZObjectBase* VM_NewEnvironment(CCode* code, QZObjectBase* function, int32_t argc, ScriptValue* args)
{
    const ScriptValue* scope = JS_FindInternal(function, "[[Scope]]");
    ScriptValue arguments = Value_MakeUndefined();
    JS_CreateArgumentsObject(&arguments, function, argc, args, false);
    return EnvironmentFor(code, scope && scope->Kind() == VALUE_OBJECT ? scope->obj : nullptr, arguments.obj);
}

void VM_RunScriptFunction(QZObjectBase* function, QZObjectBase* self, ScriptValue* out, QZObjectBase* scope, int argc,
                          ScriptValue* args, QZObjectBase* arguments)
{
    const ScriptValue* script = JS_OwnPointer(function, "[[Call_Script]]");
    CCode* code = script && script->ptr ? static_cast<CScript*>(script->ptr)->code : nullptr;
    if (!code || !code->codeBuffer) return;
    // The environment: one slot per local, its outer scope the function's, slot 0 the arguments object.
    QZObjectBase* environment = EnvironmentFor(code, scope, arguments);
    ScriptArguments caller = g_ScriptArguments;
    g_ScriptArguments = {args, argc};
    CInstance* instance = VM_AsFrameSelf(self);
    VM_ExecCode(code, instance, instance, out, environment); // JS_CallFunction times it as a sample
    g_ScriptArguments = caller;
    ReleaseLocals(environment);
}
