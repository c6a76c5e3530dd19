// Element stores of Array and Arguments objects: element writes and the interpreter's indexed read.
#include <cstdlib>

#include "runner/core/ValueConversion.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/VariableList.h"

// A negative length gives an empty store.
QZObjectBase* JS_MakeElementStore(int32_t length)
{
    QZObjectBase* store = QZObjectBase_Alloc(length > 0 ? length : 0, VALUE_UNDEFINED, false);
    return store;
}

void JS_SetElement(QZObjectBase* store, int32_t index, const ScriptValue* value)
{
    // The index must stay below INT32_MAX, or the index + 1 below overflows;
    // JS_Array_DefineOwnProperty rejects larger ones before calling.
    if (!store || index < 0) return;
    if (index >= store->slotCount) {
        if (store->slots) return; // dense stores keep their length
        store->slotCount = store->slotCapacity = index + 1;
    }
    ScriptValue held;
    // The copy is made before the old element is released, since the value may be that same
    // element or be kept alive by it. The store then takes over the copy, so it isn't freed here.
    Value_CopyInto(&held, value);
    ScriptValue* element = store->GetVariableSlot(index);
    Value_Release(element);
    *element = held;
}

void JS_Array_PutIndex(QZObjectBase* object, ScriptValue* descriptor, const char* name)
{
    // The status is dropped, so a rejected index goes unreported.
    JS_Array_DefineOwnProperty(object, name, descriptor, false);
}

int JS_Array_DefineOwnProperty(QZObjectBase* object, const char* name, ScriptValue* descriptor, bool throwFlag)
{
    if (!JS_IsIndexName(name)) return JS_DefaultDefineOwnProperty(object, name, descriptor, throwFlag);
    long index = std::strtol(name, nullptr, 10);
    if (index > INT32_MAX - 1) return JS_DEFINE_REJECTED;
    JS_SetElement(JS_ElementStore(object), static_cast<int32_t>(index), descriptor);
    return JS_DEFINE_DONE;
}

// False means the caller has no answer from here: not an object, or no such property. For an Array
// the answer is true even when the index is out of range, with the result cleared.
bool JS_ArrayGetIndex(const ScriptValue* objectValue, const ScriptValue* key, ScriptValue* out)
{
    if (!Value_IsObject(objectValue)) return false;
    QZObjectBase* object = objectValue->obj;
    if (JS_HasClass(object, "Array")) {
        int64_t index = key->Kind() == VALUE_REAL ? Real_TruncToInt64(key->real)
                                                  : Value_ToInt32(const_cast<ScriptValue*>(key));
        QZObjectBase* store = JS_ElementStore(object);
        // The range is checked in 64 bits before narrowing; cut down first, 4294967296 would read
        // element 0.
        if (!store || index < 0 || index >= store->slotCount) {
            Value_Free(out);
            return true;
        }
        Value_Assign(out, store->GetVariableSlot(static_cast<int32_t>(index)));
        return true;
    }
    CVariableListNode* node = JS_ListOf(object)->FindByKey(key);
    if (!node) return false;
    Value_Assign(out, &node->value);
    return true;
}
