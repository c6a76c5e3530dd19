// Motion grids: a rectangle of the room cut into free or blocked cells, and the breadth-first path search
// between two points over them. A search answers from the grid's areas at once and leaves the path to make
// its points when it is first looked at or the grid's cells next change. A bad grid index makes every
// operation do nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/instance/MotionGridAreas.h"
#include "runner/instance/MotionGridMemory.h"

class CInstance;
class CPath;

// Cell (i, j) (column, row) is stored at i * vertical + j; 0 free, -1 blocked, positive during a search.
class CGrid {
public:
    CGrid(int32_t left, int32_t top, int32_t hcells, int32_t vcells, int32_t cellWidth, int32_t cellHeight);
    virtual ~CGrid();
    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;

    bool InRange(int32_t i, int32_t j) const { return i >= 0 && i < hcells && j >= 0 && j < vcells; }
    int32_t& Cell(int32_t i, int32_t j) { return cells[size_t(i) * vcells + j]; }
    // Every change of cells outside a search calls this first: the paths still to be made from the cells as
    // they are get their points, and what earlier searches found no longer holds.
    void Edited()
    {
        if (!waiting_.empty()) SettleWaiting();
        areas_.Forget();
        searches_.Forget();
    }
    void SetRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t value);
    void AddInstance(CInstance* instance, bool precise);
    // The answer now; the path's points when it is next looked at (or the cells change), as the search
    // made at once would have given them.
    bool FindPath(CPath* path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal);

    int32_t left, top, cellWidth, cellHeight, hcells, vcells;
    std::vector<int32_t> cells;

private:
    class WaitingSearch;
    void SettleWaiting();
    // The search itself, between two free cells of one area: the path's points.
    void Trace(CPath* path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal);

    MotionGridAreas areas_;
    MotionGridMemory searches_;
    std::vector<WaitingSearch*> waiting_; // the fills of paths found on these cells and not yet made
    bool CellOf(int32_t x, int32_t y, int32_t* i, int32_t* j) const;
    void ColumnRange(int32_t a, int32_t b, int32_t* from, int32_t* to) const;
    void RowRange(int32_t a, int32_t b, int32_t* from, int32_t* to) const;
};

// The grid of that index, or null.
const CGrid* MotionGrid_Get(int32_t grid);
int32_t MotionGrid_Create(int32_t left, int32_t top, int32_t hcells, int32_t vcells, int32_t cellWidth, int32_t cellHeight);
void MotionGrid_Destroy(int32_t grid);
void MotionGrid_FreeAll();
void MotionGrid_ClearAll(int32_t grid);
void MotionGrid_ClearCell(int32_t grid, int32_t i, int32_t j);
void MotionGrid_AddCell(int32_t grid, int32_t i, int32_t j);
int32_t MotionGrid_GetCell(int32_t grid, int32_t i, int32_t j);
void MotionGrid_ClearRectangle(int32_t grid, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void MotionGrid_AddRectangle(int32_t grid, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void MotionGrid_AddInstances(int32_t grid, CInstance* instance, bool precise);
bool MotionGrid_Path(int32_t grid, int32_t path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal);
void MotionGrid_ToDSGrid(int32_t grid, int32_t dsGrid);
