// Array objects and their element stores.
#include "runner/scriptobj/builtins/ArrayStore.h"

#include <cmath>
#include <cstdlib>

#include "runner/scriptobj/VariableList.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"

namespace {
constexpr uint32_t kElementFlags = VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE;

// The 64-bit parameter keeps the multiplication by the 16-byte value size from wrapping. 268435455
// passes (4294967280 bytes) and 268435456 does not, so a capacity accepted here also fits the
// int32_t casts made after the check.
bool Fits(uint64_t capacity) { return capacity * 16 <= 0xFFFFFFFFull; }

void MarkUnset(ScriptValue* from, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        from[i] = Value_MakeUndefined();
        from[i].kind = VALUE_UNSET;
    }
}

// Reallocates the slot block to `capacity` values, the new ones of kind `fill`.
void Resize(QZObjectBase* store, int32_t capacity, uint32_t fill)
{
    auto* grown = new ScriptValue[capacity > 0 ? capacity : 1];
    int32_t keep = store->slotCapacity < capacity ? store->slotCapacity : capacity;
    // Assignment copies the bits without taking a reference, so the kept elements move to the new
    // block and must not be freed in the old one; only those beyond a smaller capacity are.
    for (int32_t i = 0; i < keep; ++i) grown[i] = store->slots[i];
    for (int32_t i = keep; i < store->slotCapacity; ++i) Value_Free(&store->slots[i]);
    MarkUnset(grown + keep, capacity - keep);
    if (fill != VALUE_UNSET)
        for (int32_t i = keep; i < capacity; ++i) grown[i].kind = fill;
    delete[] store->slots;
    store->slots = grown;
    store->slotCapacity = capacity;
}

void Length_Get(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    QZObjectBase* store = JS_IsArrayObject(self) ? JS_ElementStore(self) : nullptr;
    Value_SetReal(&r, store ? store->slotCount : 0);
}

// Shrinking frees the tail but keeps the block, growing within the capacity changes only the
// count, and growing past it reallocates to exactly the new length: capacity 4 and length 9 give
// capacity 9, with no spare room.
void Length_Set(ScriptValue&, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* store = JS_IsArrayObject(self) ? JS_ElementStore(self) : nullptr;
    if (!store || argc < 1) return;
    ScriptValue u = Value_MakeReal(0);
    JS_ToUint32(&u, &args[0]);
    uint32_t n = static_cast<uint32_t>(u.real);
    // Compared in 64 bits because a length such as 4294967295 would turn into -1 as an int32_t.
    if (static_cast<int64_t>(n) < store->slotCount) {
        for (int32_t i = static_cast<int32_t>(n); i < store->slotCount; ++i) {
            Value_Free(&store->slots[i]);
            // Marked absent so that raising the length again within the capacity does not expose
            // the freed value.
            store->slots[i].kind = VALUE_UNSET;
        }
    } else if (static_cast<int64_t>(n) > store->slotCapacity) {
        if (!Fits(n)) return JS_ThrowRangeError("Unable to resize array");
        Resize(store, static_cast<int32_t>(n), VALUE_UNDEFINED);
    }
    store->slotCount = static_cast<int32_t>(n);
}

// The caller must have checked Fits(n). Count and capacity both become n, with every slot absent.
QZObjectBase* NewStore(uint32_t n)
{
    QZObjectBase* store = QZObjectBase_Alloc(0, VALUE_UNSET, true);
    Resize(store, static_cast<int32_t>(n), VALUE_UNSET);
    store->slotCount = static_cast<int32_t>(n);
    return store;
}
// Element names write the store (growing it); other names take the default.
int Array_DefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag)
{
    if (!JS_IsIndexName(name)) return JS_DefaultDefineOwnProperty(object, name, descriptor, throwFlag);
    double index = std::strtod(name, nullptr);
    // 2^32 - 2 is the highest array index in ECMAScript, so "4294967295" is an ordinary property
    // name; the limit also keeps the cast to uint32_t in range.
    if (index > 4294967294.0) return JS_DefaultDefineOwnProperty(object, name, descriptor, throwFlag);
    return JS_ElementStore_Put(JS_ElementStore(object), static_cast<uint32_t>(index), descriptor) ? JS_DEFINE_DONE
                                                                                                  : JS_DEFINE_THROW;
}
} // namespace

bool JS_IsArrayObject(const QZObjectBase* object) { return object && JS_HasClass(object, "Array"); }

bool JS_NewArrayValue(ScriptValue* out, uint32_t length)
{
    // Tested before the object is created, so a refused length leaves out untouched.
    if (!Fits(length)) {
        JS_ThrowRangeError("Unable to resize array");
        return false;
    }
    JS_CreateObject(out);
    QZObjectBase* a = out->obj;
    if (JS_Builtins().arrayPrototype) JS_AddObject(a, "[[Prototype]]", JS_Builtins().arrayPrototype, 0);
    JS_AddString(a, "[[Class]]", "Array", 0);
    JS_AddBool(a, "[[Extensible]]", true, 0);
    // These two hooks send index names to the element store, while other names fall through to the
    // default property handling.
    JS_AddPointer(a, "[[GetOwnProperty]]", reinterpret_cast<void*>(&JS_Array_GetOwnProperty), 0);
    JS_AddPointer(a, "[[DefineOwnProperty]]", reinterpret_cast<void*>(&Array_DefineOwnProperty), 0);
    ScriptValue pair = Value_MakeUndefined();
    Value_SetObject(&pair, JS_MakeNativeAccessorPair(Length_Get, Length_Set));
    JS_AddValue(a, "length", &pair, kElementFlags);
    QZObjectBase* link = Builtin_PlainObject("Object");
    JS_AddObject(link, "constructor", a, kElementFlags);
    Value_SetObject(a->GetVariableSlot(0), link, 0);
    Value_SetObject(a->GetVariableSlot(1), NewStore(length), 0);
    return true;
}

bool JS_ElementStore_Put(QZObjectBase* store, uint32_t index, const ScriptValue* value)
{
    if (!store) return false;
    if (static_cast<int64_t>(index) >= store->slotCapacity) {
        uint64_t c = static_cast<uint64_t>(store->slotCapacity);
        // Capacity 10 and index 10 give 15. When half as much again does not reach the index, the
        // capacity becomes index + 1: capacity 4 and index 20 give 6, hence 21. This also gets an
        // empty store started, since 0 * 3 / 2 stays 0.
        uint64_t grown = c * 3 / 2;
        if (grown <= index) grown = uint64_t(index) + 1;
        if (!Fits(grown)) {
            JS_ThrowRangeError("Unable to resize array");
            return false;
        }
        Resize(store, static_cast<int32_t>(grown), VALUE_UNSET);
    }
    if (static_cast<int64_t>(index) >= store->slotCount) {
        for (uint32_t i = static_cast<uint32_t>(store->slotCount); i < index; ++i)
            if (store->slots[i].Kind() == VALUE_UNSET) store->slots[i].kind = VALUE_UNDEFINED;
        store->slotCount = static_cast<int32_t>(index + 1);
    }
    // The copy is taken before the old element is released, so storing an element over itself does
    // not lose the value.
    ScriptValue held;
    Value_CopyInto(&held, value);
    Value_Release(&store->slots[index]);
    store->slots[index] = held;
    store->slots[index].flags = kElementFlags;
    return true;
}

bool JS_ElementStore_Append(QZObjectBase* store, const ScriptValue* value)
{
    return store && JS_ElementStore_Put(store, static_cast<uint32_t>(store->slotCount), value);
}

void JS_Array_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    if (!JS_IsIndexName(name)) return JS_DefaultGetOwnProperty(object, out, name);
    // The descriptor is a bitwise copy of the element (no reference of its own); undefined past the length.
    *out = Value_MakeUndefined();
    QZObjectBase* store = JS_ElementStore(object);
    double index = std::strtod(name, nullptr);
    // The comparison is made on the double, so the cast happens only for an index below the
    // length. A hole inside the length comes back with kind VALUE_UNSET, which tells it apart from
    // the undefined given past the end.
    if (store && index < store->slotCount) *out = store->slots[static_cast<int32_t>(index)];
}
