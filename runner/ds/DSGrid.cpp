// Grid container: storage, cell writes, whole-grid operations, sorting and shuffling.
#include "runner/ds/DSGrid.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "runner/core/MemoryManager.h"
#include "runner/core/Random.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSStorage.h"
#include "runner/ds/DSValueSeams.h"
#include "runner/ds/ValueCompare.h"

// Holds the storage side of the grid: one block of width_ * height_ values, row by row, with (x,
// y) at x + y * width_. Changes of size go through SetSize, which ends either with storage for the
// full size or with an empty 0 x 0 grid, so the loops elsewhere can trust the two sizes. Single
// writes, region writes and disk writes meet in CombineCell. Sort works on row numbers and moves
// the values once at the end, passing its settings to the comparison through g_DS.sort.
void CDS_Grid::Init(int32_t width, int32_t height)
{
    // The pointer is dropped without being released, so Init is meant for a grid that holds no
    // cells.
    cells_ = nullptr;
    width_ = height_ = 0;
    SetSize(width, height);
}

void CDS_Grid::SetSize(int32_t width, int32_t height)
{
    DS_FreeValues(&cells_, width_ * height_);
    // The old count is needed by the release above; zeroing it now makes each early return below
    // leave a consistent empty grid.
    width_ = height_ = 0;
    if (width <= 0 || height <= 0) return;
    int64_t n = static_cast<int64_t>(width) * height;
    // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32. The limit keeps
    // the byte count, and so every later width_ * height_, within int32.
    if (n > INT32_MAX / static_cast<int64_t>(sizeof(ScriptValue))) return; // no storage that large
    if (!DS_GrowValues(&cells_, 0, static_cast<int32_t>(n))) return;
    width_ = width;
    height_ = height;
}

void CDS_Grid::SetCell(int32_t x, int32_t y, const ScriptValue* value) { Value_Assign(Cell(x, y), value); }

void CDS_Grid::Clear(const ScriptValue* value)
{
    ScriptValue copy = Value_MakeUndefined(); // the value may be one of the cells
    Value_Assign(&copy, value);
    for (int32_t i = 0; i < width_ * height_; ++i) Value_Assign(&cells_[i], &copy);
    Value_Free(&copy);
}

// Copying a grid onto itself keeps it as it is.
void CDS_Grid::Copy(const CDS_Grid* source)
{
    if (!source || source == this) return;
    SetSize(source->width_, source->height_);
    // Sizes differ here when storage was refused; the grid then stays empty.
    if (width_ != source->width_ || height_ != source->height_) return;
    for (int32_t i = 0; i < width_ * height_; ++i) Value_Assign(&cells_[i], &source->cells_[i]);
}

void CDS_Grid::Resize(int32_t width, int32_t height)
{
    ScriptValue* old = cells_;
    int32_t oldWidth = width_, oldHeight = height_;
    // Detaching the old block keeps SetSize from releasing cells that are still to be copied.
    cells_ = nullptr;
    width_ = height_ = 0;
    SetSize(width, height);
    // Only the overlap is kept: going from 4 x 3 to 2 x 5 copies 2 columns by 3 rows. If the new
    // storage was refused both are 0, and the old contents are released all the same.
    int32_t w = std::min(width_, oldWidth), h = std::min(height_, oldHeight);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) Value_Assign(Cell(x, y), &old[x + y * oldWidth]);
    DS_FreeValues(&old, oldWidth * oldHeight);
}

// Adding joins two strings, replaces the cell when just one side is a string, and otherwise sums.
// Multiplying leaves the cell alone if either side is a string. Unknown codes do nothing.
void CDS_Grid::CombineCell(int32_t op, ScriptValue* cell, const ScriptValue* value)
{
    bool cellText = cell->kind == VALUE_STRING, valueText = value->kind == VALUE_STRING;
    switch (op) {
    case DS_GRID_SET:
        Value_Assign(cell, value);
        break;
    case DS_GRID_ADD:
        if (cellText && valueText) {
            const char* a = Value_GetStringText(cell);
            const char* b = Value_GetStringText(value);
            // Joined in a separate string because a points at the text of the cell about to be
            // overwritten.
            std::string joined = std::string(a ? a : "") + (b ? b : "");
            Value_SetString(cell, joined.c_str());
        } else if (cellText || valueText) {
            Value_Assign(cell, value);
        } else {
            double sum = DS_ArgReal(cell) + DS_ArgReal(value);
            // The cell's flags are carried across Value_SetReal, so arithmetic changes only the
            // number.
            uint32_t flags = cell->flags;
            Value_SetReal(cell, sum);
            cell->flags = flags;
        }
        break;
    case DS_GRID_MULTIPLY:
        if (cellText || valueText) break;
        {
            double product = DS_ArgReal(cell) * DS_ArgReal(value);
            uint32_t flags = cell->flags;
            Value_SetReal(cell, product);
            cell->flags = flags;
        }
        break;
    default:
        break;
    }
}

void CDS_Grid::CombineAt(int32_t gridIndex, int32_t op, int32_t x, int32_t y, const ScriptValue* value)
{
    if (!Inside(x, y)) {
        DS_GridOutOfBounds(gridIndex, x, y, this);
        return;
    }
    CombineCell(op, Cell(x, y), value);
}

// Only row numbers come in; grid, column and direction are read from g_DS.sort, so this works only
// while Sort has them set. A direction of -1 flips the sign and leaves ties at 0.
int DS_CompareForSort(const void* rowA, const void* rowB)
{
    int32_t a = *static_cast<const int32_t*>(rowA), b = *static_cast<const int32_t*>(rowB);
    const CDS_Grid& grid = *g_DS.sort.grid;
    const int32_t column = g_DS.sort.column;
    return Value_Compare(grid.Cell(column, a), grid.Cell(column, b), g_DS.settings.precision) * g_DS.sort.direction;
}

// A merge sort of row numbers: it stays in bounds whatever the comparison answers (mixed kinds need not order).
void CDS_Grid::Sort(int32_t column, int32_t direction)
{
    if (column < 0 || column >= width_ || height_ <= 1) return;
    g_DS.sort = DSGridSort{this, column, direction};
    std::vector<int32_t> perm(height_), scratch(height_);
    for (int32_t i = 0; i < height_; ++i) perm[i] = i;
    for (int32_t width = 1; width < height_; width *= 2) {
        // Merges neighbouring runs of 1, 2, 4 and so on. With 5 rows and width 4, lo is 0, mid 4
        // and hi 5; a run without a partner is simply copied across.
        for (int32_t lo = 0; lo < height_; lo += 2 * width) {
            int32_t mid = std::min(lo + width, height_), hi = std::min(lo + 2 * width, height_);
            // The right run wins only when strictly smaller, so equal rows keep their order.
            int32_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) scratch[k++] = DS_CompareForSort(&perm[j], &perm[i]) < 0 ? perm[j++] : perm[i++];
            while (i < mid) scratch[k++] = perm[i++];
            while (j < hi) scratch[k++] = perm[j++];
        }
        perm.swap(scratch);
    }
    // Values are moved as plain copies, with no assign or free: perm names each row once, so each
    // value lands in exactly one cell.
    std::vector<ScriptValue> old(cells_, cells_ + width_ * height_);
    for (int32_t r = 0; r < height_; ++r)
        for (int32_t x = 0; x < width_; ++x) {
            size_t from = static_cast<size_t>(perm[r]) * width_ + x;
            cells_[r * width_ + x] = old[from];
            // Gets the value's new cell and the address it came from. With width 3 and perm[0] =
            // 2, row 0 is filled from cells 6 to 8.
            DS_RebaseOwner(&cells_[r * width_ + x], reinterpret_cast<uintptr_t>(cells_ + from));
        }
    g_DS.sort = DSGridSort{};
}

void CDS_Grid::Shuffle()
{
    // Eight tries per cell, so 800 for a 10 x 10 grid; an empty grid makes none and never asks for
    // a random number below 0 cells.
    int64_t swaps = static_cast<int64_t>(width_) * height_ * 8;
    for (int64_t k = 0; k < swaps; ++k) {
        int32_t x1 = Random_Int(width_), x2 = Random_Int(width_);
        int32_t y1 = Random_Int(height_), y2 = Random_Int(height_);
        if (x1 != x2 || y1 != y2) DS_SwapValues(Cell(x1, y1), Cell(x2, y2));
    }
}
