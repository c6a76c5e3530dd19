// Hook bodies over the object model: typeof, new, instanceof, object literals and accessor pairs.
#include "runner/scriptobj/ObjectHooks.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CompiledHooks.h"
#include "runner/core/RuntimeError.h"
#include "runner/instance/Instance.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "runner/scriptobj/VariableList.h"

#include <cstring>
#include <string>

namespace {

// typeof with the object model: an object with a call entry is a function.
void JS_Hook_TypeOf(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // Without an argument this is null, and the test below keeps JS_HasCallEntry from reading
    // through it.
    const ScriptValue* value = argc > 0 ? &args[0] : nullptr;
    bool function = value && value->Kind() == VALUE_OBJECT && JS_HasCallEntry(value->obj);
    Value_SetString(&result, function ? "function" : JS_TypeOfName(value));
}

// Argument 0 is the constructor and the rest are its own arguments. The constructor's
// "[[Construct]]" routine fills in the result.
void JS_Hook_New(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args)
{
    // An unset value means the name was not found, a ReferenceError; any other non-object is a
    // TypeError.
    if (argc > 0 && (args[0].Kind() != VALUE_OBJECT || !args[0].obj)) {
        if (args[0].Kind() == VALUE_UNSET) JS_ThrowReferenceError("Trying to find a constructor which does not exist");
        else JS_ThrowTypeError("Trying to construct something which isn't an object");
        return;
    }
    QZObjectBase* constructor = argc > 0 ? args[0].obj : nullptr;
    const ScriptValue* entry = constructor ? JS_OwnPointer(constructor, "[[Construct]]") : nullptr;
    auto routine = entry ? reinterpret_cast<JSNativeFn>(entry->ptr) : nullptr;
    // A call without arguments, an object without the entry and an entry holding null all end
    // here.
    if (!routine) {
        JS_ThrowTypeError("Trying to construct something that isn't a function");
        return;
    }
    (void)self;
    // The constructor takes the place of self. With argc 4 the routine sees 3 arguments, starting
    // after the constructor.
    routine(result, constructor, static_cast<QZObjectBase*>(other), argc - 1, args + 1);
}

// The operands arrive right side first: argument 0 is the constructor, argument 1 the value
// tested.
void JS_Hook_InstanceOf(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // Stands in for a missing argument, so that it is reported like a name that does not exist.
    ScriptValue unset{};
    unset.kind = VALUE_UNSET;
    ScriptValue* constructor = argc > 0 ? &args[0] : &unset;
    ScriptValue* value = argc > 1 ? &args[1] : &unset;
    if (value->Kind() == VALUE_UNSET) return JS_ThrowReferenceError("lhs of instanceof does not exist");
    if (constructor->Kind() == VALUE_UNSET) return JS_ThrowReferenceError("rhs of instanceof does not exist");
    // Set before the remaining checks, so every path from here on that does not find a match
    // leaves false.
    Value_SetBool(&result, false);
    if (constructor->Kind() != VALUE_OBJECT || !constructor->obj)
        return JS_ThrowTypeError("Trying to look for instances of something which isn't an object");
    ScriptValue entry;
    JS_GetProperty(constructor->obj, &entry, "[[HasInstance]]");
    // The kind is tested before the payload is read as a function pointer.
    if (entry.Kind() != VALUE_PTR) return JS_ThrowTypeError("Trying to find instances of something which isn't a function (2)");
    auto routine = reinterpret_cast<JSHasInstanceFn>(entry.ptr);
    if (!routine) return JS_ThrowTypeError("Trying to find instances of something which isn't a function (1)");
    switch (routine(constructor->obj, value)) {
    case 1: Value_SetBool(&result, true); break;
    case 2: JS_ThrowTypeError("Left-hand side of instanceof is not an object"); break;
    default: break;
    }
}

// One property per pair in argument order: into the slot of its name, else a new list entry (a name given
// twice leaves two entries; lookups find the later one).
void JS_Hook_NewObject(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    JS_CreateObject(&result);
    QZObjectBase* object = result.obj;
    // A last name without a value is ignored: with argc 5 the pairs are 0-1 and 2-3.
    for (int i = 0; i + 1 < argc; i += 2) {
        const char* name = Arg_GetString(args, i);
        // Keeps a literal from replacing the internal properties JS_CreateObject has just added.
        if (!name || JS_IsInternalName(name)) continue;
        ScriptValue* target = nullptr;
        int32_t slot = JS_SlotOfName(object, name);
        if (slot >= 0) {
            target = object->GetVariableSlot(slot);
            // The slot may already hold a value, which is given up before the copy overwrites it.
            Value_Release(target);
        } else {
            target = &JS_ListOf(object)->Insert(CVariableList_NewNode(name))->value;
        }
        Value_CopyInto(target, &args[i + 1]);
        // Set after the copy, so the flags end up the same whatever the copy left in them.
        target->flags = VALUE_FLAGS_NEW_SLOT;
    }
}

void JS_Hook_NewProperty(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    QZObjectBase* pair = JS_NewAccessorPair();
    // Slot 0 the getter (argument 1), slot 1 the setter (argument 0).
    for (int slot = 0; slot < 2; ++slot) {
        int from = 1 - slot;
        // An accessor that is absent or not an object leaves its cell as JS_NewAccessorPair made
        // it. With one argument only the setter is filled.
        if (from >= argc || args[from].Kind() != VALUE_OBJECT || !args[from].obj) continue;
        ScriptValue* cell = pair->GetVariableSlot(slot);
        cell->obj = args[from].obj;
        cell->flags = 0;
        // The collector's Push follows this kind as it does an object value, which keeps the
        // function alive through the pair.
        cell->kind = VALUE_ACCESSOR;
    }
    Value_SetObject(&result, pair, 0);
}

// Shared by the next and delete hooks, which both expect the iterator as their argument.
void ReportIteratorImbalance()
{
    Code_RuntimeError("For-in loop stack inbalance - expecting the iterator to be on top of the stack at this point");
}

void JS_Hook_ForInIterator(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // Undefined and null have nothing to walk: no iterator is made, no error is thrown and the
    // result stays as it came.
    if (argc < 1 || args[0].Kind() == VALUE_UNDEFINED || args[0].Kind() == VALUE_NULL) return;
    ScriptValue object = Value_MakeUndefined();
    if (F_JS_ToObject(&object, &args[0]) != 0 || object.Kind() != VALUE_OBJECT || !object.obj) {
        Value_Release(&object);
        // The conversion may have thrown already; a second throw would replace that exception.
        if (!JS_Unwinding()) JS_ThrowTypeError("Cannot convert argument of for-in loop to an object");
        return;
    }
    auto* iterator = new PropertyIterator();
    iterator->Init(object.obj, VALUE_FLAG_ENUMERABLE, true);
    Value_Release(&result);
    // The value holds the bare pointer, and the iterator lives until JS_Hook_ForInIteratorDelete
    // deletes it.
    result.ptr = iterator;
    result.flags = 0;
    // This kind is what leads the collector to the iterator's targets, so the objects being walked
    // are marked.
    result.kind = VALUE_ITERATOR;
}

void JS_Hook_ForInIteratorGetNext(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc < 1 || args[0].Kind() != VALUE_ITERATOR || !args[0].ptr) return ReportIteratorImbalance();
    std::string name;
    // When no name is left, the result is not touched.
    if (static_cast<PropertyIterator*>(args[0].ptr)->Next(&name)) Value_SetString(&result, name.c_str());
}

void JS_Hook_ForInIteratorDelete(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc < 1 || args[0].Kind() == VALUE_UNDEFINED) return;
    if (args[0].Kind() != VALUE_ITERATOR) return ReportIteratorImbalance();
    delete static_cast<PropertyIterator*>(args[0].ptr);
    // Clears the deleted pointer from the argument; a second call with it returns at the first
    // test.
    args[0] = Value_MakeUndefined();
}

// Pairs each hook name with its body. The names are all different, so the order of the rows does
// not matter.
const struct {
    const char* name;
    BuiltinFunction function;
} kBodies[] = {
    {"@@typeof@@", JS_Hook_TypeOf},
    {"@@new@@", JS_Hook_New},
    {"@@instanceof@@", JS_Hook_InstanceOf},
    {"@@NewObject@@", JS_Hook_NewObject},
    {"@@NewProperty@@", JS_Hook_NewProperty},
    {"@@ForInIterator@@", JS_Hook_ForInIterator},
    {"@@ForInIteratorGetNext@@", JS_Hook_ForInIteratorGetNext},
    {"@@ForInIteratorDelete@@", JS_Hook_ForInIteratorDelete},
};

} // namespace

// Replaces functions by name, so a string in the table must match the registered name exactly.
void JS_InstallObjectHooks()
{
    for (const auto& body : kBodies) Code_Function_Replace(body.name, body.function);
}
