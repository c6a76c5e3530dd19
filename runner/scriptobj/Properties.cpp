// Property operations of script objects: reads along the prototype chain, [[CanPut]], [[Put]],
// [[DefineOwnProperty]], [[Delete]] and the descriptor tests.
#include "runner/scriptobj/Properties.h"

#include <cstdlib>
#include <cstring>

#include "runner/core/RuntimeError.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/VariableList.h"

namespace {
// The bound holds for each walk on its own: an object reached after 10000 steps is no longer
// looked at, and the name then counts as missing.
constexpr int kChainLimit = 10000; // a prototype cycle ends the walk

// The marker for "no such property". Its flags are zero, so a test of any attribute bit on it
// fails.
ScriptValue Unset()
{
    ScriptValue v;
    v.i64 = 0;
    v.flags = 0;
    v.kind = VALUE_UNSET;
    return v;
}

// A stored undefined counts as absent too. Writes to such a property therefore take the path for a
// new property, while JS_GetProperty stops only at a value that is not unset.
bool IsAbsent(const ScriptValue* v) { return v->Kind() == VALUE_UNSET || v->Kind() == VALUE_UNDEFINED; }

// The accessor pair stored for the name on the object or, with `inherited`, its nearest prototype that has
// the name. The default [[GetOwnProperty]] reads an accessor as its getter's result, so writes look at the
// stored pair to find the setter.
const ScriptValue* StoredAccessor(QZObjectBase* object, const char* name, bool inherited)
{
    for (int depth = 0; object && depth < kChainLimit; ++depth, object = JS_PrototypeOf(object)) {
        const ScriptValue* own = JS_FindOwnValue(object, name);
        // The nearest holder decides: a data value there gives null, because it hides an accessor
        // of the same name further up the chain.
        if (own && own->Kind() != VALUE_UNSET) return Value_IsAccessorPair(own) ? own : nullptr;
        if (!inherited) break;
    }
    return nullptr;
}

// Stores the descriptor into the name's slot or list entry (references added, old value released).
void StoreDescriptor(QZObjectBase* object, const char* name, const ScriptValue* d)
{
    // The copy takes its references before the old value is released. The descriptor may share its
    // string or object with the target, and releasing first could free what is about to be stored.
    ScriptValue held;
    Value_CopyInto(&held, d);
    ScriptValue* target = JS_FindOwnValue(object, name);
    if (!target) {
        // JS_FindOwnValue also gives null for a numbered slot that has no cell yet, so the slot
        // number is tried before JS_SlotByName, which may insert a list entry.
        int32_t slot = JS_SlotOfName(object, name);
        target = slot >= 0 ? object->GetVariableSlot(slot) : JS_SlotByName(object, name);
    }
    Value_Release(target);
    *target = held;
}
} // namespace

bool JS_IsInternalName(const char* name)
{
    // The length test keeps name[n - 2] within the text and stops brackets from being counted
    // twice: "[[]]" passes, "[]]" does not. A null name has length 0 and fails.
    size_t n = name ? strlen(name) : 0;
    return n >= 4 && name[0] == '[' && name[1] == '[' && name[n - 2] == ']' && name[n - 1] == ']';
}

bool JS_IsIndexName(const char* name)
{
    // Signs and points fail, so "-1" and "1.5" are plain names. Leading zeros pass: "007" is an
    // index name, and strtol later reads it as 7.
    if (!name || !*name) return false;
    for (const char* c = name; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

QZObjectBase* JS_ElementStore(QZObjectBase* object)
{
    if (!object || object->slotCount < 2) return nullptr;
    ScriptValue* slot = object->GetVariableSlot(1);
    return Value_IsObject(slot) ? slot->obj : nullptr;
}

void JS_DefaultGetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    *out = Unset();
    const ScriptValue* own = JS_FindOwnValue(object, name);
    if (!own) return;
    *out = *own; // a bit copy: no reference is added
    if (Value_IsAccessorPair(out)) {
        // The pair moves to a local first, since out is both where it was read from and where the
        // getter's result goes.
        ScriptValue pair = *out;
        *out = Value_MakeUndefined();
        JS_CallGetter(object, out, &pair);
    }
}

void JS_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    bool found = false;
    // The routine is searched along the prototype chain, so an object uses the nearest one and may
    // replace what it inherits.
    auto routine = reinterpret_cast<JSGetOwnPropertyFn>(JS_FindInternalRoutine(object, "[[GetOwnProperty]]", &found));
    if (!found) {
        *out = Unset();
        return;
    }
    if (routine) routine(object, out, name);
}

void JS_GetProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    *out = Unset();
    // Each object on the chain answers through its own [[GetOwnProperty]] lookup. Only unset moves
    // on to the prototype; a stored undefined ends the search.
    for (int depth = 0; object && depth < kChainLimit; ++depth, object = JS_PrototypeOf(object)) {
        JS_GetOwnProperty(object, out, name);
        if (out->Kind() != VALUE_UNSET) return;
    }
    *out = Unset();
}

void JS_GetPropertyValue(QZObjectBase* object, ScriptValue* out, const char* name)
{
    JS_GetProperty(object, out, name);
    // The default routine has already turned an accessor into its result; this covers a routine
    // that hands back the pair itself.
    if (Value_IsAccessorPair(out)) {
        ScriptValue pair = *out;
        *out = Value_MakeUndefined();
        JS_CallGetter(object, out, &pair);
    }
}

bool JS_CanPut(QZObjectBase* object, const char* name)
{
    ScriptValue d;
    JS_GetOwnProperty(object, &d, name);
    // The read above may have given the getter's result, so the stored pair replaces it; otherwise
    // the test below would look at the result's flags instead of the setter.
    if (const ScriptValue* stored = StoredAccessor(object, name, false)) d = *stored;
    if (Value_IsAccessorPair(&d)) {
        // Slot 1 of the pair holds the setter. An accessor without one refuses the write.
        const ScriptValue* setter = d.obj->GetVariableSlot(1);
        return !IsAbsent(setter);
    }
    if (!IsAbsent(&d)) return (d.flags & VALUE_FLAG_WRITABLE) != 0;
    if (JS_PrototypeOf(object)) {
        ScriptValue i;
        JS_GetProperty(object, &i, name);
        // An inherited data property decides by its own writable bit: a read-only one up the chain
        // refuses the write even where the object is extensible.
        if (!IsAbsent(&i) && !Value_IsAccessorPair(&i)) return (i.flags & VALUE_FLAG_WRITABLE) != 0;
    }
    return JS_IsExtensible(object);
}

void JS_PutProperty(QZObjectBase* object, const ScriptValue* value, const char* name, bool throwFlag)
{
    // A refused write is silent unless throwFlag is set.
    if (!JS_CanPut(object, name)) {
        if (throwFlag) JS_ThrowTypeError("NoMessage");
        return;
    }
    ScriptValue own;
    JS_GetOwnProperty(object, &own, name);
    if (const ScriptValue* stored = StoredAccessor(object, name, false)) own = *stored;
    if (IsAbsent(&own) || Value_IsAccessorPair(&own)) {
        ScriptValue p;
        JS_GetProperty(object, &p, name);
        // This search includes the prototypes, so an inherited setter takes the write instead of a
        // new own property being made.
        if (const ScriptValue* stored = StoredAccessor(object, name, true)) p = *stored;
        if (Value_IsAccessorPair(&p)) {
            ScriptValue argument = *value;
            // The setter gets the object written to, not the prototype on which the pair was
            // found.
            JS_CallSetter(object, &argument, &p);
            return;
        }
        ScriptValue d = *value;
        // The flags that came with the value are dropped; a new property starts with the default
        // attributes.
        d.flags = VALUE_FLAGS_NEW_SLOT;
        JS_DefineOwnProperty(object, name, &d, throwFlag);
        return;
    }
    ScriptValue d = *value;
    // Assigning to an existing property changes its value only, so the attributes it already has
    // are carried over.
    d.flags = own.flags;
    if (JS_HasClass(object, "Array")) {
        JS_Array_PutIndex(object, &d, name);
    } else if (JS_HasClass(object, "Arguments") && JS_IsIndexName(name)) {
        QZObjectBase* store = JS_ElementStore(object);
        long index = std::strtol(name, nullptr, 10);
        // Only elements already in the store are written here: with 3 elements, "2" is stored and
        // "3" is ignored.
        if (store && index >= 0 && index < store->slotCount) JS_SetElement(store, static_cast<int32_t>(index), &d);
    } else {
        JS_DefineOwnProperty(object, name, &d, throwFlag);
    }
}

int JS_DefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag)
{
    bool found = false;
    auto routine = reinterpret_cast<JSDefineOwnPropertyFn>(
        JS_FindInternalRoutine(object, "[[DefineOwnProperty]]", &found));
    // The default also serves when an entry was found but holds no routine address.
    if (!routine) routine = JS_DefaultDefineOwnProperty;
    return routine(object, name, descriptor, throwFlag);
}

int JS_DefaultDefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* d, bool throwFlag)
{
    // throwFlag only chooses the status returned for a refusal; raising the exception is left to
    // the caller.
    const int reject = throwFlag ? JS_DEFINE_THROW : JS_DEFINE_REJECTED;
    ScriptValue current;
    JS_GetOwnProperty(object, &current, name);
    ScriptValue ext;
    JS_GetProperty(object, &ext, "[[Extensible]]");
    // A missing [[Extensible]] counts as not extensible here, whereas JS_IsExtensible takes it as
    // extensible. The value may also come from a prototype.
    bool extensible = ext.Kind() == VALUE_REAL && ext.real > 0.5;
    if (IsAbsent(&current)) {
        if (!extensible) return reject;
        StoreDescriptor(object, name, d);
        return JS_DEFINE_DONE;
    }
    if (d->Kind() == VALUE_UNSET) return JS_DEFINE_DONE;
    if (JS_SameValue(&current, d) && current.flags == d->flags) return JS_DEFINE_DONE;
    bool currentConfigurable = (current.flags & VALUE_FLAG_CONFIGURABLE) != 0;
    // A non-configurable property can gain neither the configurable nor the enumerable attribute.
    if (!currentConfigurable) {
        if (d->flags & VALUE_FLAG_CONFIGURABLE) return reject;
        if ((d->flags & VALUE_FLAG_ENUMERABLE) && !(current.flags & VALUE_FLAG_ENUMERABLE)) return reject;
    }
    bool currentData = JS_IsDataDescriptor(&current), newData = JS_IsDataDescriptor(d);
    if (currentData != newData) {
        Code_RuntimeError("one of these is an accessor i guess??");
        if (!currentConfigurable) return reject;
    } else if (!currentData) {
        Code_RuntimeError("these are both accessors i guess??");
    } else if (!currentConfigurable && !(current.flags & VALUE_FLAG_WRITABLE)) {
        // Read-only and non-configurable: only the same value, still read-only, is accepted. With
        // 5 stored, defining 5 passes and 6 is refused. While the property is writable, its value
        // may still change.
        if ((d->flags & VALUE_FLAG_WRITABLE) || !JS_SameValue(&current, d)) return reject;
    }
    StoreDescriptor(object, name, d);
    return JS_DEFINE_DONE;
}

void JS_DefaultDelete(QZObjectBase* object, ScriptValue* out, const char* name, bool strict)
{
    if (JS_IsIndexName(name) && (JS_HasClass(object, "Array") || JS_HasClass(object, "Arguments"))) {
        QZObjectBase* store = JS_ElementStore(object);
        long index = std::strtol(name, nullptr, 10);
        // The result tells whether the index lay in the store: with 3 elements, "2" gives true and
        // "3" false. The slot count stays, so later elements keep their indices.
        bool inside = store && index >= 0 && index < store->slotCount;
        if (inside) {
            ScriptValue* element = store->GetVariableSlot(static_cast<int32_t>(index));
            Value_Free(element);
        }
        Value_SetBool(out, inside);
        return;
    }
    CVariableList* list = JS_ListOf(object);
    CVariableListNode* node = list->FindByName(name);
    ScriptValue* slot = nullptr;
    if (!node) {
        slot = JS_FindOwnValue(object, name);
        // An unset slot is one already deleted or never written, so it is treated as missing, and
        // deleting a missing name succeeds.
        if (slot && slot->Kind() == VALUE_UNSET) slot = nullptr;
    }
    if (!node && !slot) {
        Value_SetBool(out, true);
        return;
    }
    uint32_t flags = node ? node->value.flags : slot->flags;
    if (!(flags & VALUE_FLAG_CONFIGURABLE)) {
        Value_SetBool(out, false);
        if (strict) JS_ThrowTypeError("Trying to delete a non-configurable variable in a strict mode script.");
        return;
    }
    if (node) {
        list->Remove(node);
    } else {
        Value_Release(slot);
        // A numbered slot cannot be taken out as a list node can, so it is marked unset, which
        // readers take for no property. Its value is released first, while the reference is still
        // there.
        slot->kind = VALUE_UNSET;
        slot->flags = 0;
        slot->i64 = 0;
    }
    Value_SetBool(out, true);
}

bool JS_IsDataDescriptor(const ScriptValue* value) { return !IsAbsent(value) && !Value_IsAccessorPair(value); }

bool JS_SameValue(const ScriptValue* a, const ScriptValue* b)
{
    // Kinds must match before values are compared, so a real 1 and an int32 1 differ.
    if (a->Kind() != b->Kind() || a->Kind() > VALUE_NULL) return false;
    switch (a->Kind()) {
    // Plain floating-point comparison: NaN differs from itself, and 0.0 equals -0.0.
    case VALUE_REAL: return a->real == b->real;
    case VALUE_INT32: return a->i32 == b->i32;
    case VALUE_INT64: return a->i64 == b->i64;
    case VALUE_STRING: {
        const char* x = Value_GetStringText(a);
        const char* y = Value_GetStringText(b);
        return std::strcmp(x ? x : "", y ? y : "") == 0;
    }
    case VALUE_UNDEFINED:
    case VALUE_NULL: return true;
    case VALUE_OBJECT: return a->obj == b->obj;
    default: return false;
    }
}
