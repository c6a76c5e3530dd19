// Exceptions: the pending exception, throwing and the search for its handler.
#include "runner/scriptobj/Exceptions.h"

#include "runner/core/RuntimeError.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Functions.h"

void JS_Throw(const ScriptValue* value)
{
    ScriptValue held;
    Value_CopyInto(&held, value);
    Value_Release(&g_ScriptObj.exception.pending.value);
    g_ScriptObj.exception.pending.value = held;
    g_ScriptObj.exception.isPending = true;
    JS_FindExceptionHandler();
}

void JS_FindExceptionHandler()
{
    const ObjectModelHooks& hooks = ObjectModel_Hooks();
    if (hooks.findHandler && hooks.findHandler()) return;
    g_ScriptObj.exception.unwinding = false;
    g_ScriptObj.exception.handlerFrame = nullptr;
    // The exception's text may itself throw (an object without toString): that throw is not reported
    // again, the text stays empty.
    static bool reporting = false; // kept: held only while the exception's text is made
    if (reporting) return;
    reporting = true;
    ScriptValue exception;
    Value_CopyInto(&exception, &g_ScriptObj.exception.pending.value);
    ScriptValue text = Value_MakeUndefined();
    JS_ToString(&text, &exception);
    g_ScriptObj.exception.unwinding = false;
    Value_Release(&g_ScriptObj.exception.pending.value); // what the text's own throw left there
    Value_CopyInto(&g_ScriptObj.exception.pending.value, &exception);
    const char* t = text.Kind() == VALUE_STRING ? Value_GetStringText(&text) : nullptr;
    Code_RuntimeError("Unable to find a handler for exception %s", t ? t : "");
    Value_Free(&text);
    Value_Release(&exception);
    reporting = false;
}

void JS_FinishCatch()
{
    g_ScriptObj.exception.isPending = false;
    g_ScriptObj.exception.handlerFrame = nullptr;
}
