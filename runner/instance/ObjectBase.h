// Script objects: numbered variable slots (dense or sparse), the free pool and the object table.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/core/ScriptValue.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/ObjectVarMap.h"
#include "runner/instance/VariableLayout.h"

class SaveWriter;
class SaveReader;

// What the instance side does with an object's name-keyed list (runner/scriptobj's CVariableList, made
// only in name-keyed mode): read and write by variable id, copy, and the save form.
struct INameKeyedList : IOwnedObject {
    virtual bool GetById(int32_t id, int32_t index, ScriptValue* out) const = 0;
    virtual bool SetById(int32_t id, int32_t index, const ScriptValue* value) = 0;
    // The entry keyed by the name's text, copied into out (out released first); false when there is none.
    virtual bool GetByName(const char* name, ScriptValue* out) const = 0;
    virtual void CopyFrom(const INameKeyedList& other) = 0;
    virtual void WriteToBuffer(SaveWriter& out) const = 0;
    virtual bool ReadFromBuffer(SaveReader& in) = 0;
};

enum ObjectKind : int32_t {
    OBJECT_KIND_PLAIN = 0,
    OBJECT_KIND_INSTANCE = 1,
    OBJECT_KIND_ACCESSOR = 2,
};

struct CInstanceBase {
    virtual ~CInstanceBase() = default;
    virtual ScriptValue* GetVariableRef(int32_t n) = 0;
};

// The part every script object and instance shares. Only QZScriptObject (below) and CInstance are made.
struct QZObjectBase : CInstanceBase {
    ~QZObjectBase() override;
    QZObjectBase(const QZObjectBase&) = delete;
    QZObjectBase& operator=(const QZObjectBase&) = delete;

    // Slot n: with a slot array n must be below the slot count; otherwise a sparse cell made on first use
    // (the first denseCount keys are kept in one array made at the first access, see below).
    ScriptValue* GetVariableSlot(int32_t n)
    {
        if (dense) {
            if (static_cast<uint32_t>(n) < static_cast<uint32_t>(denseCount)) {
                const int32_t place = denseLocal[n];
                if (place >= 0) return &dense[place];
            }
            return SparseSlot(n);
        }
        if (slots) return &slots[n];
        return SparseSlot(n);
    }
    // The cell of slot n when the object has one, else null (nothing is made).
    const ScriptValue* FindVariableSlot(int32_t n) const;
    ScriptValue* GetVariableRef(int32_t n) override { return GetVariableSlot(n); }

    // Makes the dense slot array of slotCount values of the default kind.
    void MakeSlots();

    QZObjectBase* poolNext = nullptr;
    QZObjectBase* scope = nullptr;
    // Name-keyed mode only: the object's CVariableList (runner/scriptobj), deleted with the object.
    INameKeyedList* varList = nullptr;
    ObjectVarMap* sparse = nullptr;
    // An instance never has one (its variables are in dense below).
    ScriptValue* slots = nullptr;
    int32_t slotCount = 0;
    int32_t slotCapacity = 0;
    int32_t visitMark = 0;
    int32_t tableIndex = -1;
    // One word for both, so that an instance's variable fields and its most-read ones share a cache line.
    uint32_t defaultKind : 24 = VALUE_UNSET;
    int32_t objectKind : 8 = OBJECT_KIND_PLAIN;
    // Name-keyed mode only: the internal properties every plain object has (runner/scriptobj's
    // InternalProperties says which name has which cell). Only objects that are not instances have the cells
    // (QZScriptObject); an instance answers none, and the lookups keep such names in its list.
    bool HasInternalCells() const { return objectKind != OBJECT_KIND_INSTANCE; }
    // The cell's property, or null when the object has none.
    inline ScriptValue* InternalCell(int32_t c);
    inline const ScriptValue* InternalCell(int32_t c) const;
    // The cell's property, made (real 0, no flags) when the object has none; null for an instance.
    ScriptValue* MakeInternalCell(int32_t c);

    // Without a slot array, keys 0..denseCount-1 of the sparse view live in dense instead of in the map: one
    // array of the default kind, made at the first access of one of those keys, so a variable costs an
    // index rather than a hash look-up. Instances set denseCount to the instance slot count. The array
    // holds the keys the object's layout (VariableLayout) had placed when it was made, and a few spare: key n
    // is at denseLocal[n] (the layout's places as this array's size sees them: -1 past its end), and keys
    // placed past the end are in the array's extra chunks; what a caller sees (a cell per key, unset until
    // written) is the same.
    int32_t denseCount = 0;
    const int32_t* denseLocal = nullptr;
    ScriptValue* dense = nullptr;

    // What the dense array's block keeps after its cells: the layout it follows, its size, the extra chunks,
    // and whether the block lies in the instance's own slot (freed with it) rather than on the heap.
    struct DenseHeader {
        VariableLayout* layout;
        ScriptValue** extra;
        int32_t extraChunks;
        int32_t size;
        bool inSlot;
    };
    static constexpr size_t DENSE_HEADER_BYTES = 32;
    static_assert(sizeof(DenseHeader) <= DENSE_HEADER_BYTES);
    DenseHeader* denseHead = nullptr; // set with dense
    DenseHeader* DenseHead() const { return denseHead; }
    // The cell at a place of the layout, or null when the object has none there yet (dense must exist).
    ScriptValue* PlacedCell(int32_t place) const
    {
        const DenseHeader* head = DenseHead();
        if (place < head->size) return &dense[place];
        const int32_t chunk = (place - head->size) / VARIABLE_EXTRA_CHUNK;
        if (chunk >= head->extraChunks || !head->extra[chunk]) return nullptr;
        return &head->extra[chunk][(place - head->size) % VARIABLE_EXTRA_CHUNK];
    }
    // The dense array's cell count (dense must exist).
    int32_t DenseSize() const { return DenseHead()->size; }

    // True once any variable was accessed (the sparse view exists).
    bool HasSparseView() const { return sparse || dense; }
    // Releases and frees the dense array.
    void ReleaseDense();

protected:
    QZObjectBase(int32_t slotCount, uint32_t defaultKind, int32_t objectKind);

    // Releases every value, frees the sparse map (cells back to the pool) and the slot array.
    void ReleaseVariables();
    // The same for the cells keyed by slot number only (sparse map, dense and slot arrays); the name-keyed
    // list and the internal properties stay.
    void ReleaseSlotCells();

private:
    ScriptValue* SparseSlot(int32_t n);
    ScriptValue* PlacedSlot(int32_t n);
};

// Which cells ForEachVariable visits: the variables a reader sees (the slot array's first slotCount cells when
// there is one, else the dense array then the sparse map), or every cell the object owns (all three stores,
// the slot array to its capacity), for the walks that release or mark them.
enum class VariableCells { Visible, Owned };

// The one walk over an object's variable storage: visit(key, cell) for each cell, keyed by slot number. An
// instance holding a dense row has the row's keys there (its array's cells of them are unused meanwhile).
template <typename Visit>
void ForEachVariable(const QZObjectBase* object, VariableCells which, Visit&& visit)
{
    const bool owned = which == VariableCells::Owned;
    if (object->slots) {
        const int32_t end = owned ? object->slotCapacity : object->slotCount;
        for (int32_t slot = 0; slot < end; ++slot) visit(slot, &object->slots[slot]);
        if (!owned) return;
    }
    DenseCellRef row[kDenseMaxCells];
    const int32_t rowCells = object->objectKind == OBJECT_KIND_INSTANCE ? DenseBlock_RowCells(object, row) : 0;
    int32_t nextRow = 0;
    if (owned)
        for (; nextRow < rowCells; ++nextRow) visit(row[nextRow].slot, row[nextRow].cell);
    if (object->dense) {
        const VariableLayout* layout = object->DenseHead()->layout;
        if (owned) {
            const QZObjectBase::DenseHeader* head = object->DenseHead();
            const int32_t end = head->size + head->extraChunks * VARIABLE_EXTRA_CHUNK;
            for (int32_t place = 0; place < end; ++place)
                if (ScriptValue* cell = object->PlacedCell(place))
                    visit(place < layout->placed ? layout->slotAt[static_cast<size_t>(place)] : -1, cell);
        } else {
            // By key, as the keys' cells lay in one array before layouts (the row's keys among them); the
            // visit may place new keys.
            const std::vector<int32_t> keys = layout->slots;
            for (int32_t slot : keys) {
                for (; nextRow < rowCells && row[nextRow].slot <= slot; ++nextRow) visit(row[nextRow].slot, row[nextRow].cell);
                if (nextRow > 0 && row[nextRow - 1].slot == slot) continue;
                if (ScriptValue* cell = object->PlacedCell(layout->placeOf[static_cast<size_t>(slot)])) visit(slot, cell);
            }
        }
    }
    for (; nextRow < rowCells; ++nextRow) visit(row[nextRow].slot, row[nextRow].cell);
    if (const ObjectVarMap* map = object->sparse)
        for (int32_t at = map->Next(-1); at >= 0; at = map->Next(at)) visit(map->At(at).key, map->At(at).value);
}

// Every script object that is not an instance (plain objects, accessor pairs, element stores, the global and
// local objects): the shared part and the cells of the internal properties. Cell c holds a property when bit
// c of internalSet is set; a freed object's cells are released when the pool hands it out again or frees it.
struct QZScriptObject final : QZObjectBase {
    QZScriptObject(int32_t slotCount, uint32_t defaultKind) : QZObjectBase(slotCount, defaultKind, OBJECT_KIND_PLAIN) {}
    ~QZScriptObject() override { ReleaseInternals(); }

    // Releases every internal property.
    void ReleaseInternals();

    static constexpr int32_t INTERNAL_CELLS = 6;
    uint32_t internalSet = 0;
    ScriptValue internals[INTERNAL_CELLS];
};

inline ScriptValue* QZObjectBase::InternalCell(int32_t c)
{
    if (!HasInternalCells()) return nullptr;
    auto* self = static_cast<QZScriptObject*>(this);
    return self->internalSet & (1u << c) ? &self->internals[c] : nullptr;
}
inline const ScriptValue* QZObjectBase::InternalCell(int32_t c) const
{
    return const_cast<QZObjectBase*>(this)->InternalCell(c);
}

QZObjectBase* QZObjectBase_Alloc(int32_t n, uint32_t kind, bool makeSlots);
void QZObjectBase_Free(QZObjectBase* object);
void QZObjectBase_FreePool();

// The object table: every live script object and instance.
int32_t ObjectTable_Add(QZObjectBase* object);
void ObjectTable_Remove(QZObjectBase* object);
QZObjectBase* ObjectTable_Get(int32_t index);
// The table's ObjectTable_Capacity() entries in order (null for a free one); valid until an object is added.
QZObjectBase* const* ObjectTable_Entries();
int32_t ObjectTable_Capacity();
int32_t ObjectTable_Count();
