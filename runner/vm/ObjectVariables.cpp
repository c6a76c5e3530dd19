// Name-keyed variable access of push and pop: object members through the object model, the scope chains
// and the arguments of enclosing scopes.
#include "runner/vm/ObjectVariables.h"

#include "runner/vm/VMHandlers.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/FunctionInternals.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"

#include <cstdio>
#include <cstring>

namespace {

// Scope chains are walked at most this far: a chain that loops back on itself ends the walk.
constexpr int32_t kMaxScopes = 4096;

// Raises the script exception and returns normally, so the caller must stop by itself. The flag
// picks a ReferenceError over a TypeError.
void ThrowUnresolved(const VMObjectRef& ref, bool reference)
{
    char message[512];
    snprintf(message, sizeof message, "Variable %s.%s(%d, %d) cannot be resolved.", "<unknown_object>", ref.name, ref.id,
             ref.index);
    if (reference) JS_ThrowReferenceError(message);
    else JS_ThrowTypeError(message);
}

// The object a member reference reads: the object itself, or the object a primitive converts to.
// Null after the throw.
QZObjectBase* MemberTarget(VMObjectRef& ref, bool reading, ScriptValue* out)
{
    uint32_t kind = ref.object.Kind();
    if (kind == VALUE_OBJECT || kind == VALUE_PTR) {
        QZObjectBase* object = VM_LiveObject(ref.object);
        // A pointer value that names no live object throws on a read, while a store or a failed
        // lookup without reading just gets null.
        if (!object && reading) ThrowUnresolved(ref, false);
        return object;
    }
    if (kind == VALUE_UNDEFINED || kind == VALUE_UNSET) {
        if (reading) {
            // Unset means the name itself was not found, hence the ReferenceError; undefined is a
            // found value without members, hence the TypeError.
            ThrowUnresolved(ref, kind == VALUE_UNSET);
            if (kind == VALUE_UNSET && out) *out = Value_MakeUndefined();
        }
        return nullptr;
    }
    ScriptValue converted = Value_MakeUndefined();
    if (F_JS_ToObject(&converted, &ref.object) != 0 || converted.Kind() != VALUE_OBJECT) {
        if (reading) JS_ThrowTypeError("unable to convert to object");
        return nullptr;
    }
    // The converted object replaces the primitive in the reference, so VM_ReleaseObjectRef
    // releases it later and the returned pointer must not be used after that.
    Value_Release(&ref.object);
    ref.object = converted;
    return converted.obj;
}

// The scope of a chain that holds the variable: its slot when the id is within its slots, else its list
// entry; null when no scope holds a value.
ScriptValue* ChainSlot(QZObjectBase* scope, int32_t id)
{
    // Variable ids count from VARIABLE_USER_BASE, so id VARIABLE_USER_BASE + 2 is slot 2. Other
    // ids go to the scope's list, searched here without adding an entry.
    int32_t n = id - VARIABLE_USER_BASE;
    for (int32_t depth = 0; scope && depth < kMaxScopes; ++depth, scope = scope->scope) {
        ScriptValue* v = nullptr;
        if (n >= 0 && n < scope->slotCount) v = scope->GetVariableSlot(n);
        else v = JS_ListSlotById(scope, id, false);
        // An unset entry does not hide a variable of the same id further out; the walk goes on to
        // the enclosing scope.
        if (v && v->Kind() != VALUE_UNSET) return v;
    }
    return nullptr;
}

// Zero levels gives the scope itself; a chain shorter than the count gives null.
QZObjectBase* ScopeUp(QZObjectBase* scope, int32_t levels)
{
    for (int32_t i = 0; scope && i < levels; ++i) scope = scope->scope;
    return scope;
}

// Element `n` of the arguments object that slot 0 of the scope holds, or null.
ScriptValue* ArgumentSlot(VMFrame& f, int32_t id)
{
    // The id packs two numbers: bits 8 to 15 are the scopes to climb, the low 8 bits the argument.
    // So 0x0203 is argument 3 of the scope two levels up.
    QZObjectBase* scope = ScopeUp(f.locals, (id >> 8) & 0xFF);
    if (!scope || scope->slotCount < 1) return nullptr;
    QZObjectBase* arguments = VM_LiveObject(*scope->GetVariableSlot(0));
    QZObjectBase* store = arguments ? JS_ElementStore(arguments) : nullptr;
    int32_t n = id & 0xFF;
    // An argument beyond those passed has no slot: a read then leaves its result unset and a store
    // does nothing.
    return store && n < store->slotCount ? store->GetVariableSlot(n) : nullptr;
}

// [[Get]] into a value the caller owns: the object model reads stored properties as bit copies, and a
// getter's result as a value of its own.
void ReadProperty(QZObjectBase* object, const char* name, ScriptValue* out)
{
    // This walk only looks for a getter along the prototype chain. Plain values are left to
    // JS_GetPropertyValue below.
    int32_t depth = 0;
    for (QZObjectBase* at = object; at && depth < kMaxScopes; at = JS_PrototypeOf(at), ++depth) {
        const ScriptValue* stored = JS_FindOwnValue(at, name);
        if (!stored || stored->Kind() == VALUE_UNSET) continue;
        if (Value_IsAccessorPair(stored)) {
            ScriptValue pair = *stored;
            *out = Value_MakeUndefined();
            // The getter runs on the object the read started from, even when a prototype holds the
            // accessor pair.
            JS_CallGetter(object, out, &pair);
            return;
        }
        // A plain value nearer to the object hides any accessor further up, so the search ends at
        // the first set entry.
        break;
    }
    ScriptValue borrowed;
    JS_GetPropertyValue(object, &borrowed, name);
    // The borrowed bits still belong to the object, so they are copied into a value of the
    // caller's and must not be released here.
    Value_CopyInto(out, &borrowed);
}

// Converts the key to the property name. The text is set to undefined first, so callers can free
// it whether or not this succeeds.
bool KeyText(VMObjectRef& ref, ScriptValue* text)
{
    *text = Value_MakeUndefined();
    return JS_ToString(text, &ref.key) == 0 && text->Kind() == VALUE_STRING;
}

} // namespace

// A pointer value costs a linear search of the object table on each use; an object value returns
// at once. Numbers, strings and other kinds give null.
QZObjectBase* VM_LiveObject(const ScriptValue& value)
{
    uint32_t kind = value.Kind();
    if (kind == VALUE_OBJECT) return value.obj; // only the object model makes these
    if (kind != VALUE_PTR || !value.ptr) return nullptr;
    // A pointer value can be made from any number: it names an object only when the object table holds
    // that very pointer (compared, never followed).
    for (int32_t i = 0, n = ObjectTable_Capacity(); i < n; ++i) {
        QZObjectBase* entry = ObjectTable_Get(i);
        if (entry && static_cast<void*>(entry) == value.ptr) return entry;
    }
    return nullptr;
}

bool VM_PopObjectRef(VMFrame& f, VMObjectRef* ref)
{
    // Forms other than member and keyed carry nothing on the stack, so success here does not mean
    // that something was popped.
    if (ref->instance != VM_INSTANCE_MEMBER && ref->instance != VM_INSTANCE_KEYED) return true;
    if (!VM_Need(f, VM_TYPE_VALUE)) return false;
    ref->object = f.stack.PopValue();
    if (ref->instance == VM_INSTANCE_KEYED) {
        // The key lies under the object. When it cannot be popped, the reference already owns the
        // object, so callers release the reference after a false result too.
        if (!VM_Need(f, VM_TYPE_VALUE)) return false;
        ref->key = f.stack.PopValue();
    }
    return true;
}

void VM_ReleaseObjectRef(VMObjectRef* ref)
{
    Value_Free(&ref->object);
    Value_Free(&ref->key);
}

// Chooses the lookup by instance code. Errors are left as a pending script exception, which the
// caller tests with JS_Unwinding before it pushes the result.
void VM_ReadObjectVariable(VMFrame& f, VMObjectRef& ref, ScriptValue* out)
{
    switch (ref.instance) {
    case VM_INSTANCE_MEMBER: {
        QZObjectBase* object = MemberTarget(ref, true, out);
        if (object) ReadProperty(object, ref.name, out);
        return;
    }
    case VM_INSTANCE_KEYED: {
        QZObjectBase* object = MemberTarget(ref, true, out);
        if (!object) return;
        // Arrays take the key as it is; for other objects it becomes a property name first.
        if (JS_HasClass(object, "Array")) {
            ScriptValue objectValue = ref.object;
            JS_ArrayGetIndex(&objectValue, &ref.key, out);
            return;
        }
        ScriptValue text;
        if (!KeyText(ref, &text)) {
            Value_Free(&text);
            // The conversion can run script and leave an exception of its own; the TypeError is
            // raised only when none is pending, so the first one is kept.
            if (!JS_Unwinding()) JS_ThrowTypeError("could not convert array-style access key to a string");
            return;
        }
        ReadProperty(object, Value_GetStringText(&text), out);
        Value_Free(&text);
        return;
    }
    case VM_INSTANCE_GLOBAL_CHAIN:
    case VM_INSTANCE_LOCAL_CHAIN: {
        // Both chain forms use the same walk and differ only in where it starts.
        QZObjectBase* start = ref.instance == VM_INSTANCE_LOCAL_CHAIN ? f.locals : Variable_GlobalObject();
        if (ScriptValue* v = ChainSlot(start, ref.id)) Value_CopyIndexed(out, v, ref.index);
        return;
    }
    case VM_INSTANCE_ARGUMENT:
        if (ScriptValue* v = ArgumentSlot(f, ref.id)) Value_CopyInto(out, v);
        return;
    default:
        return;
    }
}

namespace {

void PushBool(VMFrame& f, bool b)
{
    ScriptValue v = Value_MakeUndefined();
    Value_SetBool(&v, b);
    VM_PushValue(f, v);
}

// Stores a member in its slot when the id has one that is set; otherwise JS_PutProperty does the
// whole store. Internal names are ignored silently.
void StoreMember(QZObjectBase* object, VMObjectRef& ref, const ScriptValue* value)
{
    if (JS_IsInternalName(ref.name)) return;
    int32_t n = ref.id - VARIABLE_USER_BASE;
    ScriptValue* slot = n >= 0 && n < object->slotCount ? object->GetVariableSlot(n) : nullptr;
    if (slot && slot->Kind() != VALUE_UNSET) {
        if (JS_IsAccessorPairValue(slot)) {
            ScriptValue argument = *value;
            JS_CallSetter(object, &argument, slot);
            return;
        }
        // A property that may not be written drops the store without an error.
        if (!JS_CanPut(object, ref.name) || !(slot->flags & VALUE_FLAG_WRITABLE)) return;
        uint32_t flags = slot->flags;
        Value_Assign(slot, value);
        // The flags belong to the property, not to the value: without putting them back, an
        // assignment could change whether it is writable.
        slot->flags = flags;
        return;
    }
    JS_PutProperty(object, value, ref.name, false);
}

} // namespace

void VM_StoreObjectVariable(VMFrame& f, VMObjectRef& ref, const ScriptValue* value)
{
    switch (ref.instance) {
    case VM_INSTANCE_MEMBER: {
        // Null is turned away before the conversion, and undefined or unset yields no object, so a
        // store to a member of these has no effect and throws nothing.
        QZObjectBase* object = ref.object.Kind() == VALUE_NULL ? nullptr : MemberTarget(ref, false, nullptr);
        if (object) StoreMember(object, ref, value);
        return;
    }
    case VM_INSTANCE_KEYED: {
        // Unlike the member form, a keyed store does not convert a primitive to an object;
        // anything but a live object is ignored.
        QZObjectBase* object = VM_LiveObject(ref.object);
        if (!object) return;
        ScriptValue text;
        if (!KeyText(ref, &text)) {
            Value_Free(&text);
            if (!JS_Unwinding()) JS_ThrowTypeError("could not convert array-style access key to a string");
            return;
        }
        const char* name = Value_GetStringText(&text);
        if (!JS_IsInternalName(name)) JS_PutProperty(object, value, name, false);
        Value_Free(&text);
        return;
    }
    case VM_INSTANCE_GLOBAL_CHAIN:
    case VM_INSTANCE_LOCAL_CHAIN: {
        QZObjectBase* start = ref.instance == VM_INSTANCE_LOCAL_CHAIN ? f.locals : Variable_GlobalObject();
        ScriptValue* v = ChainSlot(start, ref.id);
        // A name no scope holds yet belongs to the innermost one.
        if (!v && start) {
            int32_t n = ref.id - VARIABLE_USER_BASE;
            // The true argument lets the list add an entry, which the search in ChainSlot did not.
            // An id within the slots uses its slot, even though it is still unset.
            v = n >= 0 && n < start->slotCount ? start->GetVariableSlot(n) : JS_ListSlotById(start, ref.id, true);
        }
        if (v) Value_SetIndexed(v, value, ref.index);
        return;
    }
    case VM_INSTANCE_ARGUMENT:
        if (ScriptValue* v = ArgumentSlot(f, ref.id)) Value_Assign(v, value);
        return;
    default:
        return;
    }
}

// Leaves one boolean on the stack telling whether the delete took place, unless an exception is
// pending, in which case nothing is pushed.
void VM_DeleteObjectVariable(VMFrame& f, VMObjectRef& ref)
{
    switch (ref.instance) {
    case VM_INSTANCE_MEMBER:
    case VM_INSTANCE_KEYED: {
        QZObjectBase* object = VM_LiveObject(ref.object);
        if (!object) return PushBool(f, false);
        ScriptValue text = Value_MakeUndefined();
        const char* name = ref.name;
        if (ref.instance == VM_INSTANCE_KEYED) {
            if (!KeyText(ref, &text)) {
                Value_Free(&text);
                if (!JS_Unwinding()) JS_ThrowTypeError("could not convert array-style access key to a string");
                return;
            }
            name = Value_GetStringText(&text);
        }
        ScriptValue result = Value_MakeUndefined();
        Value_SetBool(&result, false);
        // An internal name is not deleted, and the result stays false.
        if (!JS_IsInternalName(name)) JS_DeleteProperty(object, &result, name, false);
        Value_Free(&text);
        if (JS_Unwinding()) return Value_Free(&result);
        return VM_PushValue(f, result);
    }
    case VM_INSTANCE_GLOBAL_CHAIN:
    case VM_INSTANCE_LOCAL_CHAIN: {
        QZObjectBase* start = ref.instance == VM_INSTANCE_LOCAL_CHAIN ? f.locals : Variable_GlobalObject();
        ScriptValue* v = ChainSlot(start, ref.id);
        if (v) {
            Value_Release(v);
            v->flags = 0;
            // The slot stays but counts as empty, so ChainSlot passes over it and a variable of
            // the same id in an enclosing scope becomes visible again.
            v->kind = VALUE_UNSET;
        }
        return PushBool(f, v != nullptr);
    }
    default:
        return PushBool(f, false);
    }
}

// Looks in the innermost scope alone: a walk along the chain could reset a variable of an
// enclosing function.
void VM_DeclareLocal(VMFrame& f, int32_t id)
{
    QZObjectBase* scope = f.locals;
    if (!scope) return;
    int32_t n = id - VARIABLE_USER_BASE;
    ScriptValue* v = n >= 0 && n < scope->slotCount ? scope->GetVariableSlot(n) : JS_ListSlotById(scope, id, true);
    if (!v) return;
    // The old value is released before it is overwritten. The new one is undefined, not unset, so
    // from now on it hides outer variables of the same id.
    Value_Release(v);
    *v = Value_MakeUndefined();
}
