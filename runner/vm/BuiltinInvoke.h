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

// The call itself, its `count` arguments (and the unset ones up to the registered count) taken already: the
// result arrives as real 0, a stack-trace frame of the built-in's name is linked meanwhile, and the running
// built-in is recorded; the frame is the current run again afterwards and the given arguments are released.
inline void VM_InvokeBuiltin(VMFrame& f, const BuiltinFunctionEntry* entry, int32_t count, ScriptValue* arguments,
                             ScriptValue* result)
{
    *result = Value_MakeReal(0.0);
    StackTraceFrame trace{g_StackTraceHead, entry->name, -1};
    g_StackTraceHead = &trace;
    const BuiltinFunctionEntry* previous = g_RunningBuiltin;
    g_RunningBuiltin = entry;
    auto instanceOrNone = [](const CInstance* object) { return !object || object->objectKind == OBJECT_KIND_INSTANCE; };
    if (!g_VM.withheld.self && !g_VM.withheld.other && instanceOrNone(f.self) && instanceOrNone(f.other)) {
        entry->function(*result, f.self, f.other, count, arguments); // nothing to withhold, nothing withheld
    } else {
        VMState::Withheld saved = g_VM.withheld;
        CInstance* self = VM_InstanceOnly(f.self, &g_VM.withheld.self);
        CInstance* other = VM_InstanceOnly(f.other, &g_VM.withheld.other);
        entry->function(*result, self, other, count, arguments);
        g_VM.withheld = saved;
    }
    g_RunningBuiltin = previous;
    g_StackTraceHead = trace.previous;
    g_VM.run.current = &f;
    for (int32_t i = 0; i < count; ++i) Value_Release(&arguments[i]);
}
