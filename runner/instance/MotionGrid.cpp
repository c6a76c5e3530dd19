// Motion grids: the grid table, cell and rectangle edits, blocking instances, the breadth-first path search
// with its paths made when first looked at, and the copy into a ds_grid.
#include "runner/instance/MotionGrid.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Path.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

CGrid* GridAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_Instance.grids.size()) return nullptr;
    return g_Instance.grids[index].get();
}

int32_t ClampDiv(int64_t offset, int32_t size, int32_t count)
{
    int64_t v = size > 0 ? offset / size : 0; // truncates toward zero
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::max(count - 1, 0)));
}

} // namespace

// A search found on the grid's cells as they are: its path's points are made from them on the path's first
// look, or before the cells change. It leaves the grid's list when it goes, made or dropped unread.
class CGrid::WaitingSearch : public PathFill {
public:
    WaitingSearch(CGrid* grid, CPath* path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal)
        : grid_(grid), path_(path), xs_(xs), ys_(ys), xg_(xg), yg_(yg), diagonal_(diagonal)
    {
        grid_->waiting_.push_back(this);
    }
    ~WaitingSearch() override
    {
        std::vector<WaitingSearch*>& waiting = grid_->waiting_;
        waiting.erase(std::find(waiting.begin(), waiting.end(), this));
    }
    void Fill(CPath* path) override { grid_->Trace(path, xs_, ys_, xg_, yg_, diagonal_); }
    CPath* Path() const { return path_; }

private:
    CGrid* grid_;
    CPath* path_; // the path that holds this fill
    int32_t xs_, ys_, xg_, yg_;
    bool diagonal_;
};

CGrid::CGrid(int32_t l, int32_t t, int32_t h, int32_t v, int32_t w, int32_t ht)
    : left(l), top(t), cellWidth(w), cellHeight(ht), hcells(h), vcells(v), cells(size_t(h) * size_t(v), 0)
{
}

CGrid::~CGrid() { SettleWaiting(); }

void CGrid::SettleWaiting()
{
    // Each path made takes its search off the list.
    while (!waiting_.empty()) waiting_.back()->Path()->Settle();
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
    Edited();
    int32_t i0, i1, j0, j1;
    ColumnRange(x1, x2, &i0, &i1);
    RowRange(y1, y2, &j0, &j1);
    for (int32_t i = i0; i <= i1; ++i)
        for (int32_t j = j0; j <= j1; ++j) Cell(i, j) = value;
}

void CGrid::AddInstance(CInstance* instance, bool precise)
{
    if (!instance || cells.empty()) return;
    Edited();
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
    // The flood from the start reaches every free cell of its area and no other, so it finds the goal
    // exactly when the goal lies in that area.
    if (!areas_.Joined(cells, hcells, vcells, si * vcells + sj, gi * vcells + gj)) return false;
    path->Defer(std::make_unique<WaitingSearch>(this, path, xs, ys, xg, yg, diagonal));
    return true;
}

void CGrid::Trace(CPath* path, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal)
{
    int32_t si, sj, gi, gj;
    if (!CellOf(xs, ys, &si, &sj) || !CellOf(xg, yg, &gi, &gj)) return;
    if (const std::vector<PathPoint>* between = searches_.KnownPath(si * vcells + sj, gi * vcells + gj, diagonal)) {
        std::vector<PathPoint> points;
        points.reserve(between->size() + 2);
        points.push_back({static_cast<float>(xs), static_cast<float>(ys), 100});
        points.insert(points.end(), between->begin(), between->end());
        points.push_back({static_cast<float>(xg), static_cast<float>(yg), 100});
        path->Replace(std::move(points), 0, false);
        return;
    }

    // Breadth first from the start, each visit marking its free neighbours one step further, in the order
    // left, right, up, down, then (with diagonals) down-left, up-left, down-right, up-right past no blocked
    // corner. A free cell is 0, so a marked or blocked one is never reached again. The search stops once
    // the goal is marked: every cell marked after it is at least as far, and the way back only looks at
    // nearer ones.
    const int32_t v = vcells, lastColumn = hcells - 1, lastRow = vcells - 1;
    int32_t* cell = cells.data();
    const int32_t startCell = si * v + sj, goalCell = gi * v + gj;
    if (g_Instance.reachedSize < cells.size()) {
        g_Instance.reached.reset(); // the old buffer goes before the larger one is made
        g_Instance.reached.reset(new ReachedCell[cells.size()]);
        g_Instance.reachedSize = cells.size();
    }
    ReachedCell* queue = g_Instance.reached.get();
    size_t head = 0, tail = 0;
    cell[startCell] = 1;
    queue[tail++] = {startCell, si};
    bool found = startCell == goalCell;
    while (!found && head < tail) {
        const int32_t c = queue[head].index, i = queue[head].column, j = c - i * v, w = cell[c];
        ++head;
        // The neighbours as they were before any of them is marked in this visit; -1 beyond the edge.
        const int32_t L = i > 0 ? cell[c - v] : -1, R = i < lastColumn ? cell[c + v] : -1;
        const int32_t U = j > 0 ? cell[c - 1] : -1, D = j < lastRow ? cell[c + 1] : -1;
        auto reach = [&](int32_t n, int32_t column) {
            cell[n] = w + 1;
            queue[tail++] = {n, column};
            if (n == goalCell) found = true;
        };
        if (L == 0) reach(c - v, i - 1);
        if (R == 0) reach(c + v, i + 1);
        if (U == 0) reach(c - 1, i);
        if (D == 0) reach(c + 1, i);
        if (diagonal) {
            // Both sides free means the diagonal cell lies inside the grid.
            if (D == 0 && L == 0 && cell[c - v + 1] == 0) reach(c - v + 1, i - 1);
            if (U == 0 && L == 0 && cell[c - v - 1] == 0) reach(c - v - 1, i - 1);
            if (D == 0 && R == 0 && cell[c + v + 1] == 0) reach(c + v + 1, i + 1);
            if (U == 0 && R == 0 && cell[c + v - 1] == 0) reach(c + v - 1, i + 1);
        }
    }
    if (found) {
        // From the goal back to the start, each step to the first neighbour one step nearer.
        auto at = [this](int32_t i, int32_t j) { return InRange(i, j) ? Cell(i, j) : -1; };
        std::vector<PathPoint> points;
        points.push_back({static_cast<float>(xg), static_cast<float>(yg), 100});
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
                points.push_back({static_cast<float>(int64_t(left) + int64_t(i) * cellWidth + cellWidth / 2),
                                  static_cast<float>(int64_t(top) + int64_t(j) * cellHeight + cellHeight / 2), 100});
        }
        points.push_back({static_cast<float>(xs), static_cast<float>(ys), 100});
        std::reverse(points.begin(), points.end());
        searches_.NotePath(startCell, goalCell, diagonal, points);
        path->Replace(std::move(points), 0, false);
    }
    // Only the marked cells hold a distance: they go back to free.
    for (size_t k = 0; k < tail; ++k) cell[queue[k].index] = 0;
}

int32_t MotionGrid_Create(int32_t left, int32_t top, int32_t hcells, int32_t vcells, int32_t cellWidth, int32_t cellHeight)
{
    // Non-positive counts give an empty grid; the cell count is capped so that one index fits an int32.
    hcells = std::max(hcells, 0);
    vcells = std::max(vcells, 0);
    if (int64_t(hcells) * vcells > INT32_MAX) hcells = vcells = 0;
    auto grid = std::make_unique<CGrid>(left, top, hcells, vcells, std::max(cellWidth, 1), std::max(cellHeight, 1));
    for (size_t i = 0; i < g_Instance.grids.size(); ++i)
        if (!g_Instance.grids[i]) {
            g_Instance.grids[i] = std::move(grid);
            return static_cast<int32_t>(i);
        }
    g_Instance.grids.push_back(std::move(grid));
    return static_cast<int32_t>(g_Instance.grids.size() - 1);
}

void MotionGrid_Destroy(int32_t grid)
{
    if (GridAt(grid)) g_Instance.grids[grid].reset();
}

void MotionGrid_FreeAll() { g_Instance.grids.clear(); }

void MotionGrid_ClearAll(int32_t grid)
{
    if (CGrid* g = GridAt(grid)) {
        g->Edited();
        std::fill(g->cells.begin(), g->cells.end(), 0);
    }
}

void MotionGrid_ClearCell(int32_t grid, int32_t i, int32_t j)
{
    CGrid* g = GridAt(grid);
    if (g && g->InRange(i, j)) g->Edited(), g->Cell(i, j) = 0;
}

void MotionGrid_AddCell(int32_t grid, int32_t i, int32_t j)
{
    CGrid* g = GridAt(grid);
    if (g && g->InRange(i, j)) g->Edited(), g->Cell(i, j) = -1;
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
