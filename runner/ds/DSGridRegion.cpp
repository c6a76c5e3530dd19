// Grid regions and disks: combining, grid-to-grid transfer, sums, means, extremes and value searches.
#include <algorithm>
#include <cmath>

#include "runner/core/Console.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSValueSeams.h"
#include "runner/ds/ValueCompare.h"

namespace {

// A real coordinate bound as a cell number, kept inside the int32 range (NaN gives an empty range).
int32_t ClampCell(double d, int32_t fallback)
{
    // Tested first because converting NaN to an integer is undefined. DiskBox passes 0 for low
    // bounds and -1 for high ones, and 0 to -1 is an empty range.
    if (std::isnan(d)) return fallback;
    return static_cast<int32_t>(std::max(-2147483647.0, std::min(2147483647.0, d)));
}

// Measures from the cell's whole-number coordinates, edge included, and compares squares to avoid
// a root. With centre (2, 2) and radius 1, cell (3, 2) gives 1 and is in, while (3, 3) gives 2 and
// is out.
bool InDisk(int32_t x, int32_t y, double cx, double cy, double r)
{
    double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// Visits the cells of a box, x outer, y inner; the visitor answers false to stop.
template <typename F> void VisitBox(const CDS_Grid::Box& b, F&& visit)
{
    // Both ends are inclusive, so a box whose upper bound lies below its lower one visits nothing;
    // callers rely on this for empty regions.
    for (int32_t x = b.x0; x <= b.x1; ++x)
        for (int32_t y = b.y0; y <= b.y1; ++y)
            if (!visit(x, y)) return;
}

// A cell outside the disk answers true so that the walk goes on; only the visitor's own false
// stops it.
template <typename F> void VisitDisk(const CDS_Grid::Box& b, double cx, double cy, double r, F&& visit)
{
    VisitBox(b, [&](int32_t x, int32_t y) { return !InDisk(x, y, cx, cy, r) || visit(x, y); });
}

const char* ExtremeName(bool max, bool disk)
{
    if (disk) return max ? "ds_grid_get_disk_max" : "ds_grid_get_disk_min";
    return max ? "ds_grid_get_max" : "ds_grid_get_min";
}

bool IsText(const ScriptValue* v) { return v->kind == VALUE_STRING; }

} // namespace

void DS_GridOutOfBounds(int32_t gridIndex, int32_t x, int32_t y, const CDS_Grid* grid)
{
    Console_Output("Grid %d, index out of bounds writing [%d,%d] - size is [%d,%d]\n", gridIndex, x, y, grid->Width(),
                   grid->Height());
}

// Corners may come in any order. With width 5, columns 7 and 3 become 3 to 4. Columns 6 to 8
// become 6 to 4, which is empty, as is any box on a grid of width 0.
CDS_Grid::Box CDS_Grid::RegionBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    return {std::max(0, std::min(x1, x2)), std::min(width_ - 1, std::max(x1, x2)), std::max(0, std::min(y1, y2)),
            std::min(height_ - 1, std::max(y1, y2))};
}

// Rounds outwards, so the box may hold cells the disk does not: centre 2.5 and radius 1 give
// columns 1 to 4, and InDisk then turns down 1 and 4. The clamp comes before the clipping, so huge
// or infinite bounds end at the grid's edge.
CDS_Grid::Box CDS_Grid::DiskBox(double cx, double cy, double r) const
{
    return {std::max(0, ClampCell(std::floor(cx - r), 0)), std::min(width_ - 1, ClampCell(std::ceil(cx + r), -1)),
            std::max(0, ClampCell(std::floor(cy - r), 0)), std::min(height_ - 1, ClampCell(std::ceil(cy + r), -1))};
}

void CDS_Grid::CombineRegion(int32_t op, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* value)
{
    ScriptValue copy = Value_MakeUndefined(); // the value may be a cell of this grid
    Value_Assign(&copy, value);
    VisitBox(RegionBox(x1, y1, x2, y2), [&](int32_t x, int32_t y) {
        CombineCell(op, Cell(x, y), &copy);
        return true;
    });
    Value_Free(&copy);
}

void CDS_Grid::CombineDisk(int32_t op, double cx, double cy, double r, const ScriptValue* value)
{
    // Copied for the same reason as in CombineRegion: the value could be a cell that the walk
    // changes midway.
    ScriptValue copy = Value_MakeUndefined();
    Value_Assign(&copy, value);
    VisitDisk(DiskBox(cx, cy, r), cx, cy, r, [&](int32_t x, int32_t y) {
        CombineCell(op, Cell(x, y), &copy);
        return true;
    });
    Value_Free(&copy);
}

// Each source cell is read before it is overwritten: the walk runs away from the destination's offset.
void CDS_Grid::ApplyRegion(int32_t op, const CDS_Grid* source, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           int32_t xpos, int32_t ypos)
{
    // Clipped against the source's size, not this grid's. The 64-bit type keeps the offset sums
    // below from overflowing when positions lie near the int32 limits.
    int64_t sx0 = std::max(0, std::min(x1, x2)), sx1 = std::min(source->width_ - 1, std::max(x1, x2));
    int64_t sy0 = std::max(0, std::min(y1, y2)), sy1 = std::min(source->height_ - 1, std::max(y1, y2));
    int64_t dx = xpos, dy = ypos;
    // A negative target skips the source columns that would fall off the left: with sx0 = 0 and
    // xpos = -2, sx0 becomes 2 and source column 2 lands in column 0.
    if (dx < 0) {
        sx0 -= dx;
        dx = 0;
    }
    if (dy < 0) {
        sy0 -= dy;
        dy = 0;
    }
    if (sx0 > sx1 || sy0 > sy1) return;
    // Matters when source and target are the same grid. Moving columns 0 to 2 one to the right
    // runs 2 to 3, 1 to 2, 0 to 1; going upwards would overwrite column 1 before it was read. Rows
    // follow the same rule.
    bool xDown = sx0 < dx, yDown = sy0 < dy;
    for (int64_t i = 0; i <= sx1 - sx0; ++i) {
        int64_t x = xDown ? sx1 - i : sx0 + i;
        // Keeps the distance from the first source column. Targets beyond the right or bottom edge
        // are skipped one by one, so the part that fits is still written.
        int64_t tx = x + dx - sx0;
        if (tx < 0 || tx >= width_) continue;
        for (int64_t j = 0; j <= sy1 - sy0; ++j) {
            int64_t y = yDown ? sy1 - j : sy0 + j;
            int64_t ty = y + dy - sy0;
            if (ty < 0 || ty >= height_) continue;
            const ScriptValue* from = source->Cell(static_cast<int32_t>(x), static_cast<int32_t>(y));
            ScriptValue copy = Value_MakeUndefined(); // source and target may be one cell
            Value_Assign(&copy, from);
            CombineCell(op, Cell(static_cast<int32_t>(tx), static_cast<int32_t>(ty)), &copy);
            Value_Free(&copy);
        }
    }
}

void CDS_Grid::GetSum(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    double sum = 0;
    VisitBox(RegionBox(x1, y1, x2, y2), [&](int32_t x, int32_t y) {
        // Every cell goes through DS_ArgReal here, whatever its kind, while GetDiskSum adds only
        // cells that are plain reals.
        sum += DS_ArgReal(Cell(x, y));
        return true;
    });
    Value_SetReal(out, sum);
}

void CDS_Grid::GetMean(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    double sum = 0;
    int64_t n = 0;
    VisitBox(RegionBox(x1, y1, x2, y2), [&](int32_t x, int32_t y) {
        // Other kinds count neither in the sum nor in the divisor: cells 2, "a" and 4 give 6 / 2 =
        // 3.
        if (Cell(x, y)->kind == VALUE_REAL) {
            sum += Cell(x, y)->real;
            ++n;
        }
        return true;
    });
    // Without a real cell the answer is 0, which also avoids dividing by zero.
    Value_SetReal(out, n ? sum / static_cast<double>(n) : 0.0);
}

void CDS_Grid::GetDiskSum(ScriptValue* out, double cx, double cy, double r) const
{
    double sum = 0;
    VisitDisk(DiskBox(cx, cy, r), cx, cy, r, [&](int32_t x, int32_t y) {
        if (Cell(x, y)->kind == VALUE_REAL) sum += Cell(x, y)->real;
        return true;
    });
    Value_SetReal(out, sum);
}

void CDS_Grid::GetDiskMean(ScriptValue* out, double cx, double cy, double r) const
{
    double sum = 0;
    int64_t n = 0;
    VisitDisk(DiskBox(cx, cy, r), cx, cy, r, [&](int32_t x, int32_t y) {
        if (Cell(x, y)->kind == VALUE_REAL) {
            sum += Cell(x, y)->real;
            ++n;
        }
        return true;
    });
    Value_SetReal(out, n ? sum / static_cast<double>(n) : 0.0);
}

namespace {
// The best cell of a visit: ties keep the earlier cell; a mix of strings and numbers prints one warning.
struct ExtremeSearch {
    // Selects the direction of the search and, in Finish, the function name printed in the
    // warning.
    bool max;
    // Points into the grid instead of copying, so the grid must not change between the first Offer
    // and Finish. Null means no cell was visited.
    const ScriptValue* best = nullptr;
    bool mixed = false;
    void Offer(const ScriptValue* c)
    {
        if (!best) {
            best = c;
            return;
        }
        // In release mode only a string met while the best is not a string counts as a mix: best 3
        // then "a" trips it, best "a" then 3 does not. Otherwise either order does.
        bool trips = g_DS.settings.releaseMode ? (!IsText(best) && IsText(c)) : (IsText(best) != IsText(c));
        if (trips) mixed = true;
        // A negative order means best is smaller than c: for a maximum, best 3 against 5 moves to
        // 5, while an order of 0 keeps the earlier cell.
        int32_t order = Value_Compare(best, c, g_DS.settings.precision);
        if (max ? order < 0 : order > 0) best = c;
    }
    void Finish(ScriptValue* out, bool disk) const
    {
        if (mixed)
            Console_Output("Warning:: %s called on grid with mix of strings and numerical values\n",
                           ExtremeName(max, disk));
        // With no cell visited, out is left untouched, unlike the sums and means, which write 0.
        if (best) Value_Assign(out, best);
    }
};
} // namespace

void CDS_Grid::GetMax(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    ExtremeSearch s{true};
    VisitBox(RegionBox(x1, y1, x2, y2), [&](int32_t x, int32_t y) {
        s.Offer(Cell(x, y));
        return true;
    });
    s.Finish(out, false);
}

void CDS_Grid::GetMin(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    ExtremeSearch s{false};
    VisitBox(RegionBox(x1, y1, x2, y2), [&](int32_t x, int32_t y) {
        s.Offer(Cell(x, y));
        return true;
    });
    s.Finish(out, false);
}

void CDS_Grid::GetDiskMax(ScriptValue* out, double cx, double cy, double r) const
{
    ExtremeSearch s{true};
    VisitDisk(DiskBox(cx, cy, r), cx, cy, r, [&](int32_t x, int32_t y) {
        s.Offer(Cell(x, y));
        return true;
    });
    s.Finish(out, true);
}

void CDS_Grid::GetDiskMin(ScriptValue* out, double cx, double cy, double r) const
{
    ExtremeSearch s{false};
    VisitDisk(DiskBox(cx, cy, r), cx, cy, r, [&](int32_t x, int32_t y) {
        s.Offer(Cell(x, y));
        return true;
    });
    s.Finish(out, true);
}

namespace {
// What a value search answers: 0 exists, 1 column, 2 row.
enum SearchAnswer { ANSWER_EXISTS, ANSWER_X, ANSWER_Y };

// Column and row searches report a miss as -1, which no cell can have; existence reports 1 or 0.
void Answer(ScriptValue* out, SearchAnswer what, bool found, int32_t x, int32_t y)
{
    if (what == ANSWER_EXISTS) Value_SetReal(out, found ? 1.0 : 0.0);
    else Value_SetReal(out, !found ? -1.0 : (what == ANSWER_X ? x : y));
}
} // namespace

namespace {
// The first visited cell equal to v, answered as its existence, column or row.
template <typename Walk>
void SearchValue(const CDS_Grid& grid, ScriptValue* out, SearchAnswer what, const ScriptValue* v, Walk walk)
{
    bool found = false;
    int32_t fx = -1, fy = -1;
    walk([&](int32_t x, int32_t y) {
        // Returning true moves on to the next cell. Columns are the outer loop, so with matches at
        // (2, 0) and (1, 3) the one at (1, 3) is found. Column and row searches walk alike, so on
        // an unchanged grid both describe the same cell.
        if (Value_Compare(grid.Cell(x, y), v, g_DS.settings.precision) != 0) return true;
        found = true;
        fx = x;
        fy = y;
        return false;
    });
    Answer(out, what, found, fx, fy);
}
} // namespace

// Expands inside a member function and captures its parameters by name, so the functions using it
// must keep the names x1, y1, x2 and y2. The auto parameter lets the walk accept the lambda that
// SearchValue builds.
#define DS_REGION_WALK [&](auto visit) { VisitBox(RegionBox(x1, y1, x2, y2), visit); }
// Needs parameters named cx, cy and r in the same way.
#define DS_DISK_WALK [&](auto visit) { VisitDisk(DiskBox(cx, cy, r), cx, cy, r, visit); }

void CDS_Grid::ValueExists(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* v) const
{
    SearchValue(*this, out, ANSWER_EXISTS, v, DS_REGION_WALK);
}
void CDS_Grid::ValueX(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* v) const
{
    SearchValue(*this, out, ANSWER_X, v, DS_REGION_WALK);
}
void CDS_Grid::ValueY(ScriptValue* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const ScriptValue* v) const
{
    SearchValue(*this, out, ANSWER_Y, v, DS_REGION_WALK);
}
void CDS_Grid::ValueDiskExists(ScriptValue* out, double cx, double cy, double r, const ScriptValue* v) const
{
    SearchValue(*this, out, ANSWER_EXISTS, v, DS_DISK_WALK);
}
void CDS_Grid::ValueDiskX(ScriptValue* out, double cx, double cy, double r, const ScriptValue* v) const
{
    SearchValue(*this, out, ANSWER_X, v, DS_DISK_WALK);
}
void CDS_Grid::ValueDiskY(ScriptValue* out, double cx, double cy, double r, const ScriptValue* v) const
{
    SearchValue(*this, out, ANSWER_Y, v, DS_DISK_WALK);
}
