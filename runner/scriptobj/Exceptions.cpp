// Exceptions: the pending exception, throwing and the native error objects.
#include "runner/scriptobj/Exceptions.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/RuntimeError.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"

namespace {
JSExceptionState g_State;
QZObjectBase* g_ErrorPrototypes[JS_ERROR_TYPES] = {};
const char* const kErrorNames[JS_ERROR_TYPES] = {"Error", "EvalError", "RangeError", "ReferenceError",
                                                  "SyntaxError", "TypeError", "URIError"};
} // namespace

JSExceptionState& JS_Exception() { return g_State; }

void JS_ResetExceptions()
{
    Value_Free(&g_State.pending);
    g_State = JSExceptionState{};
    for (auto& p : g_ErrorPrototypes) p = nullptr;
}

void JS_SetErrorPrototype(JSErrorType type, QZObjectBase* prototype) { g_ErrorPrototypes[type] = prototype; }
QZObjectBase* JS_ErrorPrototype(JSErrorType type) { return g_ErrorPrototypes[type]; }

void JS_Throw(const ScriptValue* value)
{
    ScriptValue held;
    Value_CopyInto(&held, value);
    Value_Release(&g_State.pending);
    g_State.pending = held;
    g_State.isPending = true;
    JS_FindExceptionHandler();
}

void JS_FindExceptionHandler()
{
    g_State.unwinding = true;
    const ObjectModelHooks& hooks = ObjectModel_Hooks();
    if (hooks.findHandler && hooks.findHandler()) return;
    g_State.unwinding = false;
    ScriptValue text = Value_MakeUndefined();
    JS_ToString(&text, &g_State.pending);
    const char* t = text.Kind() == VALUE_STRING ? Value_GetStringText(&text) : nullptr;
    Code_RuntimeError("Unable to find a handler for exception %s", t ? t : "");
    Value_Free(&text);
}

void JS_MakeErrorObject(const char* name, QZObjectBase* prototype, ScriptValue* out, int argc, ScriptValue* args)
{
    const char* message = argc > 0 ? Arg_GetString(args, 0) : "";
    JS_CreateObject(out);
    QZObjectBase* e = out->obj;
    if (prototype) JS_AddObject(e, "[[Prototype]]", prototype, 0);
    else JS_AddNull(e, "[[Prototype]]", 0);
    JS_AddString(e, "[[Class]]", "Error", 0);
    JS_AddBool(e, "[[Extensible]]", true, 0);
    JS_AddString(e, "message", message ? message : "", 0);
    JS_AddString(e, "name", name, 0);
    ScriptValue link = Value_MakeUndefined();
    JS_CreateObject(&link);
    JS_AddObject(link.obj, "constructor", e, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
    Value_SetObject(e->GetVariableSlot(0), link.obj, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
}

void JS_MakeError(JSErrorType type, ScriptValue* out, int argc, ScriptValue* args)
{
    JS_MakeErrorObject(kErrorNames[type], g_ErrorPrototypes[type], out, argc, args);
}

void JS_ThrowError(JSErrorType type, const char* message)
{
    ScriptValue text = Value_MakeUndefined();
    Value_SetString(&text, message);
    ScriptValue error = Value_MakeUndefined();
    JS_MakeError(type, &error, 1, &text);
    JS_Throw(&error);
    Value_Free(&error);
    Value_Free(&text);
}
