// Script objects of name-keyed mode: storage of properties in numbered slots and list entries.
#include "runner/scriptobj/ScriptObject.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/InternalProperties.h"
#include "runner/scriptobj/VariableList.h"

QZObjectBase* JS_NewObjectBase()
{
    // Slots 0 and 1 are reserved (a function's prototype, an array's element store) even without instance names.
    auto slots = std::max<int32_t>(static_cast<int32_t>(Variable_InstanceNameTable().size()), 2);
    // The list is made when the first property that is not an internal one is added.
    return QZObjectBase_Alloc(slots, VALUE_UNSET, false);
}

namespace {
// Lists of freed script objects, handed to the next objects that need one. Their entries are released
// then, not in the collector's sweep; nothing reads them meanwhile (the collector does not visit them).
std::vector<CVariableList*> g_SpareLists; // kept: a cache of spare variable lists
} // namespace

CVariableList* JS_ListOf(QZObjectBase* object)
{
    if (!object->varList) {
        if (g_SpareLists.empty()) {
            object->varList = new CVariableList;
        } else {
            CVariableList* list = g_SpareLists.back();
            g_SpareLists.pop_back();
            list->Clear(); // what a dead object's list held is released when the list is used again
            object->varList = list;
        }
    }
    return static_cast<CVariableList*>(object->varList);
}

void JS_FreeObject(QZObjectBase* object)
{
    if (auto* list = static_cast<CVariableList*>(object->varList)) {
        object->varList = nullptr;
        g_SpareLists.push_back(list);
    }
    QZObjectBase_Free(object);
}

void JS_FreeSpareLists()
{
    for (CVariableList* list : g_SpareLists) delete list;
    g_SpareLists.clear();
}

void Value_SetObject(ScriptValue* value, QZObjectBase* object, uint32_t flags)
{
    Value_Release(value);
    value->kind = VALUE_OBJECT;
    value->flags = flags;
    value->obj = object;
}

namespace {
int32_t InRange(const QZObjectBase* object, int32_t slot) { return slot >= 0 && slot < object->slotCount ? slot : -1; }

CVariableList* ListIfAny(const QZObjectBase* object) { return static_cast<CVariableList*>(object->varList); }

ScriptValue* ListEntry(const QZObjectBase* object, const char* name)
{
    CVariableList* list = ListIfAny(object);
    CVariableListNode* node = list ? list->FindByName(name) : nullptr;
    return node ? &node->value : nullptr;
}

// One of the cells' properties: in its cell, or an instance's list entry of its name.
const ScriptValue* InternalOf(const QZObjectBase* object, int32_t cell)
{
    return object->HasInternalCells() ? object->InternalCell(cell) : ListEntry(object, JS_InternalCellName(cell));
}
} // namespace

int32_t JS_SlotOfName(const QZObjectBase* object, const char* name)
{
    return name ? InRange(object, Variable_FindInstanceSlot(name)) : -1;
}

ScriptValue* JS_FindInternal(const QZObjectBase* object, const char* name)
{
    int32_t cell = object->HasInternalCells() ? JS_InternalCellOfName(name) : -1;
    if (cell >= 0) return const_cast<QZObjectBase*>(object)->InternalCell(cell);
    return ListEntry(object, name);
}

ScriptValue* JS_FindOwnValue(QZObjectBase* object, const char* name)
{
    if (ScriptValue* entry = JS_FindInternal(object, name)) return entry;
    int32_t slot = JS_SlotOfName(object, name);
    if (slot < 0) return nullptr;
    if (!object->slots && !(object->sparse && object->sparse->FindValue(slot))) return nullptr;
    return object->GetVariableSlot(slot);
}

QZObjectBase* JS_PrototypeOf(const QZObjectBase* object)
{
    const ScriptValue* proto = InternalOf(object, JS_CELL_PROTOTYPE);
    return proto && proto->Kind() == VALUE_OBJECT ? proto->obj : nullptr;
}

void* JS_FindInternalRoutine(QZObjectBase* object, const char* name, bool* found)
{
    // A bounded walk: a prototype cycle cannot hang the lookup.
    for (int depth = 0; object && depth < 10000; ++depth, object = JS_PrototypeOf(object)) {
        if (const ScriptValue* entry = JS_FindInternal(object, name)) {
            *found = true;
            return entry->Kind() == VALUE_PTR ? entry->ptr : nullptr;
        }
    }
    *found = false;
    return nullptr;
}

bool JS_HasClass(const QZObjectBase* object, const char* className)
{
    const ScriptValue* entry = InternalOf(object, JS_CELL_CLASS);
    const char* text = entry && entry->Kind() == VALUE_STRING ? Value_GetStringText(entry) : nullptr;
    return text && std::strcmp(text, className) == 0;
}

ScriptValue* JS_SlotByName(QZObjectBase* object, const char* name)
{
    int32_t cell = object->HasInternalCells() ? JS_InternalCellOfName(name) : -1;
    if (cell >= 0) return object->MakeInternalCell(cell);
    int32_t slot = InRange(object, Variable_FindSlotByName(object, name));
    if (slot >= 0) return object->GetVariableSlot(slot);
    CVariableList* list = JS_ListOf(object);
    CVariableListNode* node = list->FindByName(name);
    if (!node) node = list->Insert(CVariableList_NewNode(name));
    return &node->value;
}

namespace {
ScriptValue* AdderTarget(QZObjectBase* object, const char* name)
{
    if (!JS_IsExtensible(object)) return nullptr;
    ScriptValue* target = JS_SlotByName(object, name);
    Value_Release(target);
    return target;
}

void Store(QZObjectBase* object, const char* name, uint32_t kind, uint64_t bits, uint32_t flags)
{
    ScriptValue* target = AdderTarget(object, name);
    if (!target) return;
    target->kind = kind;
    target->flags = flags;
    target->i64 = static_cast<int64_t>(bits);
}

uint64_t BitsOf(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}
} // namespace

bool JS_IsExtensible(QZObjectBase* object)
{
    const ScriptValue* entry = InternalOf(object, JS_CELL_EXTENSIBLE);
    if (!entry || entry->Kind() == VALUE_UNSET) return true;
    return entry->Kind() != VALUE_REAL || entry->real != 0.0;
}

void JS_AddObject(QZObjectBase* object, const char* name, QZObjectBase* value, uint32_t flags)
{
    Store(object, name, VALUE_OBJECT, reinterpret_cast<uintptr_t>(value), flags);
}
void JS_AddBool(QZObjectBase* object, const char* name, bool value, uint32_t flags)
{
    Store(object, name, VALUE_REAL, BitsOf(value ? 1.0 : 0.0), flags);
}
void JS_AddInt(QZObjectBase* object, const char* name, int64_t value, uint32_t flags)
{
    Store(object, name, VALUE_REAL, BitsOf(static_cast<double>(value)), flags);
}
void JS_AddReal(QZObjectBase* object, const char* name, double value, uint32_t flags)
{
    Store(object, name, VALUE_REAL, BitsOf(value), flags);
}
void JS_AddPointer(QZObjectBase* object, const char* name, void* value, uint32_t flags)
{
    Store(object, name, VALUE_PTR, reinterpret_cast<uintptr_t>(value), flags & ~VALUE_FLAG_OWNS_POINTER);
}
void JS_AddNull(QZObjectBase* object, const char* name, uint32_t flags) { Store(object, name, VALUE_NULL, 0, flags); }
void JS_AddString(QZObjectBase* object, const char* name, const char* value, uint32_t flags)
{
    ScriptValue* target = AdderTarget(object, name);
    if (!target) return;
    Value_InitString(target, value);
    target->flags = flags;
}
void JS_AddValue(QZObjectBase* object, const char* name, const ScriptValue* value, uint32_t flags)
{
    ScriptValue held;
    Value_CopyInto(&held, value); // the value may live in the target itself
    ScriptValue* target = AdderTarget(object, name);
    if (target) {
        Value_CopyInto(target, &held);
        target->flags = flags;
    }
    Value_Release(&held);
}
