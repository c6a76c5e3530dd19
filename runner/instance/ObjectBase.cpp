// Script objects: slot access, allocation through the free pool, and the object table.
#include "runner/instance/ObjectBase.h"

#include <vector>

namespace {

void SetKind(ScriptValue* values, int32_t n, uint32_t kind)
{
    for (int32_t i = 0; i < n; ++i) {
        values[i].i64 = 0;
        values[i].flags = 0;
        values[i].kind = kind;
    }
}

struct ObjectTableState {
    std::vector<QZObjectBase*> entries = std::vector<QZObjectBase*>(128, nullptr);
    int32_t count = 0;
    int32_t lastUsed = 0;
    QZObjectBase* pool = nullptr;
};
ObjectTableState g_Objects;

} // namespace

QZObjectBase::QZObjectBase(int32_t n, uint32_t kind, int32_t object)
    : slotCount(n), slotCapacity(n), objectKind(object), defaultKind(kind)
{
}

QZObjectBase::~QZObjectBase() { ReleaseVariables(); }

void QZObjectBase::ReleaseVariables()
{
    delete varList;
    varList = nullptr;
    ReleaseSlotCells();
}

// Frees every value the three stores hold, gives the sparse cells back to the pool and frees the stores.
static void ReleaseCells(QZObjectBase* object)
{
    ForEachVariable(object, VariableCells::Owned, [](int32_t, ScriptValue* cell) { Value_Free(cell); });
    if (object->sparse) {
        for (int32_t at = object->sparse->Next(-1); at >= 0; at = object->sparse->Next(at))
            VarCell_Return(object->sparse->At(at).value);
        delete object->sparse;
        object->sparse = nullptr;
    }
    delete[] object->dense;
    object->dense = nullptr;
}

void QZObjectBase::ReleaseSlotCells()
{
    ReleaseCells(this);
    delete[] slots;
    slots = nullptr;
    slotCount = 0;
}

ScriptValue* QZObjectBase::MakeInternalCell(int32_t c)
{
    if (!HasInternalCells()) return nullptr;
    auto* self = static_cast<QZScriptObject*>(this);
    ScriptValue& cell = self->internals[c];
    if (!(self->internalSet & (1u << c))) {
        cell.i64 = 0;
        cell.flags = 0;
        cell.kind = VALUE_REAL;
        self->internalSet |= 1u << c;
    }
    return &cell;
}

void QZScriptObject::ReleaseInternals()
{
    for (uint32_t set = internalSet; set; set &= set - 1) Value_Free(&internals[__builtin_ctz(set)]);
    internalSet = 0;
}

void QZObjectBase::ReleaseDense()
{
    if (!dense) return;
    for (int32_t i = 0; i < denseCount; ++i) Value_Free(&dense[i]);
    delete[] dense;
    dense = nullptr;
}

void QZObjectBase::MakeSlots()
{
    if (slots) return;
    slots = new ScriptValue[slotCapacity > 0 ? slotCapacity : 1];
    SetKind(slots, slotCapacity, defaultKind);
}

ScriptValue* QZObjectBase::SparseSlot(int32_t n)
{
    if (!dense && static_cast<uint32_t>(n) < static_cast<uint32_t>(denseCount)) {
        dense = new ScriptValue[static_cast<size_t>(denseCount)];
        SetKind(dense, denseCount, defaultKind);
        return &dense[n];
    }
    if (!sparse) sparse = new ObjectVarMap(8);
    if (ScriptValue* found = sparse->FindValue(n)) return found;
    ScriptValue* cell = VarCell_Take();
    SetKind(cell, 1, defaultKind);
    sparse->Insert(n, cell);
    return cell;
}

QZObjectBase* QZObjectBase_Alloc(int32_t n, uint32_t kind, bool makeSlots)
{
    // The pool holds only freed plain objects, all of them script objects.
    auto* object = static_cast<QZScriptObject*>(g_Objects.pool);
    if (object) {
        g_Objects.pool = object->poolNext;
        object->poolNext = nullptr;
        object->ReleaseInternals();
        if (object->slotCapacity < n) {
            if (object->slots) {
                auto* grown = new ScriptValue[n];
                SetKind(grown, n, VALUE_UNDEFINED);
                for (int32_t i = 0; i < object->slotCapacity; ++i) grown[i] = object->slots[i];
                delete[] object->slots;
                object->slots = grown;
            }
            object->slotCapacity = n;
        }
        object->slotCount = n;
        object->defaultKind = kind;
        if (object->slots && kind != VALUE_UNDEFINED) SetKind(object->slots, n, kind);
    } else {
        object = new QZScriptObject(n, kind);
    }
    if (makeSlots && !object->slots) object->MakeSlots();
    object->tableIndex = ObjectTable_Add(object);
    return object;
}

void QZObjectBase_Free(QZObjectBase* object)
{
    if (!object) return;
    ObjectTable_Remove(object);
    if (object->objectKind != OBJECT_KIND_PLAIN) {
        delete object;
        return;
    }
    ReleaseCells(object); // the slot array stays for the object's next use
    // The internal properties are released when the object is taken again (or deleted): the collector's
    // sweep frees many objects at once and need not read them.
    delete object->varList;
    object->varList = nullptr;
    object->scope = nullptr;
    object->poolNext = g_Objects.pool;
    g_Objects.pool = object;
}

void QZObjectBase_FreePool()
{
    while (QZObjectBase* object = g_Objects.pool) {
        g_Objects.pool = object->poolNext;
        delete object;
    }
}

int32_t ObjectTable_Add(QZObjectBase* object)
{
    auto& table = g_Objects.entries;
    int32_t capacity = static_cast<int32_t>(table.size());
    if (g_Objects.count >= capacity) {
        table.resize(capacity * 3 / 2, nullptr);
        capacity = static_cast<int32_t>(table.size());
    }
    for (int32_t step = 0; step < capacity; ++step) {
        int32_t at = (g_Objects.lastUsed + step) % capacity;
        if (!table[at]) {
            table[at] = object;
            ++g_Objects.count;
            g_Objects.lastUsed = at;
            return at;
        }
    }
    ++g_Objects.count;
    return -1;
}

void ObjectTable_Remove(QZObjectBase* object)
{
    int32_t at = object->tableIndex;
    if (at >= 0 && at < static_cast<int32_t>(g_Objects.entries.size()) && g_Objects.entries[at] == object) {
        g_Objects.entries[at] = nullptr;
        --g_Objects.count;
        g_Objects.lastUsed = at;
    }
    object->tableIndex = -1;
}

QZObjectBase* ObjectTable_Get(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(g_Objects.entries.size())) return nullptr;
    return g_Objects.entries[index];
}

QZObjectBase* const* ObjectTable_Entries() { return g_Objects.entries.data(); }

int32_t ObjectTable_Capacity() { return static_cast<int32_t>(g_Objects.entries.size()); }
int32_t ObjectTable_Count() { return g_Objects.count; }

void ObjectTable_Reset()
{
    QZObjectBase_FreePool();
    g_Objects = ObjectTableState{};
}
