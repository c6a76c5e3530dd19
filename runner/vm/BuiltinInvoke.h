// The call of a built-in from bytecode once its arguments are taken: shared by the general call handler and
// the run loop's own form, which takes the arguments where they lie on the stack.
#pragma once
#include <cstdint>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/StackTrace.h"
#include "runner/instance/Instance.h"
#include "runner/vm/VMFrame.h"
#include "runner/vm/VMState.h"

// Built-ins read their self and other as instances: a plain script object is withheld from them (kept where
// VM_WithheldSelf finds it while the built-in runs).
inline CInstance* VM_InstanceOnly(CInstance* object, QZObjectBase** withheld)
{
    *withheld = nullptr;
    if (!object || object->objectKind == OBJECT_KIND_INSTANCE) return object;
    *withheld = object;
    return nullptr;
}

// Notes a frame's new self or other: once a script object stands for one, calls of built-ins check what to
// withhold.
inline void VM_NoteFrameSelf(const CInstance* object)
{
    if (object && object->objectKind != OBJECT_KIND_INSTANCE) g_VM.run.objectSelves = g_VM.run.callsApart = true;
}

// The call of a built-in while the profiler samples (a sample of the built-in's number around it), or from a
// frame whose self or other may be a script object (or inside the call of one that withheld one, which this
// call hides again).
void VM_CallBuiltinApart(VMFrame& f, const BuiltinFunctionEntry* entry, int32_t count, ScriptValue* arguments,
                         ScriptValue* result);

// Releases the arguments a built-in was given (it may have written them): the commonest counts with one test
// of whether any holds a reference.
inline void VM_ReleaseArguments(ScriptValue* arguments, int32_t count)
{
    auto holds = [](const ScriptValue& v) { return ((v.kind - 1) & KIND_MASK) < 3; };
    switch (count) {
    case 0: return;
    case 1: return Value_Release(&arguments[0]);
    case 2:
        if ((int(holds(arguments[0])) | int(holds(arguments[1]))) != 0) [[unlikely]] { // one test, no branch between
            Value_Release(&arguments[0]);
            Value_Release(&arguments[1]);
        }
        return;
    default:
        for (int32_t i = 0; i < count; ++i) Value_Release(&arguments[i]);
    }
}

// The call itself, its `count` arguments (and the unset ones up to the registered count) taken already: the
// result arrives as real 0, a stack-trace frame of the built-in's name is linked meanwhile, and the running
// built-in is recorded; the frame is the current run again afterwards and the given arguments are released.
[[gnu::always_inline]] inline void VM_InvokeBuiltin(VMFrame& f, const BuiltinFunctionEntry* entry, int32_t count,
                                                    ScriptValue* arguments, ScriptValue* result)
{
    *result = Value_MakeReal(0.0);
    StackTraceFrame trace{g_StackTraceHead, entry->name, -1};
    g_StackTraceHead = &trace;
    const BuiltinFunctionEntry* previous = g_RunningBuiltin;
    g_RunningBuiltin = entry;
    if (!g_VM.run.callsApart) [[likely]] // nothing to withhold, nothing withheld, no sample
        entry->function(*result, f.self, f.other, count, arguments);
    else
        VM_CallBuiltinApart(f, entry, count, arguments, result);
    g_RunningBuiltin = previous;
    g_StackTraceHead = trace.previous;
    g_VM.run.current = &f;
    VM_ReleaseArguments(arguments, count);
}
