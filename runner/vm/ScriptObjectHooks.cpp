// The compiled-code hooks that reach the interpreter: try statements, the exception's catch and finally
// ends, script references with the running environment, and self, other and the global scope as objects.
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMCode.h"
#include "runner/vm/VMFrame.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/ObjectHooks.h"

namespace {

void SetObjectResult(ScriptValue& result, QZObjectBase* object)
{
    Value_Release(&result);
    result.flags = 0;
    if (!object) {
        result.i64 = 0;
        result.kind = VALUE_NULL;
        return;
    }
    result.obj = object;
    result.kind = VALUE_OBJECT;
}

void JS_Hook_TryHook(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    int32_t catchPosition = argc > 0 ? Arg_GetInt32(args, 0) : -1;
    int32_t finallyPosition = argc > 1 ? Arg_GetInt32(args, 1) : -1;
    VM_HookTry(catchPosition, finallyPosition);
}

void JS_Hook_TryUnhook(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { VM_UnhookTry(); }

void JS_Hook_Throw(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    ScriptValue undefined = Value_MakeUndefined();
    JS_Throw(argc > 0 ? &args[0] : &undefined);
}

void JS_Hook_FinishCatch(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { JS_FinishCatch(); }

void JS_Hook_FinishFinally(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    if (!JS_Exception().isPending) return;
    JS_FindExceptionHandler();
    Value_Release(&result);
    Value_CopyInto(&result, &JS_Exception().pending.value);
}

// A new script function over the script of the id, its scope the environment of the code now running.
void JS_Hook_ScriptRef(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    int32_t id = argc > 0 ? Arg_GetInt32(args, 0) : -1;
    CScript* script = id >= VM_CALL_SCRIPT_BASE ? Script_Data(id - VM_CALL_SCRIPT_BASE) : nullptr;
    if (!script) return;
    VMFrame* f = VM_CurrentFrame();
    QZObjectBase* scope = f ? f->locals : nullptr;
    if (scope) VM_CaptureEnvironment(scope);
    SetObjectResult(result, JS_NewScriptFunction(script, scope));
}

// Self and other as objects. A plain object running as a script function's this-object reaches no
// built-in as its instance: the interpreter hands it over here instead.
void JS_Hook_This(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue*)
{
    SetObjectResult(result, self ? static_cast<QZObjectBase*>(self) : VM_WithheldSelf(false));
}

void JS_Hook_Other(ScriptValue& result, CInstance*, CInstance* other, int, ScriptValue*)
{
    SetObjectResult(result, other ? static_cast<QZObjectBase*>(other) : VM_WithheldSelf(true));
}

void JS_Hook_GlobalScope(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    SetObjectResult(result, Variable_GlobalObject());
}

const struct {
    const char* name;
    BuiltinFunction function;
} kBodies[] = {
    {"@@try_hook@@", JS_Hook_TryHook},
    {"@@try_unhook@@", JS_Hook_TryUnhook},
    {"@@throw@@", JS_Hook_Throw},
    {"@@finish_catch@@", JS_Hook_FinishCatch},
    {"@@finish_finally@@", JS_Hook_FinishFinally},
    {"@@script_ref@@", JS_Hook_ScriptRef},
    {"@@This@@", JS_Hook_This},
    {"@@Other@@", JS_Hook_Other},
    {"@@GlobalScope@@", JS_Hook_GlobalScope},
};

} // namespace

void VM_InstallObjectHooks()
{
    JS_InstallObjectHooks();
    for (const auto& body : kBodies) Code_Function_Replace(body.name, body.function);
}
