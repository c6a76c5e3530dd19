// Property descriptors as script objects.
#include "runner/scriptobj/Descriptors.h"

#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"

namespace {
// Translates between script objects with fields such as "value" and "get" and the one-value
// descriptor form, where attributes are flag bits and getters and setters sit in an accessor pair.
// Reading goes field by field into `out`, an absent attribute leaving its bit as it was. Writing
// builds a fresh object and defines the fields on it.
void SetAttribute(QZObjectBase* object, const char* name, uint32_t bit, ScriptValue* out)
{
    ScriptValue field;
    JS_GetProperty(object, &field, name);
    if (field.Kind() == VALUE_UNSET) return;
    if (JS_ToBoolean(&field)) out->flags |= bit;
    else out->flags &= ~bit;
}

// `value` is a copy, so replacing its flags drops the described property's own attributes without
// touching the caller's descriptor.
void DefineField(QZObjectBase* object, const char* name, ScriptValue value)
{
    value.flags = VALUE_FLAGS_NEW_SLOT;
    JS_DefineOwnProperty(object, name, &value, false);
}

ScriptValue Bool(bool b)
{
    ScriptValue v = Value_MakeReal(b ? 1.0 : 0.0);
    v.kind = VALUE_BOOL;
    return v;
}
} // namespace

int JS_ToPropertyDescriptor(ScriptValue* out, ScriptValue* v)
{
    if (!Value_IsObject(v)) return 1;
    QZObjectBase* object = v->obj;
    Value_Free(out);
    bool data = false;
    ScriptValue field;
    JS_GetProperty(object, &field, "value");
    if (field.Kind() != VALUE_UNSET) {
        Value_Assign(out, &field);
        out->flags = 0;
        data = true;
    }
    SetAttribute(object, "enumerable", VALUE_FLAG_ENUMERABLE, out);
    SetAttribute(object, "configurable", VALUE_FLAG_CONFIGURABLE, out);
    ScriptValue writable;
    JS_GetProperty(object, &writable, "writable");
    // Presence alone makes this a data descriptor, even when "writable" is false; it must be
    // settled before the accessor loop tests `data`.
    if (writable.Kind() != VALUE_UNSET) data = true;
    SetAttribute(object, "writable", VALUE_FLAG_WRITABLE, out);
    const char* const accessors[2] = {"get", "set"};
    for (int slot = 0; slot < 2; ++slot) {
        ScriptValue f;
        JS_GetProperty(object, &f, accessors[slot]);
        if (f.Kind() == VALUE_UNSET) continue;
        // Returns 1 for {value: 1, get: f} because `data` is set, and for {get: 5} because 5 is
        // not callable. `out` may already be partly filled by then.
        if ((!JS_IsCallable(&f) && f.Kind() != VALUE_UNDEFINED) || data) return 1;
        // The first accessor field found makes the pair and carries the gathered attribute bits
        // over; the second reuses that pair.
        if (!Value_IsAccessorPair(out)) {
            uint32_t flags = out->flags;
            Value_Release(out);
            Value_SetObject(out, JS_NewAccessorPair(), flags);
        }
        if (Value_IsObject(&f)) {
            ScriptValue* target = out->obj->GetVariableSlot(slot);
            target->kind = VALUE_ACCESSOR;
            target->flags = 0;
            target->obj = f.obj;
        }
    }
    return 0;
}

void JS_FromPropertyDescriptor(ScriptValue* out, const ScriptValue* d)
{
    if (d->Kind() == VALUE_UNDEFINED || d->Kind() == VALUE_UNSET) {
        Value_Free(out);
        return;
    }
    JS_CreateObject(out);
    QZObjectBase* object = out->obj;
    if (Value_IsAccessorPair(d)) {
        const char* const names[2] = {"get", "set"};
        for (int slot = 0; slot < 2; ++slot) {
            const ScriptValue* f = d->obj->GetVariableSlot(slot);
            ScriptValue value = Value_MakeUndefined();
            // The function is handed out as an ordinary object value. A pair with a getter alone
            // gives "get" the function and "set" undefined.
            if (f->Kind() == VALUE_ACCESSOR && f->obj) Value_SetObject(&value, f->obj);
            DefineField(object, names[slot], value);
        }
    } else {
        DefineField(object, "value", *d);
        DefineField(object, "writable", Bool(d->flags & VALUE_FLAG_WRITABLE));
    }
    DefineField(object, "enumerable", Bool(d->flags & VALUE_FLAG_ENUMERABLE));
    DefineField(object, "configurable", Bool(d->flags & VALUE_FLAG_CONFIGURABLE));
}
