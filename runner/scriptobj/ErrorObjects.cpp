// Error objects and the throws of native errors.
#include "runner/scriptobj/Exceptions.h"

#include "runner/core/ArgFetch.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/Properties.h"

namespace {
// Builds the native error objects and throws them. JSErrorType indexes both this name table and
// the prototypes in g_ScriptObj, so the order of the names must match the enumerators. The
// constructor routines and JS_ThrowError go through JS_MakeError to JS_MakeErrorObject. Prototypes
// must be set before errors are made, since an error takes its link at creation.
const char* const kErrorNames[JS_ERROR_TYPES] = {"Error", "EvalError", "RangeError", "ReferenceError",
                                                  "SyntaxError", "TypeError", "URIError"};

} // namespace

void JS_MakeError(JSErrorType type, ScriptValue* out, int argc, ScriptValue* args)
{
    JS_MakeErrorObject(kErrorNames[type], g_ScriptObj.errorPrototypes[type], out, argc, args);
}

// JS_Throw keeps its own copy, so both locals are freed here. It also returns normally: code after
// a call of this function still runs, and a native routine has to return by itself.
void JS_ThrowError(JSErrorType type, const char* message)
{
    ScriptValue text = Value_MakeUndefined();
    Value_SetString(&text, message ? message : "");
    ScriptValue error = Value_MakeUndefined();
    JS_MakeError(type, &error, 1, &text);
    JS_Throw(&error);
    Value_Free(&error);
    Value_Free(&text);
}

void JS_SetErrorPrototype(JSErrorType type, QZObjectBase* prototype) { g_ScriptObj.errorPrototypes[type] = prototype; }
QZObjectBase* JS_ErrorPrototype(JSErrorType type) { return g_ScriptObj.errorPrototypes[type]; }

void JS_MakeErrorObject(const char* name, QZObjectBase* prototype, ScriptValue* out, int argc, ScriptValue* args)
{
    const char* message = argc > 0 ? Arg_GetString(args, 0) : "";
    JS_CreateObject(out);
    QZObjectBase* e = out->obj;
    // Before set-up the prototype is null, and the error then gets an explicit null link.
    if (prototype) JS_AddObject(e, "[[Prototype]]", prototype, 0);
    else JS_AddNull(e, "[[Prototype]]", 0);
    // The class is "Error" for all seven types; what tells them apart is "name" and the prototype.
    JS_AddString(e, "[[Class]]", "Error", 0);
    JS_AddBool(e, "[[Extensible]]", true, 0);
    JS_AddString(e, "message", message ? message : "", 0);
    JS_AddString(e, "name", name, 0);
    ScriptValue link = Value_MakeUndefined();
    JS_CreateObject(&link);
    // The object in slot 0 points back to the error through "constructor", so the two refer to
    // each other.
    JS_AddObject(link.obj, "constructor", e, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
    ScriptValue* slot = e->GetVariableSlot(0);
    // What the slot held is released before it is overwritten.
    Value_Release(slot);
    Value_SetObject(slot, link.obj, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
}

// The two object parameters are ignored: the result depends on the type and the arguments alone.
#define JS_ERROR_CONSTRUCTOR(routine, type)                                                                         \
    void routine(ScriptValue& out, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)                       \
    {                                                                                                               \
        JS_MakeError(type, &out, argc, args);                                                                           \
    }
JS_ERROR_CONSTRUCTOR(JS_Error_Construct, JS_ERROR)
JS_ERROR_CONSTRUCTOR(JS_EvalError_Construct, JS_EVAL_ERROR)
JS_ERROR_CONSTRUCTOR(JS_RangeError_Construct, JS_RANGE_ERROR)
JS_ERROR_CONSTRUCTOR(JS_ReferenceError_Construct, JS_REFERENCE_ERROR)
JS_ERROR_CONSTRUCTOR(JS_SyntaxError_Construct, JS_SYNTAX_ERROR)
JS_ERROR_CONSTRUCTOR(JS_TypeError_Construct, JS_TYPE_ERROR)
JS_ERROR_CONSTRUCTOR(JS_URIError_Construct, JS_URI_ERROR)
#undef JS_ERROR_CONSTRUCTOR

