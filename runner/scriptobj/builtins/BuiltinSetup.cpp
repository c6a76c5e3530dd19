// The set-up of the built-in script objects in its fixed order, their reset, the global values and
// functions, the kv object and the error constructors.
#include <cmath>
#include <cstring>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/GlobalBuiltinNames.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/GlobalParsers.h"

namespace {
// ---- globals ----
void Global_isNaN(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    double n = 0;
    // A nonzero status means the argument gave no number; the result is then left as it was on
    // entry.
    if (Builtin_Number(Builtin_Arg(argc, args, 0), &n) != 0) return;
    Value_SetBool(&r, std::isnan(n));
}

void Global_isFinite(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    double n = 0;
    if (Builtin_Number(Builtin_Arg(argc, args, 0), &n) != 0) return;
    Value_SetBool(&r, std::isfinite(n));
}

void Global_parseInt(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc == 0) return Value_SetReal(&r, JS_NaN());
    std::string text;
    if (Builtin_Text(&args[0], &text, "parseInt expects a string as the first argument") != 0) return;
    // The radix stays 0 when the script passes only the text. A given radix goes through ToInt32
    // first, so the later cast from double loses nothing.
    ScriptValue radix = Value_MakeReal(0);
    if (argc > 1) JS_ToInt32(&radix, &args[1]);
    Value_SetReal(&r, JS_ParseIntText(text.c_str(), static_cast<int32_t>(radix.real)));
}

void Global_parseFloat(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc == 0) return Value_SetReal(&r, JS_NaN());
    std::string text;
    if (Builtin_Text(&args[0], &text, "parseFloat expects a string as the first argument") != 0) return;
    Value_SetReal(&r, JS_ParseFloatText(text.c_str()));
}

// ---- errors ----
void Error_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    // The class is tested, not the prototype chain, so an ordinary object that merely inherits
    // this method gets a TypeError.
    if (!self || !JS_HasClass(self, "Error")) return JS_ThrowTypeError("NoMessage");
    std::string parts[2];
    const char* fields[2] = {"name", "message"};
    for (int i = 0; i < 2; ++i) {
        ScriptValue v = Value_MakeUndefined();
        Builtin_Get(self, &v, fields[i]);
        int status = Builtin_Text(&v, &parts[i]);
        // Freed before the status is looked at, so the fetched value is let go on the failing path
        // too.
        Value_Free(&v);
        if (status != 0) return;
    }
    // The separator appears only when both parts have text: "RangeError" and "bad length" give
    // "RangeError: bad length", while an empty message gives just "RangeError".
    if (parts[0].empty()) Builtin_SetText(r, parts[1]);
    else if (parts[1].empty()) Builtin_SetText(r, parts[0]);
    else Builtin_SetText(r, parts[0] + ": " + parts[1]);
}

struct ErrorType {
    JSErrorType type;
    const char* name;
    JSNativeFn construct;
};
// JS_ERROR has to stay first: JS_InitErrorObjects walks the rows in order, and the later
// prototypes take the one registered for JS_ERROR as their parent.
const ErrorType kErrorTypes[] = {
    {JS_ERROR, "Error", JS_Error_Construct},
    {JS_EVAL_ERROR, "EvalError", JS_EvalError_Construct},
    {JS_RANGE_ERROR, "RangeError", JS_RangeError_Construct},
    {JS_REFERENCE_ERROR, "ReferenceError", JS_ReferenceError_Construct},
    {JS_SYNTAX_ERROR, "SyntaxError", JS_SyntaxError_Construct},
    {JS_TYPE_ERROR, "TypeError", JS_TypeError_Construct},
    {JS_URI_ERROR, "URIError", JS_URIError_Construct},
};
// kv: every built-in function (in table order) as a function object, the compiled game's global
// variables as copies of their values, the global built-in variables as accessor pairs.
void FillKv(QZObjectBase* kv, QZObjectBase* global)
{
    for (int32_t n = 0; n < Code_Function_Count(); ++n) {
        const BuiltinFunctionEntry* entry = Code_Function_Entry(n);
        if (!entry || !entry->function || !entry->name[0]) continue;
        // Built-ins take their self and other as the object they are called on.
        QZObjectBase* f = JS_CreateNativeFunction(reinterpret_cast<JSNativeFn>(entry->function), entry->argumentCount, false);
        JS_AddObject(kv, entry->name, f, VALUE_FLAG_ENUMERABLE);
    }
    const std::vector<std::string>& globals = Variable_GlobalNameTable();
    for (size_t i = 0; i < globals.size(); ++i) {
        // A global's position in the name table is also its slot number on the global object, so a
        // name at or beyond slotCount has no slot to read and is skipped.
        if (globals[i].empty() || globals[i] == "global" || static_cast<int32_t>(i) >= global->slotCount) continue;
        JS_AddValue(kv, globals[i].c_str(), global->GetVariableSlot(static_cast<int32_t>(i)), VALUE_FLAG_ENUMERABLE);
    }
    for (int32_t id = 0; id < Variable_BuiltinCount(); ++id) {
        const BuiltinVariableEntry* entry = Variable_BuiltinEntry(id);
        if (!entry || !entry->name || !JS_IsGlobalBuiltinVariableName(entry->name.get())) continue;
        ScriptValue pair = Value_MakeUndefined();
        // Built from the variable's own getter and setter, so access through kv runs them instead
        // of seeing a value frozen at set-up.
        Value_SetObject(&pair, JS_MakeAccessorPair(entry->getter, entry->setter));
        JS_AddValue(kv, entry->name.get(), &pair, VALUE_FLAG_ENUMERABLE);
    }
}
} // namespace

// Does nothing at all without a global object. Otherwise the constants, functions and internal
// properties go onto it first, and kv is then filled from it and chained behind it as the fallback
// scope.
void JS_InitGlobalFunctions()
{
    QZObjectBase* global = Variable_GlobalObject();
    if (!global) return;
    ScriptValue undefined = Value_MakeUndefined();
    JS_AddValue(global, "undefined", &undefined, 0);
    JS_AddReal(global, "NaN", JS_NaN(), 0);
    JS_AddReal(global, "Infinity", INFINITY, 0);
    Builtin_Method(global, "isNaN", Global_isNaN, 0);
    Builtin_Method(global, "isFinite", Global_isFinite, 0);
    Builtin_Method(global, "parseInt", Global_parseInt, 0);
    Builtin_Method(global, "parseFloat", Global_parseFloat, 0);
    // The four URI functions exist as names on the global object, but all share the
    // JS_Unimplemented handler.
    for (const char* name : {"decodeURI", "decodeURIComponent", "encodeURI", "encodeURIComponent"})
        Builtin_Method(global, name, JS_Unimplemented, 0);
    // This step runs before JS_InitObjectObject, so the case of no Object prototype is handled by
    // storing an explicit null.
    if (QZObjectBase* p = JS_ObjectPrototype()) JS_AddObject(global, "[[Prototype]]", p, 0);
    else JS_AddNull(global, "[[Prototype]]", 0);
    JS_AddString(global, "[[Class]]", "Object", 0);
    JS_AddBool(global, "[[Extensible]]", true, 0);
    JS_AddPointer(global, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultGetOwnProperty), 0);
    JS_AddPointer(global, "[[Delete]]", reinterpret_cast<void*>(&JS_DefaultDelete), 0);
    JS_AddPointer(global, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&JS_DefaultDefineOwnProperty), 0);

    // The kv object: a name not found in the global scope is looked up here.
    QZObjectBase* kv = Builtin_PlainObject("Object");
    JS_Builtins().kv = kv;
    // Filled before "kv" and "global" are added to the global object below.
    FillKv(kv, global);
    JS_AddObject(global, "kv", kv, VALUE_FLAG_ENUMERABLE);
    JS_AddObject(global, "global", global, VALUE_FLAG_ENUMERABLE);
    global->scope = kv;
    // The null scope ends the lookup chain: global, then kv, then nothing.
    kv->scope = nullptr;
}

// Each pass builds one prototype and constructor pair that refer to each other. The constructors
// are collected by error type and published as globals only once all the pairs are complete.
void JS_InitErrorObjects()
{
    QZObjectBase* constructors[JS_ERROR_TYPES] = {};
    for (const ErrorType& e : kErrorTypes) {
        QZObjectBase* prototype = Builtin_PlainObject("Error");
        // Error's prototype hangs off the Object prototype and the others off Error's, giving a
        // chain such as RangeError, Error, Object.
        QZObjectBase* parent = e.type == JS_ERROR ? JS_ObjectPrototype() : JS_ErrorPrototype(JS_ERROR);
        if (parent) JS_AddObject(prototype, "[[Prototype]]", parent, 0);
        JS_AddString(prototype, "name", e.name, 0);
        JS_AddString(prototype, "message", "", 0);
        Builtin_Method(prototype, "toString", Error_toString, 0, 0);
        // Registered inside the loop because the next rows look up the JS_ERROR prototype through
        // JS_ErrorPrototype.
        JS_SetErrorPrototype(e.type, prototype);
        QZObjectBase* constructor = JS_CreateNativeFunction(e.construct, 0, false);
        // The same native function serves the plain call and [[Construct]], so RangeError(...) and
        // new RangeError(...) reach the same code.
        JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(e.construct), 0);
        JS_AddObject(prototype, "constructor", constructor, 0);
        // Slot 0 of the constructor holds its prototype object, closing the circle with the
        // "constructor" property set above.
        Value_SetObject(constructor->GetVariableSlot(0), prototype, JS_ATTR_METHOD);
        constructors[e.type] = constructor;
    }
    for (const ErrorType& e : kErrorTypes) Builtin_SetGlobal(e.name, constructors[e.type]);
}

void JS_InitBuiltinObjectSet()
{
    // The order carries dependencies: JS_InitErrorObjects reads the Object prototype and so comes
    // after JS_InitObjectObject. Check what a step reads from the earlier ones before moving it.
    static void (*const kSteps[])() = {
        JS_InitFunctionObject, JS_InitGlobalFunctions, JS_InitObjectObject, JS_InitArrayObject,
        JS_InitStringObject,   JS_InitMathObject,      JS_InitBooleanObject, JS_InitErrorObjects,
        JS_InitNumberObject,   JS_InitDateObject,      JS_InitRegExpObject,  JS_InitJSONObject,
    };
    for (void (*step)() : kSteps) step();
}

// Clears the recorded error prototypes, wrapper constructors and built-in object pointers; the
// properties that set-up put on the global object are not removed here. Until set-up runs again
// arrayPrototype is unset, and JS_NewArrayValue then creates arrays without a "[[Prototype]]"
// entry.
void JS_ResetBuiltinObjectSet()
{
    for (int t = 0; t < JS_ERROR_TYPES; ++t) JS_SetErrorPrototype(static_cast<JSErrorType>(t), nullptr);
    JS_SetWrapperConstructors(JSWrapperConstructors{});
    JS_Builtins() = JSBuiltinObjects{};
}
