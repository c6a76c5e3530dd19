// Compiled-code hooks over script objects: typeof, new, instanceof, throw and catch, this/other/global,
// object literals, accessor literals and for-in iteration.
#include "runner/scriptobj/CompiledCodeHooks.h"

#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/RuntimeError.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "runner/scriptobj/VariableList.h"

namespace {
// Frees what the result held before replacing it, and turns a missing object into null rather than
// undefined.
void SetObjectResult(ScriptValue& result, QZObjectBase* object)
{
    Value_Free(&result);
    if (object) Value_SetObject(&result, object);
    else result.kind = VALUE_NULL;
}

void JS_Hook_TypeOf(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    const char* name = "[[unknown]]";
    const ScriptValue* v = argc > 0 ? &args[0] : nullptr;
    // A missing argument and an unset variable both give "undefined" instead of an error. Null
    // shares the name "object", and an object counts as a function when it has a call slot.
    switch (v ? v->Kind() : VALUE_UNDEFINED) {
    case VALUE_REAL: case VALUE_INT32: case VALUE_INT64: name = "number"; break;
    case VALUE_STRING: name = "string"; break;
    case VALUE_UNDEFINED: case VALUE_UNSET: name = "undefined"; break;
    case VALUE_OBJECT: name = JS_HasCallSlot(v->obj) ? "function" : "object"; break;
    case VALUE_NULL: name = "object"; break;
    case VALUE_BOOL: name = "boolean"; break;
    default: break;
    }
    Value_SetString(&result, name);
}

// The first argument is the constructor and the rest are passed on to it. Its "[[Construct]]"
// routine gets the constructor as self and fills the result; on an error the result is left alone.
void JS_Hook_New(ScriptValue& result, CInstance*, CInstance* other, int argc, ScriptValue* args)
{
    if (argc < 1) return;
    if (!Value_IsObject(&args[0])) {
        // An unset value means the name was never defined, which is a reference error; any other
        // non-object is a type error.
        if (args[0].Kind() == VALUE_UNSET) JS_ThrowReferenceError("Trying to find a constructor which does not exist");
        else JS_ThrowTypeError("Trying to construct something which isn't an object");
        return;
    }
    QZObjectBase* constructor = args[0].obj;
    const ScriptValue* entry = JS_FindInternal(constructor, "[[Construct]]");
    auto routine = entry && entry->Kind() == VALUE_PTR ? reinterpret_cast<JSNativeFn>(entry->ptr) : nullptr;
    if (!routine) {
        JS_ThrowTypeError("Trying to construct something that isn't a function");
        return;
    }
    routine(result, constructor, other, argc - 1, args + 1);
}

// The arguments arrive right side first: args[0] is the constructor and args[1] the value tested.
void JS_Hook_InstanceOf(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc < 2) return;
    ScriptValue* constructor = &args[0];
    ScriptValue* value = &args[1];
    if (value->Kind() == VALUE_UNSET) return JS_ThrowReferenceError("lhs of instanceof does not exist");
    if (constructor->Kind() == VALUE_UNSET) return JS_ThrowReferenceError("rhs of instanceof does not exist");
    // Set to false once both operands are known to exist, so the type errors below leave a defined
    // result.
    Value_SetBool(&result, false);
    if (!Value_IsObject(constructor))
        return JS_ThrowTypeError("Trying to look for instances of something which isn't an object");
    ScriptValue entry;
    JS_GetProperty(constructor->obj, &entry, "[[HasInstance]]");
    if (entry.Kind() != VALUE_PTR)
        return JS_ThrowTypeError("Trying to find instances of something which isn't a function (2)");
    auto routine = reinterpret_cast<JSHasInstanceFn>(entry.ptr);
    if (!routine) return JS_ThrowTypeError("Trying to find instances of something which isn't a function (1)");
    // The routine answers 1 for an instance, 0 for none and 2 when the value isn't an object; only
    // 2 becomes an error.
    int answer = routine(constructor->obj, value);
    if (answer == 2) return JS_ThrowTypeError("Left-hand side of instanceof is not an object");
    Value_SetBool(&result, answer == 1);
}

void JS_Hook_Throw(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    ScriptValue undefined = Value_MakeUndefined();
    JS_Throw(argc > 0 ? &args[0] : &undefined);
}

void JS_Hook_FinishCatch(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    // Marks the exception as handled. Without this, JS_Hook_FinishFinally would see it as still
    // pending and search for another handler.
    JS_Exception().isPending = false;
    JS_Exception().handlerFrame = nullptr;
}

void JS_Hook_FinishFinally(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    // Nothing pending means the block ended normally, so the result stays as it was.
    if (!JS_Exception().isPending) return;
    ScriptValue pending;
    // Copied before the handler search, so the result doesn't depend on what the search does to
    // the shared exception state. Ownership of the copy passes to the result.
    Value_CopyInto(&pending, &JS_Exception().pending);
    JS_FindExceptionHandler();
    Value_Release(&result);
    result = pending;
}

void JS_Hook_This(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue*) { SetObjectResult(result, self); }
void JS_Hook_Other(ScriptValue& result, CInstance*, CInstance* other, int, ScriptValue*) { SetObjectResult(result, other); }
void JS_Hook_GlobalScope(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    SetObjectResult(result, Variable_GlobalObject());
}

// Arguments come as name and value pairs: "a", 1, "b", 2 makes an object with a and b. A last name
// without a value is ignored, and so is a pair whose name can't be read.
void JS_Hook_NewObject(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    JS_CreateObject(&result);
    QZObjectBase* object = result.obj;
    for (int i = 0; i + 1 < argc; i += 2) {
        const char* name = Arg_GetString(args, i);
        if (!name) continue;
        ScriptValue held;
        Value_CopyInto(&held, &args[i + 1]);
        // Set after the copy, so the property starts with the flags of a new slot whatever flags
        // the source value had.
        held.flags = VALUE_FLAGS_NEW_SLOT;
        // A name that already has a slot on the object is overwritten there; other names get a new
        // node in the property list.
        int32_t slot = JS_SlotOfName(object, name);
        ScriptValue* target = slot >= 0 ? object->GetVariableSlot(slot)
                                        : &JS_ListOf(object)->Insert(CVariableList_NewNode(name))->value;
        Value_Release(target);
        *target = held;
    }
}

// Stores one function of an accessor pair. Anything but an object is skipped, which leaves that
// half of the pair as JS_NewAccessorPair made it.
void SetReference(QZObjectBase* pair, int32_t slot, const ScriptValue* function)
{
    if (!Value_IsObject(function)) return;
    ScriptValue* v = pair->GetVariableSlot(slot);
    v->kind = VALUE_ACCESSOR;
    v->flags = 0;
    v->obj = function->obj;
}

void JS_Hook_NewProperty(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    QZObjectBase* pair = JS_NewAccessorPair();
    // The order is crossed: the second argument goes to slot 0 and the first to slot 1.
    if (argc > 1) SetReference(pair, 0, &args[1]);
    if (argc > 0) SetReference(pair, 1, &args[0]);
    SetObjectResult(result, pair);
}

void ReportIteratorImbalance()
{
    Code_RuntimeError("For-in loop stack inbalance - expecting the iterator to be on top of the stack at this point");
}

void JS_Hook_ForInIterator(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // Looping over undefined or null is no error: no iterator is made and the result is left as it
    // is.
    if (argc < 1 || args[0].Kind() == VALUE_UNDEFINED || args[0].Kind() == VALUE_NULL) return;
    ScriptValue object = Value_MakeUndefined();
    if (F_JS_ToObject(&object, &args[0]) != JS_STATUS_DONE || !Value_IsObject(&object)) {
        Value_Free(&object);
        JS_ThrowTypeError("Cannot convert argument of for-in loop to an object");
        return;
    }
    // The result holds the iterator as a raw pointer. JS_Hook_ForInIteratorDelete is what deletes
    // it, so each iterator made here needs a matching delete call, also when the loop is left
    // early.
    auto* it = new PropertyIterator;
    it->Init(object.obj, VALUE_FLAG_ENUMERABLE, true);
    Value_Free(&result);
    result.kind = VALUE_ITERATOR;
    result.ptr = it;
}

void JS_Hook_ForInIteratorGetNext(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // The iterator is only read and stays in args[0] for the next step. Another kind here means
    // the compiled loop's stack is out of step.
    if (argc < 1 || args[0].Kind() != VALUE_ITERATOR || !args[0].ptr) return ReportIteratorImbalance();
    std::string name;
    if (static_cast<PropertyIterator*>(args[0].ptr)->Next(&name)) Value_SetString(&result, name.c_str());
    else Value_Free(&result); // the end: undefined, whatever the caller's result held
}

void JS_Hook_ForInIteratorDelete(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // Undefined is accepted because a loop may have no iterator, or its iterator may already be
    // deleted.
    if (argc < 1 || args[0].Kind() == VALUE_UNDEFINED) return;
    if (args[0].Kind() != VALUE_ITERATOR) return ReportIteratorImbalance();
    delete static_cast<PropertyIterator*>(args[0].ptr);
    // Clearing the argument drops the dangling pointer, so a second delete on the same value
    // returns at the first test.
    args[0] = Value_MakeUndefined();
}

// Pairs a registered function name with the body that takes its place.
struct Replacement {
    const char* name;
    BuiltinFunction body;
};
// The names are matched as text by Code_Function_Replace, so they must equal the registered ones
// exactly.
const Replacement kBodies[] = {
    {"@@typeof@@", JS_Hook_TypeOf},
    {"@@new@@", JS_Hook_New},
    {"@@throw@@", JS_Hook_Throw},
    {"@@finish_catch@@", JS_Hook_FinishCatch},
    {"@@finish_finally@@", JS_Hook_FinishFinally},
    {"@@instanceof@@", JS_Hook_InstanceOf},
    {"@@This@@", JS_Hook_This},
    {"@@Other@@", JS_Hook_Other},
    {"@@GlobalScope@@", JS_Hook_GlobalScope},
    {"@@NewObject@@", JS_Hook_NewObject},
    {"@@NewProperty@@", JS_Hook_NewProperty},
    {"@@ForInIterator@@", JS_Hook_ForInIterator},
    {"@@ForInIteratorGetNext@@", JS_Hook_ForInIteratorGetNext},
    {"@@ForInIteratorDelete@@", JS_Hook_ForInIteratorDelete},
};
} // namespace

void JS_InstallHooks()
{
    for (const Replacement& r : kBodies) Code_Function_Replace(r.name, r.body);
}
