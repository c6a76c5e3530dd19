// Script objects: slot access, allocation through the free pool, and the object table.
#include "runner/instance/ObjectBase.h"

#include <new>
#include <vector>

#include "runner/instance/DenseBlock.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"

namespace {

void SetKind(ScriptValue* values, int32_t n, uint32_t kind)
{
    for (int32_t i = 0; i < n; ++i) {
        values[i].i64 = 0;
        values[i].flags = 0;
        values[i].kind = kind;
    }
}


// Frees the dense array's block, its extra chunks and its hold on the layout (the values are released).
void FreeDense(QZObjectBase* object)
{
    if (!object->dense) return;
    QZObjectBase::DenseHeader* head = object->DenseHead();
    for (int32_t c = 0; c < head->extraChunks; ++c) delete[] head->extra[c];
    delete[] head->extra;
    VariableLayout_Release(head->layout);
    const bool inSlot = head->inSlot;
    head->~DenseHeader();
    if (!inSlot) ::operator delete(static_cast<void*>(object->dense));
    object->dense = nullptr;
    object->denseLocal = nullptr;
    object->denseHead = nullptr;
    if (object->objectKind == OBJECT_KIND_INSTANCE) static_cast<CInstance*>(object)->variableKey &= kDenseRowMark;
}

} // namespace

QZObjectBase::QZObjectBase(int32_t n, uint32_t kind, int32_t object)
    : slotCount(n), slotCapacity(n), defaultKind(kind), objectKind(object)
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
    // A row's cells stay the row's, unset as a new instance's are.
    DenseCellRef row[kDenseMaxCells];
    for (int32_t c = 0, n = DenseBlock_RowCells(object, row); c < n; ++c) SetKind(row[c].cell, 1, object->defaultKind);
    if (object->sparse) {
        for (int32_t at = object->sparse->Next(-1); at >= 0; at = object->sparse->Next(at))
            VarCell_Return(object->sparse->At(at).value);
        delete object->sparse;
        object->sparse = nullptr;
    }
    FreeDense(object);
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
    const DenseHeader* head = DenseHead();
    for (int32_t place = 0; place < head->size + head->extraChunks * VARIABLE_EXTRA_CHUNK; ++place)
        if (ScriptValue* cell = PlacedCell(place)) Value_Free(cell);
    FreeDense(this);
}

void QZObjectBase::MakeSlots()
{
    if (slots) return;
    slots = new ScriptValue[slotCapacity > 0 ? slotCapacity : 1];
    SetKind(slots, slotCapacity, defaultKind);
}

const ScriptValue* QZObjectBase::FindVariableSlot(int32_t n) const
{
    if (slots) return &slots[n];
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(denseCount)) {
        if (const ScriptValue* row = DenseBlock_RowCell(this, n)) return row;
        if (!dense) return nullptr;
        const int32_t place = DenseHead()->layout->placeOf[static_cast<size_t>(n)];
        return place < 0 ? nullptr : PlacedCell(place);
    }
    return sparse ? sparse->FindValue(n) : nullptr;
}

// A key below denseCount: its place in the object's layout (given now when it has none), in the array (made
// at the first such key, with the places given so far and a few spare) or in an extra chunk. An instance
// holding a dense row keeps the row's keys there, and its array follows the row's layout.
ScriptValue* QZObjectBase::PlacedSlot(int32_t n)
{
    if (ScriptValue* row = DenseBlock_RowCell(this, n)) return row;
    if (!dense) {
        const int32_t objectIndex =
            objectKind == OBJECT_KIND_INSTANCE ? static_cast<const CInstance*>(this)->object_index : -1;
        VariableLayout* rowLayout = DenseBlock_RowLayout(this);
        if (rowLayout) ++rowLayout->refs;
        VariableLayout* layout = rowLayout ? rowLayout : VariableLayout_For(objectIndex, denseCount);
        const int32_t place = VariableLayout_Place(layout, n);
        const int32_t size = VariableLayout_ArraySize(layout->placed);
        const size_t cells = sizeof(ScriptValue) * static_cast<size_t>(size);
        // In the instance's slot when it has room for the block, else on the heap; the cells first.
        auto* instance = objectKind == OBJECT_KIND_INSTANCE ? static_cast<CInstance*>(this) : nullptr;
        void* block = instance ? instance->VariableSpace(DENSE_HEADER_BYTES + cells) : nullptr;
        const bool inSlot = block != nullptr;
        if (!inSlot) block = ::operator new(DENSE_HEADER_BYTES + cells);
        dense = static_cast<ScriptValue*>(block);
        denseHead = new (static_cast<char*>(block) + cells) DenseHeader{layout, nullptr, 0, size, inSlot};
        SetKind(dense, size, defaultKind);
        const VariableLayout::View& view = VariableLayout_View(layout, size);
        denseLocal = (rowLayout ? view.rowPlaceOf : view.placeOf).data();
        if (instance && inSlot) instance->variableKey = (instance->variableKey & kDenseRowMark) | view.key;
        return &dense[place];
    }
    DenseHeader* head = DenseHead();
    const int32_t place = VariableLayout_Place(head->layout, n);
    if (place < head->size) return &dense[place];
    const int32_t chunk = (place - head->size) / VARIABLE_EXTRA_CHUNK;
    if (chunk >= head->extraChunks) {
        const int32_t grown = chunk + 1 > head->extraChunks * 2 ? chunk + 1 : head->extraChunks * 2;
        auto** extra = new ScriptValue*[static_cast<size_t>(grown)]();
        for (int32_t c = 0; c < head->extraChunks; ++c) extra[c] = head->extra[c];
        delete[] head->extra;
        head->extra = extra;
        head->extraChunks = grown;
    }
    if (!head->extra[chunk]) {
        head->extra[chunk] = new ScriptValue[VARIABLE_EXTRA_CHUNK];
        SetKind(head->extra[chunk], VARIABLE_EXTRA_CHUNK, defaultKind);
    }
    return &head->extra[chunk][(place - head->size) % VARIABLE_EXTRA_CHUNK];
}

ScriptValue* QZObjectBase::SparseSlot(int32_t n)
{
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(denseCount)) return PlacedSlot(n);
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
    auto* object = static_cast<QZScriptObject*>(g_Instance.scriptObjects.pool);
    if (object) {
        g_Instance.scriptObjects.pool = object->poolNext;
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
    object->poolNext = g_Instance.scriptObjects.pool;
    g_Instance.scriptObjects.pool = object;
}

namespace {

void DeletePool(QZObjectBase*& pool)
{
    while (QZObjectBase* object = pool) {
        pool = object->poolNext;
        delete object;
    }
}

} // namespace

void QZObjectBase_FreePool() { DeletePool(g_Instance.scriptObjects.pool); }

// The pooled objects are deleted before the other's table is taken.
ScriptObjectTable& ScriptObjectTable::operator=(ScriptObjectTable&& other) noexcept
{
    if (this == &other) return *this;
    DeletePool(pool);
    entries = std::move(other.entries);
    count = other.count;
    lastUsed = other.lastUsed;
    pool = other.pool;
    other.pool = nullptr;
    return *this;
}

int32_t ObjectTable_Add(QZObjectBase* object)
{
    auto& table = g_Instance.scriptObjects.entries;
    int32_t capacity = static_cast<int32_t>(table.size());
    if (g_Instance.scriptObjects.count >= capacity) {
        table.resize(capacity * 3 / 2, nullptr);
        capacity = static_cast<int32_t>(table.size());
    }
    for (int32_t step = 0; step < capacity; ++step) {
        int32_t at = (g_Instance.scriptObjects.lastUsed + step) % capacity;
        if (!table[at]) {
            table[at] = object;
            ++g_Instance.scriptObjects.count;
            g_Instance.scriptObjects.lastUsed = at;
            return at;
        }
    }
    ++g_Instance.scriptObjects.count;
    return -1;
}

void ObjectTable_Remove(QZObjectBase* object)
{
    int32_t at = object->tableIndex;
    if (at >= 0 && at < static_cast<int32_t>(g_Instance.scriptObjects.entries.size()) && g_Instance.scriptObjects.entries[at] == object) {
        g_Instance.scriptObjects.entries[at] = nullptr;
        --g_Instance.scriptObjects.count;
        g_Instance.scriptObjects.lastUsed = at;
    }
    object->tableIndex = -1;
}

QZObjectBase* ObjectTable_Get(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(g_Instance.scriptObjects.entries.size())) return nullptr;
    return g_Instance.scriptObjects.entries[index];
}

QZObjectBase* const* ObjectTable_Entries() { return g_Instance.scriptObjects.entries.data(); }

int32_t ObjectTable_Capacity() { return static_cast<int32_t>(g_Instance.scriptObjects.entries.size()); }
int32_t ObjectTable_Count() { return g_Instance.scriptObjects.count; }
