// Motion grids: the grid table, cell and rectangle edits, blocking instances, the breadth-first path search
// and the copy into a ds_grid.
#include "runner/instance/MotionGrid.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Path.h"

#include <algorithm>
#include <memory>

namespace {

std::vector<std::unique_ptr<CGrid>> g_Grids;

// The search queue: a ring of cell indices whose capacity is a power of two, one slot kept empty.
struct CellQueue {
    std::vector<int32_t> ring = std::vector<int32_t>(4096);
    size_t head = 0, tail = 0;

    void Reset() { head = tail = 0; }
    bool Empty() const { return head == tail; }
    void Push(int32_t cell)
    {
        if (((tail + 1) & (ring.size() - 1)) == head) Grow();
        ring[tail] = cell;
        tail = (tail + 1) & (ring.size() - 1);
    }
    int32_t Pop()
    {
        int32_t cell = ring[head];
        head = (head + 1) & (ring.size() - 1);
        return cell;
    }
    void Grow()
    {
        std::vector<int32_t> bigger(ring.size() * 2);
        size_t n = 0;
        while (!Empty()) bigger[n++] = Pop();
        ring.swap(bigger);
        head = 0;
        tail = n;
    }
};
CellQueue g_Queue;

CGrid* GridAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_Grids.size()) return nullptr;
    return g_Grids[index].get();
}

int32_t ClampDiv(int64_t offset, int32_t size, int32_t count)
{
    int64_t v = size > 0 ? offset / size : 0; // truncates toward zero
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::max(count - 1, 0)));
}

} // namespace

CGrid::CGrid(int32_t l, int32_t t, int32_t h, int32_t v, int32_t w, int32_t ht)
    : left(l), top(t), cellWidth(w), cellHeight(ht), hcells(h), vcells(v), cells(size_t(h) * size_t(v), 0)
{
}

void CGrid::ColumnRange(int32_t a, int32_t b, int32_t* from, int32_t* to) const
{
    *from = ClampDiv(int64_t(std::min(a, b)) - left, cellWidth, hcells);
    *to = ClampDiv(int64_t(std::max(a, b)) - left, cellWidth, hcells);
}

void CGrid::RowRange(int32_t a, int32_t b, int32_t* from, int32_t* to) const
{
    *from = ClampDiv(int64_t(std::min(a, b)) - top, cellHeight, vcells);
    *to = ClampDiv(int64_t(std::max(a, b)) - top, cellHeight, vcells);
}

void CGrid::SetRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t value)
{
    if (cells.empty()) return;
    int32_t i0, i1, j0, j1;
    ColumnRange(x1, x2, &i0, &i1);
    RowRange(y1, y2, &j0, &j1);
    for (int32_t i = i0; i <= i1; ++i)
        for (int32_t j = j0; j <= j1; ++j) Cell(i, j) = value;
}

void CGrid::AddInstance(CInstance* instance, bool precise)
{
    if (!instance || cells.empty()) return;
    instance->EnsureBoundingBox();
    if (!precise) {
        SetRectangle(instance->bboxLeft, instance->bboxTop, instance->bboxRight, instance->bboxBottom, -1);
        return;
    }
    int32_t i0, i1, j0, j1;
    ColumnRange(instance->bboxLeft, instance->bboxRight, &i0, &i1);
    RowRange(instance->bboxTop, instance->bboxBottom, &j0, &j1);
    for (int32_t i = i0; i <= i1; ++i)
        for (int32_t j = j0; j <= j1; ++j) {
            if (Cell(i, j) < 0) continue;
            float x = static_cast<float>(int64_t(left) + int64_t(i) * cellWidth);
            float y = static_cast<float>(int64_t(top) + int64_t(j) * cellHeight);
            if (instance->CollisionRectangle(x, y, x + cellWidth - 1, y + cellHeight - 1, true)) Cell(i, j) = -1;
        }
}

bool CGrid::CellOf(int32_t x, int32_t y, int32_t* i, int32_t* j) const
{
    int64_t dx = int64_t(x) - left, dy = int64_t(y) - top;
    if (dx < 0 || dy < 0 || dx >= int64_t(cellWidth) * hcells || dy >= int64_t(cellHeight) * vcells) return false;
    *i = static_cast<int32_t>(dx / cellWidth);
    *j = static_cast<int32_t>(dy / cellHeight);
    return true;
}

bool CGrid::FindPath(CPath* path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal)
{
    int32_t si, sj, gi, gj;
    if (!path || !CellOf(xs, ys, &si, &sj) || !CellOf(xg, yg, &gi, &gj)) return false;
    if (Cell(si, sj) < 0 || Cell(gi, gj) < 0) return false;
    // A neighbour's value, or -1 (blocked) beyond the edge.
    auto at = [this](int32_t i, int32_t j) { return InRange(i, j) ? Cell(i, j) : -1; };

    g_Queue.Reset();
    Cell(si, sj) = 1;
    g_Queue.Push(si * vcells + sj);
    bool found = false;
    while (!g_Queue.Empty()) {
        int32_t c = g_Queue.Pop(), i = c / vcells, j = c % vcells, w = Cell(i, j);
        if (i == gi && j == gj) {
            found = true;
            break;
        }
        // The neighbours as they were before any of them is marked in this visit.
        const int32_t L = at(i - 1, j), R = at(i + 1, j), U = at(i, j - 1), D = at(i, j + 1);
        const int32_t DL = at(i - 1, j + 1), UL = at(i - 1, j - 1), DR = at(i + 1, j + 1), UR = at(i + 1, j - 1);
        auto reach = [&](int32_t ni, int32_t nj) {
            Cell(ni, nj) = w + 1;
            g_Queue.Push(ni * vcells + nj);
        };
        if (L == 0) reach(i - 1, j);
        if (R == 0) reach(i + 1, j);
        if (U == 0) reach(i, j - 1);
        if (D == 0) reach(i, j + 1);
        if (diagonal) {
            if (DL == 0 && D == 0 && L == 0) reach(i - 1, j + 1);
            if (UL == 0 && U == 0 && L == 0) reach(i - 1, j - 1);
            if (DR == 0 && D == 0 && R == 0) reach(i + 1, j + 1);
            if (UR == 0 && U == 0 && R == 0) reach(i + 1, j - 1);
        }
    }
    if (found) {
        path->Clear();
        path->SetKind(0);
        path->SetClosed(false);
        path->AddPoint(static_cast<float>(xg), static_cast<float>(yg), 100);
        static const int32_t kSteps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        int32_t i = gi, j = gj;
        while (i != si || j != sj) {
            int32_t want = Cell(i, j) - 1;
            bool moved = false;
            for (int32_t k = 0; k < (diagonal ? 8 : 4) && !moved; ++k) {
                int32_t ni = i + kSteps[k][0], nj = j + kSteps[k][1];
                if (at(ni, nj) != want) continue;
                // A diagonal neighbour one step nearer may have been reached past a blocked corner by
                // another route; the search never steps that way, so neither does the path.
                if (k >= 4 && (at(ni, j) < 0 || at(i, nj) < 0)) continue;
                i = ni, j = nj, moved = true;
            }
            if (!moved) break; // cannot happen with a consistent flood; guards the loop
            if (i != si || j != sj)
                path->AddPoint(static_cast<float>(int64_t(left) + int64_t(i) * cellWidth + cellWidth / 2),
                               static_cast<float>(int64_t(top) + int64_t(j) * cellHeight + cellHeight / 2), 100);
        }
        path->AddPoint(static_cast<float>(xs), static_cast<float>(ys), 100);
        path->Reverse();
    }
    for (int32_t& cell : cells)
        if (cell > 0) cell = 0;
    return found;
}

int32_t MotionGrid_Create(int32_t left, int32_t top, int32_t hcells, int32_t vcells, int32_t cellWidth, int32_t cellHeight)
{
    // Non-positive counts give an empty grid; the cell count is capped so that one index fits an int32.
    hcells = std::max(hcells, 0);
    vcells = std::max(vcells, 0);
    if (int64_t(hcells) * vcells > INT32_MAX) hcells = vcells = 0;
    auto grid = std::make_unique<CGrid>(left, top, hcells, vcells, std::max(cellWidth, 1), std::max(cellHeight, 1));
    for (size_t i = 0; i < g_Grids.size(); ++i)
        if (!g_Grids[i]) {
            g_Grids[i] = std::move(grid);
            return static_cast<int32_t>(i);
        }
    g_Grids.push_back(std::move(grid));
    return static_cast<int32_t>(g_Grids.size() - 1);
}

void MotionGrid_Destroy(int32_t grid)
{
    if (GridAt(grid)) g_Grids[grid].reset();
}

void MotionGrid_FreeAll() { g_Grids.clear(); }

void MotionGrid_ClearAll(int32_t grid)
{
    if (CGrid* g = GridAt(grid)) std::fill(g->cells.begin(), g->cells.end(), 0);
}

void MotionGrid_ClearCell(int32_t grid, int32_t i, int32_t j)
{
    CGrid* g = GridAt(grid);
    if (g && g->InRange(i, j)) g->Cell(i, j) = 0;
}

void MotionGrid_AddCell(int32_t grid, int32_t i, int32_t j)
{
    CGrid* g = GridAt(grid);
    if (g && g->InRange(i, j)) g->Cell(i, j) = -1;
}

int32_t MotionGrid_GetCell(int32_t grid, int32_t i, int32_t j)
{
    CGrid* g = GridAt(grid);
    return g && g->InRange(i, j) ? g->Cell(i, j) : -1;
}

void MotionGrid_ClearRectangle(int32_t grid, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (CGrid* g = GridAt(grid)) g->SetRectangle(x1, y1, x2, y2, 0);
}

void MotionGrid_AddRectangle(int32_t grid, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (CGrid* g = GridAt(grid)) g->SetRectangle(x1, y1, x2, y2, -1);
}

const CGrid* MotionGrid_Get(int32_t grid) { return GridAt(grid); }

void MotionGrid_AddInstances(int32_t grid, CInstance* instance, bool precise)
{
    if (CGrid* g = GridAt(grid)) g->AddInstance(instance, precise);
}

bool MotionGrid_Path(int32_t grid, int32_t path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal)
{
    CGrid* g = GridAt(grid);
    return g && g->FindPath(Path_Data(path), xs, ys, xg, yg, diagonal);
}

void MotionGrid_ToDSGrid(int32_t grid, int32_t dsGrid)
{
    CGrid* g = GridAt(grid);
    int32_t count = 0;
    CDS_Grid** grids = DS_GetGrids(&count);
    CDS_Grid* target = grids && dsGrid >= 0 && dsGrid < count ? grids[dsGrid] : nullptr;
    if (!g || !target) {
        Error_ReportRuntime("Invalid source or destination grid", false);
        return;
    }
    if (target->Width() != g->hcells || target->Height() != g->vcells) {
        Error_ReportRuntime("Error, grid sizes do not match (mp_grid_to_ds_grid) ", false);
        return;
    }
    for (int32_t i = 0; i < g->hcells; ++i)
        for (int32_t j = 0; j < g->vcells; ++j) {
            ScriptValue v = Value_MakeReal(g->Cell(i, j));
            target->SetCell(i, j, &v);
        }
}
