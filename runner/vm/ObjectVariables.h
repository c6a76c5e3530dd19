// Name-keyed variable forms of push and pop: members of an object value (-9), keyed members (-10), the
// scope chains from the global object (-11) and from the locals (-12), and arguments by scope (-13).
#pragma once
#include <cstdint>

#include "runner/vm/VMFrame.h"

constexpr int32_t VM_INSTANCE_MEMBER = -9, VM_INSTANCE_KEYED = -10, VM_INSTANCE_GLOBAL_CHAIN = -11,
                  VM_INSTANCE_LOCAL_CHAIN = -12, VM_INSTANCE_ARGUMENT = -13;

// A reference of these forms: the popped object value and key (owned; undefined when not popped).
struct VMObjectRef {
    int32_t instance = 0;
    int32_t id = -1;
    int32_t index = ARRAY_INDEX_NONE;
    const char* name = "";
    ScriptValue object = Value_MakeUndefined();
    ScriptValue key = Value_MakeUndefined();
};

// Pops the object value (-9) and the key (-10) of the reference; false (after the error) without them.
bool VM_PopObjectRef(VMFrame& frame, VMObjectRef* ref);
void VM_ReleaseObjectRef(VMObjectRef* ref);
// The read of a push: `out` stays unset when nothing is found (or an exception was thrown).
void VM_ReadObjectVariable(VMFrame& frame, VMObjectRef& ref, ScriptValue* out);
// The store of a pop (the value stays the caller's), or the delete of `type 8`, which pushes its result.
void VM_StoreObjectVariable(VMFrame& frame, VMObjectRef& ref, const ScriptValue* value);
void VM_DeleteObjectVariable(VMFrame& frame, VMObjectRef& ref);
// The declaration (-12 with type 9): the innermost scope's variable becomes undefined.
void VM_DeclareLocal(VMFrame& frame, int32_t id);
// An object value that names a live script object (a pointer value too), else null: a value whose
// payload no object table entry holds is never followed.
QZObjectBase* VM_LiveObject(const ScriptValue& value);
