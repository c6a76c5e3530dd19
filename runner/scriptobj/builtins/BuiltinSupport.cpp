// What the built-in script objects share.
#include "runner/scriptobj/builtins/BuiltinSupport.h"

#include "runner/instance/Variables.h"

// Backs the built-in script objects with the steps they have in common: registering native
// functions, reading properties and arguments, converting with a thrown error, and linking a
// constructor to its prototype. Set-up code builds objects with Builtin_PlainObject and
// Builtin_Method, then publishes a constructor through Builtin_LinkConstructor, which ends in
// Builtin_SetGlobal. Native functions fetch arguments with Builtin_Arg and pass them to
// Builtin_Text or Builtin_Number, whose status they must test before using the result. The shared
// prototypes live in g_ScriptObj, so a family's set-up has to store its prototype there before its
// objects are created.
JSBuiltinObjects& JS_Builtins() { return g_ScriptObj.builtins; }

QZObjectBase* Builtin_Method(QZObjectBase* on, const char* name, JSNativeFn routine, int32_t length, uint32_t flags)
{
    QZObjectBase* f = JS_CreateNativeFunction(routine, length, false);
    JS_AddObject(on, name, f, flags);
    return f;
}

void JS_Unimplemented(ScriptValue&, QZObjectBase*, QZObjectBase*, int, ScriptValue*)
{
    JS_ThrowReferenceError("unimplemented function");
}

void Builtin_Get(QZObjectBase* object, ScriptValue* out, const char* name)
{
    ScriptValue d = Value_MakeUndefined();
    // Marked unset rather than undefined, so that an absent property or a null object can be told
    // from a property holding undefined.
    d.kind = VALUE_UNSET;
    if (object) JS_GetProperty(object, &d, name); // a bitwise copy: no reference of its own
    // The old contents of `out` are released, so the caller must pass an initialised value.
    Value_Release(out);
    if (Value_IsAccessorPair(&d)) {
        *out = Value_MakeUndefined();
        JS_CallGetter(object, out, &d);
    } else if (d.Kind() == VALUE_UNSET) {
        *out = d;
    } else {
        Value_CopyInto(out, &d);
    }
}

ScriptValue* Builtin_Arg(int argc, ScriptValue* args, int i)
{
    static ScriptValue undefined; // kept: the missing argument's value, always undefined
    if (i < argc) return &args[i];
    // Set again on each miss, because an earlier caller may have written through the pointer. Two
    // missing arguments share this one value.
    undefined = Value_MakeUndefined();
    return &undefined;
}

ScriptValue Builtin_This(QZObjectBase* self)
{
    ScriptValue v = Value_MakeUndefined();
    if (self) Value_SetObject(&v, self);
    return v;
}

int Builtin_Text(ScriptValue* value, std::string* text, const char* failureMessage)
{
    ScriptValue out = Value_MakeUndefined();
    int status = JS_ToString(&out, value);
    if (status == JS_STATUS_DONE) {
        const char* t = out.Kind() == VALUE_STRING ? Value_GetStringText(&out) : nullptr;
        *text = t ? t : "";
    } else if (status == JS_STATUS_FAILED) {
        // Only a plain failure throws here. Other statuses go back with no new error and `text`
        // untouched, so callers compare with 0.
        JS_ThrowTypeError(failureMessage);
    }
    Value_Free(&out);
    return status;
}

int Builtin_Number(ScriptValue* value, double* number, const char* failureMessage)
{
    // Starts as real 0 so that `number` gets a defined value even when the conversion stores
    // nothing.
    ScriptValue out = Value_MakeReal(0);
    int status = JS_ToNumber(&out, value);
    if (status == JS_STATUS_FAILED) JS_ThrowTypeError(failureMessage);
    *number = out.Kind() == VALUE_REAL ? out.real : 0;
    return status;
}

void Builtin_SetText(ScriptValue& result, const std::string& text) { Value_SetString(&result, text.c_str()); }

void Builtin_LinkConstructor(QZObjectBase* constructor, QZObjectBase* prototype, uint32_t prototypeFlags,
                             const char* globalName)
{
    JS_AddObject(prototype, "constructor", constructor, 0);
    Value_SetObject(constructor->GetVariableSlot(0), prototype, prototypeFlags);
    Builtin_SetGlobal(globalName, constructor);
}

void Builtin_SetGlobal(const char* name, QZObjectBase* value)
{
    if (QZObjectBase* global = Variable_GlobalObject()) JS_AddObject(global, name, value, 0);
}

QZObjectBase* Builtin_PlainObject(const char* className)
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    JS_AddString(v.obj, "[[Class]]", className, 0);
    return v.obj;
}

ScriptValue* Builtin_PrimitiveValue(QZObjectBase* object)
{
    // Accepts null, so native functions can pass `self` without testing it first.
    return object ? JS_FindInternal(object, "[[PrimitiveValue]]") : nullptr;
}
