// Function objects and their calls.
#include "runner/scriptobj/Functions.h"

#include <algorithm>
#include <cstdlib>

#include "runner/instance/Instance.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Properties.h"

namespace {
ObjectModelHooks g_Hooks;
QZObjectBase* g_FunctionPrototype = nullptr;

ScriptValue* OwnPointer(QZObjectBase* object, const char* name)
{
    ScriptValue* entry = JS_FindInternal(object, name);
    return entry && entry->Kind() == VALUE_PTR ? entry : nullptr;
}

CInstance* AsInstance(QZObjectBase* object)
{
    return object && object->objectKind == OBJECT_KIND_INSTANCE ? static_cast<CInstance*>(object) : nullptr;
}

void AddFunctionBase(QZObjectBase* f)
{
    if (g_FunctionPrototype) JS_AddObject(f, "[[Prototype]]", g_FunctionPrototype, 0);
    else JS_AddNull(f, "[[Prototype]]", 0);
    JS_AddString(f, "[[Class]]", "Function", 0);
    JS_AddBool(f, "[[Extensible]]", true, 0);
}

void RunScript(QZObjectBase* function, QZObjectBase* self, ScriptValue* out, int argc, ScriptValue* args)
{
    if (!g_Hooks.runScript) return;
    const ScriptValue* scopeEntry = JS_FindInternal(function, "[[Scope]]");
    QZObjectBase* scope = scopeEntry && Value_IsObject(scopeEntry) ? scopeEntry->obj : nullptr;
    ScriptValue arguments = Value_MakeUndefined();
    JS_CreateArgumentsObject(&arguments, function, argc, args, false);
    g_Hooks.runScript(function, self, out, scope, argc, args, arguments.obj);
}

int Status() { return JS_Exception().unwinding ? 2 : 0; }
} // namespace

void ObjectModel_SetHooks(const ObjectModelHooks& hooks) { g_Hooks = hooks; }
const ObjectModelHooks& ObjectModel_Hooks() { return g_Hooks; }
QZObjectBase* JS_FunctionPrototype() { return g_FunctionPrototype; }
void JS_SetFunctionPrototype(QZObjectBase* prototype) { g_FunctionPrototype = prototype; }

QZObjectBase* JS_CreateNativeFunction(JSNativeFn routine, int32_t length, bool constructible)
{
    QZObjectBase* f = JS_NewObjectBase();
    AddFunctionBase(f);
    JS_AddPointer(f, "[[Call_Cpp]]", reinterpret_cast<void*>(routine), 0);
    JS_AddPointer(f, "[[HasInstance]]", reinterpret_cast<void*>(&JS_DefaultHasInstance), 0);
    if (constructible) JS_AddPointer(f, "[[Construct]]", reinterpret_cast<void*>(&JS_CreateObjectConstruct), 0);
    JS_AddInt(f, "length", length, 0);
    return f;
}

QZObjectBase* JS_CreateBuiltinFunction(void* accessor, int32_t length)
{
    QZObjectBase* f = JS_NewObjectBase();
    AddFunctionBase(f);
    JS_AddPointer(f, "[[Call_Cpp_Builtin]]", accessor, 0);
    JS_AddPointer(f, "[[HasInstance]]", reinterpret_cast<void*>(&JS_DefaultHasInstance), 0);
    JS_AddPointer(f, "[[Construct]]", reinterpret_cast<void*>(&JS_CreateObjectConstruct), 0);
    JS_AddInt(f, "length", length, 0);
    return f;
}

QZObjectBase* JS_NewAccessorPair()
{
    QZObjectBase* pair = QZObjectBase_Alloc(2, VALUE_UNSET, true);
    pair->objectKind = OBJECT_KIND_ACCESSOR;
    return pair;
}

namespace {
void SetReference(QZObjectBase* pair, int32_t slot, QZObjectBase* function)
{
    if (!function) return;
    ScriptValue* v = pair->GetVariableSlot(slot);
    v->kind = VALUE_ACCESSOR;
    v->flags = 0;
    v->obj = function;
}
} // namespace

QZObjectBase* JS_MakeAccessorPair(BuiltinGetter getter, BuiltinSetter setter)
{
    QZObjectBase* pair = JS_NewAccessorPair();
    if (getter) SetReference(pair, 0, JS_CreateBuiltinFunction(reinterpret_cast<void*>(getter), 0));
    if (setter) SetReference(pair, 1, JS_CreateBuiltinFunction(reinterpret_cast<void*>(setter), 1));
    return pair;
}

QZObjectBase* JS_MakeNativeAccessorPair(JSNativeFn getter, JSNativeFn setter)
{
    QZObjectBase* pair = JS_NewAccessorPair();
    if (getter) SetReference(pair, 0, JS_CreateNativeFunction(getter, 0, false));
    if (setter) SetReference(pair, 1, JS_CreateNativeFunction(setter, 0, false));
    return pair;
}

int JS_CallFunction(QZObjectBase* self, ScriptValue* out, QZObjectBase* function, int argc, ScriptValue* args)
{
    if (!function) return Status();
    if (OwnPointer(function, "[[Call_Script]]")) {
        RunScript(function, self, out, argc, args);
    } else if (ScriptValue* native = OwnPointer(function, "[[Call_Cpp]]")) {
        if (auto routine = reinterpret_cast<JSNativeFn>(native->ptr)) routine(*out, self, self, argc, args);
    }
    return Status();
}

int JS_CallValue(QZObjectBase* self, ScriptValue* out, const ScriptValue* function, int argc, ScriptValue* args)
{
    if (!Value_IsObject(function)) return 1;
    return JS_CallFunction(self, out, function->obj, argc, args);
}

void JS_CallGetter(QZObjectBase* self, ScriptValue* out, const ScriptValue* accessor)
{
    if (!Value_IsAccessorPair(accessor)) return;
    const ScriptValue* getter = accessor->obj->GetVariableSlot(0);
    if (getter->Kind() == VALUE_UNSET || !getter->obj) {
        Value_Free(out);
        return;
    }
    QZObjectBase* f = getter->obj;
    if (ScriptValue* wrapped = OwnPointer(f, "[[Call_Cpp_Builtin]]")) {
        if (auto get = reinterpret_cast<BuiltinGetter>(wrapped->ptr)) get(AsInstance(self), 0, out);
        return;
    }
    JS_CallFunction(self, out, f, 0, nullptr);
}

void JS_CallSetter(QZObjectBase* self, ScriptValue* args, ScriptValue* accessor)
{
    if (!Value_IsAccessorPair(accessor)) return;
    const ScriptValue* setter = accessor->obj->GetVariableSlot(1);
    if (setter->Kind() == VALUE_UNSET || !setter->obj) {
        *accessor = Value_MakeUndefined();
        return;
    }
    QZObjectBase* f = setter->obj;
    if (ScriptValue* wrapped = OwnPointer(f, "[[Call_Cpp_Builtin]]")) {
        if (auto set = reinterpret_cast<BuiltinSetter>(wrapped->ptr)) set(AsInstance(self), 0, &args[0]);
        return;
    }
    ScriptValue scratch = Value_MakeUndefined();
    JS_CallFunction(self, &scratch, f, 1, args);
    Value_Free(&scratch);
}

void JS_CreateArgumentsObject(ScriptValue* out, QZObjectBase* callee, int argc, const ScriptValue* args,
                              bool withoutCallee)
{
    JS_CreateObject(out);
    QZObjectBase* a = out->obj;
    JS_AddBool(a, "[[Extensible]]", true, 0);
    JS_AddPointer(a, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_Arguments_GetOwnProperty), 0);
    JS_AddString(a, "[[Class]]", "Arguments", 0);
    JS_AddInt(a, "length", argc, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
    int32_t length = 0;
    if (callee) {
        ScriptValue declared;
        JS_GetProperty(callee, &declared, "length");
        if (declared.Kind() == VALUE_REAL && declared.real > 0 && declared.real < 65536) length = static_cast<int32_t>(declared.real);
    }
    QZObjectBase* store = JS_MakeElementStore(std::max(length, argc));
    Value_SetObject(a->GetVariableSlot(1), store);
    for (int i = argc - 1; i >= 0; --i) {
        ScriptValue element = args[i];
        element.flags = VALUE_FLAGS_NEW_SLOT;
        JS_SetElement(store, i, &element);
    }
    if (!withoutCallee && callee) {
        ScriptValue d;
        Value_SetObject(&d, callee, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
        JS_DefineOwnProperty(a, "callee", &d, false);
    }
}

void JS_Arguments_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    if (JS_IsIndexName(name)) {
        QZObjectBase* store = JS_ElementStore(object);
        long index = std::strtol(name, nullptr, 10);
        if (store && index >= 0 && index < store->slotCount) {
            *out = *store->GetVariableSlot(static_cast<int32_t>(index));
            return;
        }
    }
    JS_DefaultGetOwnProperty(object, out, name);
}

int JS_DefaultHasInstance(QZObjectBase* function, ScriptValue* value)
{
    if (!Value_IsObject(value)) return 0;
    if (function->slotCount < 1) return 2;
    const ScriptValue* prototype = function->GetVariableSlot(0);
    if (!Value_IsObject(prototype)) return 2;
    QZObjectBase* at = value->obj;
    for (int depth = 0; depth < 10000; ++depth) {
        at = JS_PrototypeOf(at);
        if (!at) return 0;
        if (at == prototype->obj) return 1;
    }
    return 0;
}

void JS_CreateObjectConstruct(ScriptValue& out, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { JS_CreateObject(&out); }

void JS_ScriptFunction_Construct(ScriptValue& out, QZObjectBase* function, QZObjectBase*, int argc, ScriptValue* args)
{
    JS_CreateObject(&out);
    QZObjectBase* made = out.obj;
    const ScriptValue* prototype = function->slotCount > 0 ? function->GetVariableSlot(0) : nullptr;
    ScriptValue* link = JS_FindInternal(made, "[[Prototype]]");
    Value_Release(link);
    if (prototype && Value_IsObject(prototype)) Value_SetObject(link, prototype->obj);
    else *link = ScriptValue{{0}, 0, VALUE_NULL};
    if (OwnPointer(function, "[[Call_Script]]")) {
        ScriptValue result = Value_MakeUndefined();
        JS_CallFunction(made, &result, function, argc, args);
        Value_Free(&result);
    }
}
