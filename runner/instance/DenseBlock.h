// An object's dense block: the place, the speeds and the variable cells that the object's dense steps name,
// kept for its instances as columns, a row an instance in the order of the object's instance list, so that a
// Step body that is only arithmetic on those fields runs as one loop over the columns (EventDense.cpp). An
// instance holding a row reads and writes those fields there and nowhere else (MotionField, the variable
// look-ups, ForEachVariable); one that cannot hold one (its variables follow another object's layout) stays
// out, and the dense step leaves the object to the loop form while it is listed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/instance/DenseRow.h"

class CInstance;
struct ObjectInstanceList;
struct QZObjectBase;
struct ScriptValue;
struct VariableLayout;

// The most variable cells a block keeps a row.
inline constexpr size_t kDenseMaxCells = 16;

class DenseBlock {
public:
    // The block of the object's instances, keeping the cells of these slots (ascending, below the game's
    // instance slot count).
    DenseBlock(int32_t objectIndex, std::vector<int32_t> cellSlots);
    ~DenseBlock(); // every row has left
    DenseBlock(const DenseBlock&) = delete;
    DenseBlock& operator=(const DenseBlock&) = delete;

    // An instance just appended to the object's list takes the row after the last, its place, speeds and
    // the cells of the block's slots moving in. One whose variables follow another layout stays out.
    void Join(CInstance* instance);
    // The instance gives its row up, its values going back to its own fields and cells; the row stays empty
    // until the block is next made ready.
    void Leave(CInstance* instance);
    // Something that decides whether a pass visits a listed instance has changed (destroyed, deactivated,
    // another object, read from a save).
    void NoteChange() { changed_ = true; }
    bool Changed() const { return changed_; }
    // Whether the dense step may take the whole list in this pass: every listed instance holds its row in
    // list order and is live, active and of the object (checked again after a change, once the empty rows
    // are closed up), and none took its row after the pass began.
    bool Ready(const ObjectInstanceList& list, uint64_t pass);

    const std::vector<int32_t>& CellSlots() const { return cellSlots_; }
    VariableLayout* Layout() const { return layout_; }
    // The slot's cell column, or -1.
    int32_t ColumnOf(int32_t slot) const;
    // The cell of the instance's row for the slot (the instance holds a row of this block), or null.
    ScriptValue* CellOf(const CInstance* instance, int32_t slot) const;
    size_t Rows() const { return rows_; }
    DenseChunk* const* Chunks() const { return chunks_.data(); }

private:
    DenseChunk* ChunkFor(size_t index);
    void Close();

    int32_t objectIndex_;
    std::vector<int32_t> cellSlots_;
    VariableLayout* layout_;
    std::vector<DenseChunk*> chunks_;
    size_t rows_ = 0; // rows handed out, the empty ones among them
    size_t empty_ = 0;
    uint64_t newest_ = 0; // the pass counter when the newest row was handed out
    bool changed_ = true;
    bool ready_ = false;
};

// The block of the row the instance holds (it must hold one).
DenseBlock* DenseBlock_Of(const CInstance* instance);
// The cell of the row for the slot, when the object is an instance holding a row whose block keeps it; null
// otherwise.
ScriptValue* DenseBlock_RowCell(const QZObjectBase* object, int32_t slot);
// The cells of the instance's row, ascending slots (out holds kDenseMaxCells); 0 when it holds no row.
struct DenseCellRef {
    int32_t slot;
    ScriptValue* cell;
};
int32_t DenseBlock_RowCells(const QZObjectBase* object, DenseCellRef* out);
// The layout an instance holding a row keeps its variables in (its block's), or null.
VariableLayout* DenseBlock_RowLayout(const QZObjectBase* object);
// What decides whether a pass visits the instance changed: its block, if it is listed with one, checks again.
void DenseBlock_NoteVisitChange(const CInstance* instance);
// Moves a cell's value to another cell (an array it owns is told its new owner); `from` is left unset.
void DenseBlock_MoveCell(ScriptValue* to, ScriptValue* from, uint32_t unsetKind);
