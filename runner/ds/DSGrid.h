// Grid container: a width x height array of values stored row by row, with region and disk operations.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSMarkValues.h"

// Operation codes of the combining operations.
enum DSGridOp : int32_t { DS_GRID_SET = 1, DS_GRID_ADD = 2, DS_GRID_MULTIPLY = 3 };

class CDS_Grid {
public:
    CDS_Grid() = default;
    ~CDS_Grid() { Free(); }
    CDS_Grid(const CDS_Grid&) = delete;
    CDS_Grid& operator=(const CDS_Grid&) = delete;

    void Init(int32_t width, int32_t height);
    // Releases every cell; new storage of real 0 cells (none when either size is 0 or less).
    void SetSize(int32_t width, int32_t height);
    void Free() { SetSize(0, 0); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Inside(int32_t x, int32_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    ScriptValue* Cell(int32_t x, int32_t y) { return &cells_[x + y * width_]; }
    const ScriptValue* Cell(int32_t x, int32_t y) const { return &cells_[x + y * width_]; }
    // The script-object collector's marking: every value the structure holds, to the visitor.
    void Mark(DSValueVisitor visit, void* user) const;
    // The caller guarantees the cell is inside.
    void SetCell(int32_t x, int32_t y, const ScriptValue* value);

    void Clear(const ScriptValue* value);
    void Copy(const CDS_Grid* source);
    void Resize(int32_t width, int32_t height);
    void CombineCell(int32_t op, ScriptValue* cell, const ScriptValue* value);
    void CombineAt(int32_t gridIndex, int32_t op, int32_t x, int32_t y, const ScriptValue* value);
    void CombineRegion(int32_t op, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* value);
    void CombineDisk(int32_t op, double cx, double cy, double r, const ScriptValue* value);
    void ApplyRegion(int32_t op, const CDS_Grid* source, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xpos,
                     int32_t ypos);

    void GetSum(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    void GetMean(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    void GetMax(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    void GetMin(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    void GetDiskSum(ScriptValue* out, double cx, double cy, double r) const;
    void GetDiskMean(ScriptValue* out, double cx, double cy, double r) const;
    void GetDiskMax(ScriptValue* out, double cx, double cy, double r) const;
    void GetDiskMin(ScriptValue* out, double cx, double cy, double r) const;
    void ValueExists(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* v) const;
    void ValueX(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* v) const;
    void ValueY(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* v) const;
    void ValueDiskExists(ScriptValue* out, double cx, double cy, double r, const ScriptValue* v) const;
    void ValueDiskX(ScriptValue* out, double cx, double cy, double r, const ScriptValue* v) const;
    void ValueDiskY(ScriptValue* out, double cx, double cy, double r, const ScriptValue* v) const;

    // Reorders whole rows by the values in one column (direction 1 ascending, -1 descending).
    void Sort(int32_t column, int32_t direction);
    void Shuffle();
    std::string Write() const;
    bool Read(const char* text, bool legacy);

    // Clipped cell box of a region or a disk, visited x outer, y inner.
    struct Box {
        int32_t x0, x1, y0, y1;
    };
    Box RegionBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    Box DiskBox(double cx, double cy, double r) const;

private:
    ScriptValue* cells_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// The console line of a cell outside the grid (reads and writes alike).
void DS_GridOutOfBounds(int32_t gridIndex, int32_t x, int32_t y, const CDS_Grid* grid);

// Row comparison of CDS_Grid::Sort.
int DS_CompareForSort(const void* rowA, const void* rowB);
