// Function objects: how each kind is made, [[HasInstance]], [[Construct]] of script functions and the
// arguments object.
#include "runner/scriptobj/Functions.h"

#include <algorithm>
#include <cstdlib>

#include "runner/core/CodeObject.h"
#include "runner/instance/Script.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/Properties.h"

namespace {

// Makes function objects by storing routine pointers and attributes under bracketed internal
// names, which the call code later looks up. A function's slot 0 holds the prototype object that
// [[Construct]] links new objects to and [[HasInstance]] searches for. Accessor pairs keep the
// getter in slot 0 and the setter in slot 1. The shared function prototype must be set before
// functions are made, because they take their link at creation.
template <typename Fn> void* RoutinePointer(Fn routine) { return reinterpret_cast<void*>(routine); }

void AddFunctionBase(QZObjectBase* f)
{
    // Functions made while no shared prototype is set get a null link, and setting one later does
    // not change them.
    if (g_ScriptObj.functionPrototype) JS_AddObject(f, "[[Prototype]]", g_ScriptObj.functionPrototype, 0);
    else JS_AddNull(f, "[[Prototype]]", 0);
    JS_AddString(f, "[[Class]]", "Function", 0);
    JS_AddBool(f, "[[Extensible]]", true, 0);
}

// A new object whose "constructor" is `owner`, kept in the owner's slot 0 (its prototype).
void AddPrototypeObject(QZObjectBase* owner)
{
    ScriptValue made = Value_MakeUndefined();
    JS_CreateObject(&made);
    // Owner and prototype object refer to each other: slot 0 leads to the object, its
    // "constructor" back to the owner.
    JS_AddObject(made.obj, "constructor", owner, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
    ScriptValue* slot = owner->GetVariableSlot(0);
    Value_Release(slot);
    Value_SetObject(slot, made.obj, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
}

} // namespace

void JS_CreateObjectConstruct(ScriptValue& out, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { JS_CreateObject(&out); }

QZObjectBase* JS_FunctionPrototype() { return g_ScriptObj.functionPrototype; }
void JS_SetFunctionPrototype(QZObjectBase* prototype) { g_ScriptObj.functionPrototype = prototype; }

QZObjectBase* JS_CreateNativeFunction(JSNativeFn routine, int32_t length, bool constructible)
{
    QZObjectBase* f = JS_NewObjectBase();
    AddFunctionBase(f);
    JS_AddPointer(f, "[[Call_Cpp]]", RoutinePointer(routine), 0);
    JS_AddPointer(f, "[[HasInstance]]", RoutinePointer(&JS_DefaultHasInstance), 0);
    // Without this entry the function has no [[Construct]] of its own.
    if (constructible) JS_AddPointer(f, "[[Construct]]", RoutinePointer(&JS_CreateObjectConstruct), 0);
    JS_AddInt(f, "length", length, 0);
    return f;
}

QZObjectBase* JS_CreateBuiltinFunction(void* accessor, int32_t length)
{
    QZObjectBase* f = JS_NewObjectBase();
    AddFunctionBase(f);
    // The accessor is stored untyped and cast back according to the pair slot it is called from,
    // so a getter belongs in slot 0 and a setter in slot 1. JS_CallFunction does not look for this
    // entry; JS_CallGetter and JS_CallSetter do.
    JS_AddPointer(f, "[[Call_Cpp_Builtin]]", accessor, 0);
    JS_AddPointer(f, "[[HasInstance]]", RoutinePointer(&JS_DefaultHasInstance), 0);
    JS_AddPointer(f, "[[Construct]]", RoutinePointer(&JS_CreateObjectConstruct), 0);
    JS_AddInt(f, "length", length, 0);
    return f;
}

QZObjectBase* JS_NewAccessorPair()
{
    // Both slots start unset, which the accessor calls take as "no function".
    QZObjectBase* pair = QZObjectBase_Alloc(2, VALUE_UNSET, true);
    pair->objectKind = OBJECT_KIND_ACCESSOR;
    return pair;
}

namespace {
void SetReference(QZObjectBase* pair, int32_t slot, QZObjectBase* function)
{
    if (!function) return;
    ScriptValue* v = pair->GetVariableSlot(slot);
    // The accessor calls accept a slot only with this kind; a plain object value there would be
    // treated as missing.
    v->kind = VALUE_ACCESSOR;
    v->flags = 0;
    v->obj = function;
}
} // namespace

// A null routine leaves its slot unset. The lengths 0 and 1 are the argument counts of a getter
// and a setter.
QZObjectBase* JS_MakeAccessorPair(BuiltinGetter getter, BuiltinSetter setter)
{
    QZObjectBase* pair = JS_NewAccessorPair();
    if (getter) SetReference(pair, 0, JS_CreateBuiltinFunction(RoutinePointer(getter), 0));
    if (setter) SetReference(pair, 1, JS_CreateBuiltinFunction(RoutinePointer(setter), 1));
    return pair;
}

QZObjectBase* JS_MakeNativeAccessorPair(JSNativeFn getter, JSNativeFn setter)
{
    QZObjectBase* pair = JS_NewAccessorPair();
    if (getter) SetReference(pair, 0, JS_CreateNativeFunction(getter, 0, false));
    if (setter) SetReference(pair, 1, JS_CreateNativeFunction(setter, 0, false));
    return pair;
}

// The function is callable through "[[Call_Script]]", keeps its environment in "[[Scope]]" for
// RunScript, and gets its own prototype object at the end.
QZObjectBase* JS_NewScriptFunction(CScript* script, QZObjectBase* scope)
{
    ScriptValue made = Value_MakeUndefined();
    JS_CreateObject(&made);
    QZObjectBase* f = made.obj;
    // A plain object first: its prototype link and class give way to the function's.
    ScriptValue link = Value_MakeUndefined();
    if (g_ScriptObj.functionPrototype) Value_SetObject(&link, g_ScriptObj.functionPrototype);
    else link.kind = VALUE_NULL;
    if (ScriptValue* entry = JS_FindInternal(f, "[[Prototype]]")) Value_Assign(entry, &link);
    if (ScriptValue* entry = JS_FindInternal(f, "[[Class]]")) Value_SetString(entry, "Function");
    // A null entry is not a pointer value, so JS_OwnPointer passes over it and calls go by
    // "[[Call_Script]]".
    JS_AddNull(f, "[[Call_Cpp]]", 0);
    JS_AddPointer(f, "[[HasInstance]]", RoutinePointer(&JS_DefaultHasInstance), 0);
    if (scope) JS_AddObject(f, "[[Scope]]", scope, 0);
    else JS_AddNull(f, "[[Scope]]", 0);
    JS_AddNull(f, "[[FormalParameters]]", 0);
    CCode* code = script ? script->code : nullptr;
    JS_AddPointer(f, "[[Code]]", code, 0);
    JS_AddPointer(f, "[[Call_Script]]", script, 0);
    // JS_CreateArgumentsObject reads this length back to size the element store.
    JS_AddInt(f, "length", code ? code->argumentCount : 0, 0);
    JS_AddPointer(f, "[[Construct]]", RoutinePointer(&JS_ScriptFunction_Construct), 0);
    // Needed by JS_ScriptFunction_Construct and JS_DefaultHasInstance, which both read slot 0.
    AddPrototypeObject(f);
    return f;
}

void JS_CreateArgumentsObject(ScriptValue* out, QZObjectBase* callee, int argc, const ScriptValue* args,
                              bool withoutCallee)
{
    JS_CreateObject(out);
    QZObjectBase* a = out->obj;
    JS_AddBool(a, "[[Extensible]]", true, 0);
    JS_AddPointer(a, "[[GetOwnProperty]]", RoutinePointer(&JS_Arguments_GetOwnProperty), 0);
    JS_AddString(a, "[[Class]]", "Arguments", 0);
    JS_AddInt(a, "length", argc, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
    int32_t declared = 0;
    if (callee) {
        ScriptValue length;
        JS_GetProperty(callee, &length, "length");
        // A length past any argument count a call can carry is no length.
        if (length.Kind() == VALUE_REAL && length.real > 0 && length.real <= 65535) declared = static_cast<int32_t>(length.real);
    }
    // Sized for the larger of the declared and passed counts: a function declaring 3 parameters
    // and called with 1 argument gets 3 element slots, while "length" says 1. A negative `argc`
    // counts as 0.
    QZObjectBase* store = JS_MakeElementStore(std::max(declared, std::max(argc, 0)));
    Value_SetObject(a->GetVariableSlot(1), store, 0);
    // Runs from the last argument down to 0, and not at all when there are none.
    for (int i = argc - 1; i >= 0; --i) {
        ScriptValue element = args[i];
        // The element is a copy, so the flags of the caller's argument stay unchanged.
        element.flags = VALUE_FLAGS_NEW_SLOT;
        JS_SetElement(store, i, &element);
    }
    // "callee" is left out on request or when no function is given.
    if (!withoutCallee && callee) {
        ScriptValue d = Value_MakeUndefined();
        Value_SetObject(&d, callee, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
        JS_DefineOwnProperty(a, "callee", &d, false);
    }
}

void JS_Arguments_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    if (JS_IsIndexName(name)) {
        QZObjectBase* store = JS_ElementStore(object);
        long index = std::strtol(name, nullptr, 10);
        // The bound is the store's size, not the "length" property. With 3 slots "2" reads slot 2,
        // while "7" goes to the default lookup. A number too large for strtol is clamped to the
        // largest long and fails the test too.
        if (store && index >= 0 && index < store->slotCount) {
            *out = *store->GetVariableSlot(static_cast<int32_t>(index));
            return;
        }
    }
    JS_DefaultGetOwnProperty(object, out, name);
}

// Returns 1 when the function's prototype object is on the value's chain, 0 when it is not or the
// value is no object, and 2 when slot 0 holds no object to look for.
int JS_DefaultHasInstance(QZObjectBase* function, ScriptValue* value)
{
    if (value->Kind() != VALUE_OBJECT || !value->obj) return 0;
    const ScriptValue* prototype = function->GetVariableSlot(0);
    if (prototype->Kind() != VALUE_OBJECT || !prototype->obj) return 2;
    // A chain that loops back on itself ends the walk.
    QZObjectBase* at = value->obj;
    // The step count is bounded by the object table's capacity, so a looping chain ends with 0.
    for (int32_t steps = 0; steps <= ObjectTable_Capacity(); ++steps) {
        // The walk moves on before comparing, so the value itself is never a match, even if it is
        // the prototype object.
        at = JS_PrototypeOf(at);
        if (!at) return 0;
        if (at == prototype->obj) return 1;
    }
    return 0;
}

void JS_ScriptFunction_Construct(ScriptValue& out, QZObjectBase* function, QZObjectBase*, int argc, ScriptValue* args)
{
    JS_CreateObject(&out);
    QZObjectBase* made = out.obj;
    const ScriptValue* prototype = function->GetVariableSlot(0);
    ScriptValue link = Value_MakeUndefined();
    // A function whose slot 0 holds no object makes objects with a null prototype link.
    if (prototype->Kind() == VALUE_OBJECT && prototype->obj) Value_SetObject(&link, prototype->obj, 0);
    else link.kind = VALUE_NULL;
    // JS_CreateObject has already given the object a link, so the entry is changed in place.
    if (ScriptValue* entry = JS_FindInternal(made, "[[Prototype]]")) Value_Assign(entry, &link);
    if (JS_OwnPointer(function, "[[Call_Script]]")) {
        ScriptValue result = Value_MakeUndefined();
        // The new object is `self` during the call. The script's return value goes to a scratch
        // value that is then freed, and `out` remains the new object.
        JS_CallFunction(made, &result, function, argc, args);
        Value_Free(&result);
    }
}
