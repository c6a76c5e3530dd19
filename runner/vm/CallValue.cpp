// The call through a value (callv, name-keyed mode): a script function enters its code inside the run
// with its own environment and this-object; a native function is called at once.
#include "runner/core/CodeObject.h"
#include "runner/vm/ObjectVariables.h"
#include "runner/vm/VMHandlers.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/scriptobj/Functions.h"

namespace {

// Takes the callee, the this-value and the arguments off the stack, in that order, checks the
// callee and turns the this-value into an object. A script function gets a new environment and a
// frame, and its code runs after VM_CallThroughValue returns; a native one runs inside it and its
// result is pushed at once. A refused callee ends in a thrown script error, with everything popped
// released first.
void ReleaseAll(std::vector<ScriptValue>& values)
{
    for (ScriptValue& v : values) Value_Release(&v);
    values.clear();
}

// The this-value as an object; null (after the error) when it converts to none.
QZObjectBase* ThisObject(VMFrame& f, ScriptValue& thisValue)
{
    if (QZObjectBase* object = VM_LiveObject(thisValue)) return object;
    ScriptValue converted = Value_MakeUndefined();
    if (F_JS_ToObject(&converted, &thisValue) == 0 && converted.Kind() == VALUE_OBJECT && converted.obj) {
        // The converted object takes the old value's place, so the caller still holds exactly one
        // this-value.
        Value_Release(&thisValue);
        thisValue = converted;
        return converted.obj;
    }
    // A conversion that threw has its own error under way, so no second one is raised.
    if (!JS_Unwinding()) VM_RuntimeError(&f, "could not convert rvalue of kind=%d to object", static_cast<int>(thisValue.Kind()));
    return nullptr;
}

} // namespace

void VM_CallThroughValue(VMFrame& f, int32_t count)
{
    // Tested before anything is popped, so the stack is still whole when the error is raised.
    if (!JS_NameKeyedMode()) {
        VM_RuntimeError(&f, "DoCall :: calls through a value need name-keyed script objects");
        return;
    }
    if (!VM_Need(f, VM_TYPE_VALUE)) return;
    ScriptValue function = f.stack.PopValue();
    if (!VM_Need(f, VM_TYPE_VALUE)) return Value_Release(&function);
    ScriptValue thisValue = f.stack.PopValue();
    std::vector<ScriptValue> arguments;
    for (int32_t i = 0; i < count; ++i) {
        if (!VM_Need(f, VM_TYPE_VALUE)) {
            ReleaseAll(arguments);
            Value_Release(&thisValue);
            return Value_Release(&function);
        }
        arguments.push_back(f.stack.PopValue());
    }
    auto fail = [&](bool reference, const char* message) {
        ReleaseAll(arguments);
        Value_Release(&thisValue);
        Value_Release(&function);
        if (reference) JS_ThrowReferenceError(message);
        else JS_ThrowTypeError(message);
    };
    // An unset callee is a reference error; a callee that is no live object, or has no usable call
    // slot, is a type error.
    if (function.Kind() == VALUE_UNSET) return fail(true, "Invalid callv target");
    QZObjectBase* callee = function.Kind() == VALUE_OBJECT ? VM_LiveObject(function) : nullptr;
    if (!callee) return fail(false, "Invalid callv target #2");
    // The script slot wins: when it exists the native one is not looked up, so a null pointer in
    // it refuses the call.
    const ScriptValue* script = JS_OwnPointer(callee, "[[Call_Script]]");
    const ScriptValue* native = script ? nullptr : JS_OwnPointer(callee, "[[Call_Cpp]]");
    if (!(script && script->ptr) && !(native && native->ptr)) return fail(false, "Invalid callv target #1");
    QZObjectBase* self = ThisObject(f, thisValue);
    if (!self) {
        ReleaseAll(arguments);
        return Value_Release(&function);
    }
    if (script) {
        CScript* record = static_cast<CScript*>(script->ptr);
        CCode* code = record->code;
        if (!code || !code->codeBuffer) {
            ReleaseAll(arguments);
            return VM_PushValue(f, Value_MakeReal(0.0));
        }
        // Built in a step of its own, since it reads the arguments that the next call moves away.
        QZObjectBase* environment = VM_NewEnvironment(code, callee, static_cast<int32_t>(arguments.size()), arguments.data());
        return VM_EnterScript(f, code, std::move(arguments), environment, VM_AsFrameSelf(self), true);
    }
    ScriptValue result = Value_MakeUndefined();
    reinterpret_cast<JSNativeFn>(native->ptr)(result, self, self, static_cast<int32_t>(arguments.size()), arguments.data());
    VM_MakeCurrent(f);
    ReleaseAll(arguments);
    // After a throw the stack belongs to the run that catches it, so no result is pushed.
    if (JS_Unwinding()) return Value_Release(&result);
    VM_PushValue(f, result);
}
