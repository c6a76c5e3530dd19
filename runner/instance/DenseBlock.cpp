// Dense blocks: rows handed out at the list's tail and taken back, the values moving between an instance's own
// fields and cells and its row, the empty rows closed up, and the check that the whole list may take the
// dense step.
#include "runner/instance/DenseBlock.h"

#include <algorithm>
#include <new>

#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/ObjectInstanceList.h"
#include "runner/instance/VariableLayout.h"

namespace {

// The aligned new in ChunkFor and the aligned deletes in the destructor and Close must all be
// given this same value.
constexpr std::align_val_t kChunkAlign{64};

// Frees nothing: the cell is either raw chunk memory or one whose value has just been copied
// elsewhere.
void SetUnset(ScriptValue* cell, uint32_t kind)
{
    cell->i64 = 0;
    cell->flags = 0;
    cell->kind = kind;
}

} // namespace

// The copy is plain and overwrites `to` without freeing it, so a caller whose target may hold a
// value frees that first, as Leave does.
void DenseBlock_MoveCell(ScriptValue* to, ScriptValue* from, uint32_t unsetKind)
{
    *to = *from;
    // An array knows its owner by the cell's address. An array owned by some other cell is merely
    // referred to from here, and its owner stays as it is.
    if (to->Kind() == VALUE_ARRAY && to->arr && to->arr->owner == from) to->arr->owner = to;
    SetUnset(from, unsetKind);
}

DenseBlock::DenseBlock(int32_t objectIndex, std::vector<int32_t> cellSlots)
    : objectIndex_(objectIndex), cellSlots_(std::move(cellSlots)),
      layout_(VariableLayout_For(objectIndex, g_Instance.slotCount))
{
    VariableLayout_SetRowSlots(layout_, cellSlots_);
}

DenseBlock::~DenseBlock()
{
    // The row slots are cleared while the block still holds the layout, before its hold is
    // released.
    VariableLayout_SetRowSlots(layout_, {});
    VariableLayout_Release(layout_);
    // Only raw memory is given back here. No cell value is freed, which is why GiveUpBlock has
    // each row Leave before it drops the block.
    for (DenseChunk* chunk : chunks_) ::operator delete(static_cast<void*>(chunk), kChunkAlign);
}

int32_t DenseBlock::ColumnOf(int32_t slot) const
{
    for (size_t c = 0; c < cellSlots_.size(); ++c)
        if (cellSlots_[c] == slot) return static_cast<int32_t>(c);
    return -1;
}

ScriptValue* DenseBlock::CellOf(const CInstance* instance, int32_t slot) const
{
    const int32_t column = ColumnOf(slot);
    if (column < 0) return nullptr;
    const DenseRowPlace place = instance->RowPlace();
    return DenseChunk_Cells(place.chunk, static_cast<size_t>(column)) + place.row;
}

DenseChunk* DenseBlock::ChunkFor(size_t index)
{
    // Index 300 falls in chunk 2, at row 44 of it (300 - 2 * 128). Growing the vector moves only
    // the chunk pointers, so the places kept in instances stay good.
    const size_t at = index / kDenseChunkRows;
    while (chunks_.size() <= at)
        chunks_.push_back(static_cast<DenseChunk*>(::operator new(DenseChunk_Bytes(cellSlots_.size()), kChunkAlign)));
    return chunks_[at];
}

void DenseBlock::Join(CInstance* instance)
{
    // A row's variables are looked up in the block's layout: an instance whose array follows another (made
    // while it was another object's, or for another slot count) keeps its own.
    const bool fits = !instance->HasRow() && instance->object_index == objectIndex_ && !instance->slots &&
                      instance->denseCount == layout_->slotCount &&
                      (!instance->dense || instance->DenseHead()->layout == layout_);
    if (!fits) {
        // Staying out still forces a new check, and Ready then meets a listed instance without a
        // row and refuses the list.
        changed_ = true;
        return;
    }
    // The fitting path leaves changed_ alone: an instance appended at the list's tail takes the
    // tail row, so an order already found good stays good.
    const size_t index = rows_++;
    DenseChunk* chunk = ChunkFor(index);
    const uint32_t row = static_cast<uint32_t>(index % kDenseChunkRows);
    DenseChunk_Motion(chunk, 0)[row] = instance->x.Own();
    DenseChunk_Motion(chunk, 1)[row] = instance->y.Own();
    DenseChunk_Motion(chunk, 2)[row] = instance->hspeed.Own();
    DenseChunk_Motion(chunk, 3)[row] = instance->vspeed.Own();
    DenseChunk_Stale(chunk)[row] = false;
    DenseChunk_Instances(chunk)[row] = instance;
    for (size_t c = 0; c < cellSlots_.size(); ++c) {
        ScriptValue* cell = DenseChunk_Cells(chunk, c) + row;
        // Chunk memory starts out raw, so the cell is made unset even when the instance turns out
        // to have no value to move in.
        SetUnset(cell, instance->defaultKind);
        if (!instance->dense) continue;
        const int32_t place = layout_->placeOf[static_cast<size_t>(cellSlots_[c])];
        if (ScriptValue* own = place >= 0 ? instance->PlacedCell(place) : nullptr)
            DenseBlock_MoveCell(cell, own, instance->defaultKind);
    }
    if (instance->dense)
        instance->denseLocal = VariableLayout_View(layout_, instance->DenseSize()).rowPlaceOf.data();
    // The place takes the sixteen bytes of x, y, hspeed and vspeed, so this must come after all
    // four have been copied to the columns.
    DenseRow_Write(&instance->x, DenseRowPlace{chunk, row, static_cast<uint32_t>(index)});
    instance->variableKey |= kDenseRowMark;
    // With newest_ at 8, Ready refuses pass 7 and may accept pass 8, so a pass already under way
    // does not take in an instance that joined after it began.
    newest_ = std::max(newest_, g_Instance.passNumber);
}

void DenseBlock::Leave(CInstance* instance)
{
    // Copied out first, because writing x and the fields after it back overwrites the bytes that
    // hold the place.
    const DenseRowPlace place = instance->RowPlace();
    DenseChunk* chunk = place.chunk;
    const uint32_t row = place.row;
    // Rowless first, so that the instance's own look-ups reach its own cells.
    instance->variableKey &= ~kDenseRowMark;
    instance->x.Own() = DenseChunk_Motion(chunk, 0)[row];
    instance->y.Own() = DenseChunk_Motion(chunk, 1)[row];
    instance->hspeed.Own() = DenseChunk_Motion(chunk, 2)[row];
    instance->vspeed.Own() = DenseChunk_Motion(chunk, 3)[row];
    // The mark can only make the box dirty; a box that was dirty already stays so.
    if (DenseChunk_Stale(chunk)[row]) instance->bboxDirty = true;
    if (instance->dense) instance->denseLocal = VariableLayout_View(layout_, instance->DenseSize()).placeOf.data();
    for (size_t c = 0; c < cellSlots_.size(); ++c) {
        ScriptValue* cell = DenseChunk_Cells(chunk, c) + row;
        // An unset cell has nothing to give back, and the instance's own cell is left untouched.
        if (cell->Kind() == VALUE_UNSET) continue;
        ScriptValue* own = instance->GetVariableSlot(cellSlots_[c]);
        Value_Free(own);
        DenseBlock_MoveCell(own, cell, instance->defaultKind);
    }
    // The null is what Close knows an empty row by. rows_ does not drop here, so the other rows
    // keep their indexes.
    DenseChunk_Instances(chunk)[row] = nullptr;
    ++empty_;
    changed_ = true;
}

// The rows move down over the empty ones in their order, each instance told its row's new place.
void DenseBlock::Close()
{
    // `to` never passes `from`, so a target row is one already emptied. With row 1 of 0..3 empty,
    // row 2 moves to 1, row 3 to 2, and rows_ becomes 3.
    size_t to = 0;
    for (size_t from = 0; from < rows_; ++from) {
        DenseChunk* source = chunks_[from / kDenseChunkRows];
        const uint32_t sourceRow = static_cast<uint32_t>(from % kDenseChunkRows);
        CInstance* instance = DenseChunk_Instances(source)[sourceRow];
        if (!instance) continue;
        if (to != from) {
            DenseChunk* target = chunks_[to / kDenseChunkRows];
            const uint32_t targetRow = static_cast<uint32_t>(to % kDenseChunkRows);
            for (size_t k = 0; k < kDenseMotionColumns; ++k)
                DenseChunk_Motion(target, k)[targetRow] = DenseChunk_Motion(source, k)[sourceRow];
            DenseChunk_Stale(target)[targetRow] = DenseChunk_Stale(source)[sourceRow];
            DenseChunk_Instances(target)[targetRow] = instance;
            DenseChunk_Instances(source)[sourceRow] = nullptr;
            // The target cells need no freeing: Leave or an earlier turn of this loop has left
            // them unset.
            for (size_t c = 0; c < cellSlots_.size(); ++c)
                DenseBlock_MoveCell(DenseChunk_Cells(target, c) + targetRow, DenseChunk_Cells(source, c) + sourceRow,
                                    instance->defaultKind);
            DenseRow_Write(&instance->x, DenseRowPlace{target, targetRow, static_cast<uint32_t>(to)});
        }
        ++to;
    }
    rows_ = to;
    empty_ = 0;
    // Rounds up: 128 rows keep one chunk, 129 keep two and none keep none. The chunks beyond hold
    // no instance and no values.
    const size_t kept = (rows_ + kDenseChunkRows - 1) / kDenseChunkRows;
    for (size_t c = kept; c < chunks_.size(); ++c) ::operator delete(static_cast<void*>(chunks_[c]), kChunkAlign);
    chunks_.resize(kept);
}

// May move rows and free chunks through Close, so EventDense_Run takes the chunk pointers and row
// count only after this call.
bool DenseBlock::Ready(const ObjectInstanceList& list, uint64_t pass)
{
    if (changed_) {
        changed_ = false;
        // Closing comes before the walk, since a gap would put each later row's index ahead of its
        // instance's position in the list.
        if (empty_) Close();
        size_t at = 0;
        bool whole = true;
        for (const CInstance* instance = list.head; instance && whole; instance = instance->objectNext, ++at)
            whole = instance->HasRow() && instance->RowPlace().index == at && !instance->marked &&
                    !instance->deactivated && instance->object_index == objectIndex_;
        // The count must match too, so that no row belongs to an instance the list does not reach.
        ready_ = whole && at == rows_;
    }
    // The walk's result is kept until the next change, while the row count and the pass are
    // compared on each call.
    return ready_ && rows_ > 0 && newest_ <= pass;
}

DenseBlock* DenseBlock_Of(const CInstance* instance) { return instance->objectList->dense.get(); }

ScriptValue* DenseBlock_RowCell(const QZObjectBase* object, int32_t slot)
{
    // The kind is tested before the cast, as other kinds of object may be passed in.
    if (object->objectKind != OBJECT_KIND_INSTANCE) return nullptr;
    const auto* instance = static_cast<const CInstance*>(object);
    return instance->HasRow() ? DenseBlock_Of(instance)->CellOf(instance, slot) : nullptr;
}

int32_t DenseBlock_RowCells(const QZObjectBase* object, DenseCellRef* out)
{
    if (object->objectKind != OBJECT_KIND_INSTANCE) return 0;
    const auto* instance = static_cast<const CInstance*>(object);
    if (!instance->HasRow()) return 0;
    const DenseBlock* block = DenseBlock_Of(instance);
    const DenseRowPlace place = instance->RowPlace();
    const std::vector<int32_t>& slots = block->CellSlots();
    // The pointers lead straight into the chunk, so they hold only until the row is moved by Close
    // or given up.
    for (size_t c = 0; c < slots.size(); ++c) out[c] = {slots[c], DenseChunk_Cells(place.chunk, c) + place.row};
    return static_cast<int32_t>(slots.size());
}

VariableLayout* DenseBlock_RowLayout(const QZObjectBase* object)
{
    if (object->objectKind != OBJECT_KIND_INSTANCE) return nullptr;
    const auto* instance = static_cast<const CInstance*>(object);
    return instance->HasRow() ? DenseBlock_Of(instance)->Layout() : nullptr;
}

void DenseBlock_NoteVisitChange(const CInstance* instance)
{
    // An instance may be in no list, or in the list of an object without a block; neither has
    // anything to check again.
    if (instance->objectList && instance->objectList->dense) instance->objectList->dense->NoteChange();
}
