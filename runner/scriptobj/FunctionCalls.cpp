// Calls of function objects: script functions on the interpreter, native routines, and the getters and
// setters of accessor pairs.
#include "runner/scriptobj/Functions.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"

namespace {

// Runs function objects and accessor functions. JS_CallFunction picks the script or native entry
// of a function and reports through Status whether an exception is unwinding. JS_CallGetter and
// JS_CallSetter take the function from slot 0 or 1 of an accessor pair, call wrapped built-in
// accessors directly and pass the rest to JS_CallFunction. Script code is reached through the
// hooks, which have to be set first.
CInstance* AsInstance(QZObjectBase* object)
{
    return object && object->objectKind == OBJECT_KIND_INSTANCE ? static_cast<CInstance*>(object) : nullptr;
}

ObjectModelHooks g_Hooks; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

int Status() { return JS_Unwinding() ? 2 : 0; }

void RunScript(QZObjectBase* function, CScript* script, QZObjectBase* self, ScriptValue* out, int argc, ScriptValue* args)
{
    // Without a hook or compiled code nothing runs and `out` stays as the caller left it.
    if (!g_Hooks.runScript || !script->code) return;
    const ScriptValue* scope = JS_FindInternal(function, "[[Scope]]");
    ScriptValue arguments = Value_MakeUndefined();
    JS_CreateArgumentsObject(&arguments, function, argc, args, false);
    // The sample lasts until the function returns, so it covers the script's run but not the
    // making of the arguments object.
    ProfileScope sample(1, static_cast<uint32_t>(script->code->index));
    g_Hooks.runScript(function, self, out, scope && scope->Kind() == VALUE_OBJECT ? scope->obj : nullptr, argc, args,
                      arguments.obj);
}

} // namespace

void ObjectModel_SetHooks(const ObjectModelHooks& hooks) { g_Hooks = hooks; }
const ObjectModelHooks& ObjectModel_Hooks() { return g_Hooks; }

// Tests that an entry exists, not what it holds. Wrappers of built-in accessors carry
// "[[Call_Cpp_Builtin]]" and so do not count.
bool JS_HasCallEntry(const QZObjectBase* object)
{
    return object && (JS_FindInternal(object, "[[Call_Script]]") || JS_FindInternal(object, "[[Call_Cpp]]"));
}

int JS_CallFunction(QZObjectBase* self, ScriptValue* out, QZObjectBase* function, int argc, ScriptValue* args)
{
    if (!function) return Status();
    // The script entry wins, and one holding a null pointer runs nothing rather than falling
    // through to the native entry.
    if (const ScriptValue* script = JS_OwnPointer(function, "[[Call_Script]]")) {
        if (script->ptr) RunScript(function, static_cast<CScript*>(script->ptr), self, out, argc, args);
    } else if (const ScriptValue* native = JS_OwnPointer(function, "[[Call_Cpp]]")) {
        if (auto routine = reinterpret_cast<JSNativeFn>(native->ptr)) routine(*out, self, self, argc, args);
    }
    // Read after the call, so a throw inside the callee gives 2; a normal return gives 0.
    return Status();
}

void JS_CallGetter(QZObjectBase* self, ScriptValue* out, const ScriptValue* accessor)
{
    if (!JS_IsAccessorPairValue(accessor)) return;
    const ScriptValue* getter = accessor->obj->GetVariableSlot(0);
    // A slot never filled is not of kind VALUE_ACCESSOR, so a pair without a getter reads as
    // undefined.
    if (getter->Kind() != VALUE_ACCESSOR || !getter->obj) {
        Value_Free(out);
        return;
    }
    QZObjectBase* f = getter->obj;
    if (const ScriptValue* wrapped = JS_OwnPointer(f, "[[Call_Cpp_Builtin]]")) {
        // The built-in getter receives a null instance when `self` is some other kind of object.
        if (auto get = reinterpret_cast<BuiltinGetter>(wrapped->ptr)) get(AsInstance(self), 0, out);
        return;
    }
    JS_CallFunction(self, out, f, 0, nullptr);
}

void JS_CallSetter(QZObjectBase* self, ScriptValue* args, ScriptValue* accessor)
{
    if (!JS_IsAccessorPairValue(accessor)) return;
    const ScriptValue* setter = accessor->obj->GetVariableSlot(1);
    if (setter->Kind() != VALUE_ACCESSOR || !setter->obj) {
        *accessor = Value_MakeUndefined();
        return;
    }
    QZObjectBase* f = setter->obj;
    if (const ScriptValue* wrapped = JS_OwnPointer(f, "[[Call_Cpp_Builtin]]")) {
        if (auto set = reinterpret_cast<BuiltinSetter>(wrapped->ptr)) set(AsInstance(self), 0, &args[0]);
        return;
    }
    // A setter's result has no receiver, but JS_CallFunction needs somewhere to write it.
    ScriptValue scratch = Value_MakeUndefined();
    JS_CallFunction(self, &scratch, f, 1, args);
    Value_Free(&scratch);
}
