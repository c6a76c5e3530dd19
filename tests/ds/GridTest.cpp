// Grid container and built-ins: regions, disks, transfers, statistics, searches, sorting and bounds.
#include "tests/ds/DSTestSupport.h"

#include <cmath>

#include "runner/ds/DSGrid.h"

namespace {

using GridTest = DSTest;

// A grid whose cell (x, y) holds the real 10 * x + y.
void Number(CDS_Grid& g)
{
    for (int32_t x = 0; x < g.Width(); ++x)
        for (int32_t y = 0; y < g.Height(); ++y) {
            // Tens give the column and units the row, so each cell of these small grids has its
            // own value and a result shows which cells it came from.
            Val v = 10 * x + y;
            g.SetCell(x, y, &v);
        }
}

std::vector<std::pair<int, int>> Visited(CDS_Grid& g, double cx, double cy, double r)
{
    // Mark the disk with set, then read back which cells changed, in visiting order.
    std::vector<std::pair<int, int>> out;
    // Clearing to 0 first leaves 1.0 as the mark of the disk alone, whatever an earlier call
    // wrote.
    Val zero = 0.0, one = 1.0;
    g.Clear(&zero);
    g.CombineDisk(DS_GRID_SET, cx, cy, r, &one);
    // The outer loop runs over x, so the expected lists are ordered by column and then by row.
    for (int32_t x = 0; x < g.Width(); ++x)
        for (int32_t y = 0; y < g.Height(); ++y)
            if (g.Cell(x, y)->real == 1.0) out.push_back({x, y});
    return out;
}

TEST_F(GridTest, RegionsClipAndSwapCorners)
{
    CDS_Grid g;
    g.Init(4, 3);
    Number(g);
    Val a, b;
    g.GetSum(&a, 0, 0, 1, 1);
    // The same corners in reverse order must give the same region: 0 + 1 + 10 + 11 = 22 both
    // times.
    g.GetSum(&b, 1, 1, 0, 0);
    EXPECT_EQ(a.real(), 0 + 1 + 10 + 11);
    EXPECT_EQ(b.real(), a.real());
    // A region wholly outside the grid has no cells. Sum and mean then give 0, while the maximum
    // leaves its output as it was, which the "keep" text shows.
    g.GetSum(&a, 9, 9, 12, 12);
    g.GetMean(&b, 9, 9, 12, 12);
    EXPECT_EQ(a.real(), 0);
    EXPECT_EQ(b.real(), 0);
    Val untouched = "keep";
    g.GetMax(&untouched, 9, 9, 12, 12);
    EXPECT_EQ(untouched.text(), "keep");
}

TEST_F(GridTest, DisksCoverCellsByTheirIntegerCentres)
{
    CDS_Grid g;
    g.Init(5, 5);
    // With radius 1 the four direct neighbours lie at distance 1 and belong to the disk; the
    // diagonal ones, at about 1.41, do not.
    EXPECT_EQ(Visited(g, 2, 2, 1), (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}));
    EXPECT_EQ(Visited(g, 2, 2, 0), (std::vector<std::pair<int, int>>{{2, 2}}));
    // The cells nearest to (2.5, 2.5) are about 0.71 away, so a radius of 0.4 reaches none.
    EXPECT_TRUE(Visited(g, 2.5, 2.5, 0.4).empty());
    EXPECT_TRUE(Visited(g, NAN, 2, 1).empty());
}

TEST_F(GridTest, CombineJoinsTextsAndAddsNumbers)
{
    CDS_Grid g;
    g.Init(1, 1);
    Val x = "x", y = "y", five = 5.0, two = 2.0;
    struct Step {
        int32_t op;
        Val start, value;
        // Adding joins two texts, but when just one side is a text the added value replaces the
        // cell. Multiplying a text leaves it alone, and so does the operation 9, which matches
        // none of the others.
        Val expected;
    } steps[] = {
        {DS_GRID_ADD, x, five, five},
        {DS_GRID_ADD, x, y, "xy"},
        {DS_GRID_MULTIPLY, x, two, x},
        {DS_GRID_ADD, two, five, 7.0},
        {DS_GRID_MULTIPLY, two, five, 10.0},
        {DS_GRID_ADD, five, x, x},
        {9, two, five, two},
    };
    for (const Step& s : steps) {
        // The cell is set anew for every step, so no step depends on the result of the one before.
        g.SetCell(0, 0, &s.start);
        g.CombineCell(s.op, g.Cell(0, 0), &s.value);
        EXPECT_EQ(Value_Compare(g.Cell(0, 0), &s.expected, 0), 0) << "op " << s.op;
    }
}

TEST_F(GridTest, ExtremesWarnOnMixedKinds)
{
    CDS_Grid g;
    g.Init(1, 3);
    Val one = 1.0, a = "a", three = 3.0;
    g.SetCell(0, 0, &one);
    g.SetCell(0, 1, &a);
    g.SetCell(0, 2, &three);
    Val out;
    g.GetMax(&out, 0, 0, 0, 2);
    // Texts rank above reals, so "a" is the maximum although 3 is the largest number, and the
    // minimum stays 1.
    EXPECT_EQ(out.text(), "a");
    EXPECT_NE(errors.text().find("Warning:: ds_grid_get_max called on grid with mix of strings and numerical values\n"),
              std::string::npos);
    errors.reset();
    g.GetMin(&out, 0, 0, 0, 2);
    EXPECT_EQ(out.real(), 1.0);
    EXPECT_EQ(errors.text(), "Warning:: ds_grid_get_min called on grid with mix of strings and numerical values\n");
}

TEST_F(GridTest, MeanCountsPlainRealsOnly)
{
    CDS_Grid g;
    g.Init(3, 1);
    Val a = 2.0, b = Val::Int32(4), c = 6.0;
    g.SetCell(0, 0, &a);
    g.SetCell(1, 0, &b);
    g.SetCell(2, 0, &c);
    Val mean, sum;
    g.GetMean(&mean, 0, 0, 2, 0);
    g.GetSum(&sum, 0, 0, 2, 0);
    EXPECT_EQ(mean.real(), 4.0);
    // The int32 cell takes part in the sum: 2 + 4 + 6 = 12.
    EXPECT_EQ(sum.real(), 12.0);
}

TEST_F(GridTest, SearchesReportLeftmostThenTopmost)
{
    CDS_Grid g;
    g.Init(5, 5);
    Val hit = 7.0;
    g.SetCell(3, 0, &hit);
    g.SetCell(1, 4, &hit);
    Val x, y, exists;
    // The matches are at (3, 0) and (1, 4). The leftmost column wins over the topmost row, so both
    // searches report the second one: x is 1 and y is 4.
    g.ValueX(&x, 0, 0, 4, 4, &hit);
    g.ValueY(&y, 0, 0, 4, 4, &hit);
    // This region starts at column 2 and leaves out (1, 4), so only the match at (3, 0) can
    // answer.
    g.ValueExists(&exists, 2, 0, 4, 4, &hit);
    EXPECT_EQ(x.real(), 1);
    EXPECT_EQ(y.real(), 4);
    EXPECT_EQ(exists.real(), 1);
    Val absent = 8.0;
    // A value that is not found gives -1, which is no valid column.
    g.ValueX(&x, 0, 0, 4, 4, &absent);
    g.ValueDiskExists(&exists, 3, 0, 0.5, &hit);
    EXPECT_EQ(x.real(), -1);
    EXPECT_EQ(exists.real(), 1);
}

TEST_F(GridTest, RegionTransferOntoItselfReadsBeforeWriting)
{
    CDS_Grid g;
    g.Init(4, 1);
    Number(g); // 0 10 20 30
    // Columns 0 to 2 move one to the right within the same grid. Writing each cell before reading
    // the next would spread the 0 across the row instead of giving 0 0 10 20.
    g.ApplyRegion(DS_GRID_SET, &g, 0, 0, 2, 0, 1, 0);
    EXPECT_EQ(g.Cell(0, 0)->real, 0);
    EXPECT_EQ(g.Cell(1, 0)->real, 0);
    EXPECT_EQ(g.Cell(2, 0)->real, 10);
    EXPECT_EQ(g.Cell(3, 0)->real, 20);
    g.ApplyRegion(DS_GRID_SET, &g, 1, 0, 3, 0, 0, 0); // leftwards
    EXPECT_EQ(g.Cell(0, 0)->real, 0);
    EXPECT_EQ(g.Cell(1, 0)->real, 10);
    EXPECT_EQ(g.Cell(2, 0)->real, 20);

    CDS_Grid other;
    other.Init(2, 2);
    Number(other);
    // With offset -1 the source's column 0 falls outside and its cell (1, 0), holding 10, lands on
    // (0, 0). Its second row has no place in a grid one cell high.
    g.ApplyRegion(DS_GRID_ADD, &other, 0, 0, 1, 1, -1, 0); // a negative offset cuts the source's left
    EXPECT_EQ(g.Cell(0, 0)->real, 0 + 10);
}

TEST_F(GridTest, ResizeCopyAndSelfCopy)
{
    CDS_Grid g;
    g.Init(3, 3);
    Number(g);
    // Shrinking the width drops column 2, and the new row 3 is filled with 0, while the cells
    // common to both sizes keep their values.
    g.Resize(2, 4);
    EXPECT_EQ(g.Width(), 2);
    EXPECT_EQ(g.Height(), 4);
    EXPECT_EQ(g.Cell(1, 2)->real, 12);
    EXPECT_EQ(g.Cell(1, 3)->real, 0);
    g.Copy(&g);
    EXPECT_EQ(g.Cell(1, 2)->real, 12) << "copying a grid onto itself keeps its content";
    CDS_Grid h;
    // The target was never given a size of its own; Copy takes over the source's dimensions along
    // with its cells.
    h.Copy(&g);
    EXPECT_EQ(h.Width(), 2);
    EXPECT_EQ(h.Cell(1, 1)->real, 11);
}

TEST_F(GridTest, SortMovesWholeRows)
{
    CDS_Grid g;
    g.Init(2, 4);
    double keys[] = {3, 1, 4, 2};
    for (int y = 0; y < 4; ++y) {
        // The second column holds each row's original number, which shows whether whole rows move
        // or only the keys. In descending order key 4 comes first and brings its tag 2.
        Val k = keys[y], tag = y;
        g.SetCell(0, y, &k);
        g.SetCell(1, y, &tag);
    }
    g.Sort(5, 1);
    EXPECT_EQ(g.Cell(0, 0)->real, 3) << "a column outside the grid changes nothing";
    g.Sort(0, -1);
    EXPECT_EQ(g.Cell(0, 0)->real, 4);
    EXPECT_EQ(g.Cell(1, 0)->real, 2) << "the row moved with its key";
    g.Sort(0, 1);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(g.Cell(0, y)->real, y + 1);
}

TEST_F(GridTest, BuiltinsReportOutOfBoundsAndMissingGrids)
{
    // The fixture empties the tables before each test, so the first grid gets index 0, the number
    // the messages name.
    int32_t grid = Call(F_DsGridCreate, {10, 5}).real();
    // Width 10 allows columns 0 to 9, so 10 is the first one outside.
    Call(F_DsGridSet, {grid, 10, 0, 1});
    EXPECT_EQ(errors.text(), "Grid 0, index out of bounds writing [10,0] - size is [10,5]\n");
    errors.reset();
    // A read outside the grid reports the same wording as a write and leaves its result undefined.
    EXPECT_EQ(Call(F_DsGridGet, {grid, 0, -1}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(errors.text(), "Grid 0, index out of bounds writing [0,-1] - size is [10,5]\n");
    errors.reset();
    Call(F_DsGridAdd, {grid, 7, 9, 1});
    EXPECT_EQ(errors.text(), "Grid 0, index out of bounds writing [7,9] - size is [10,5]\n");

    Call(F_DsGridSet, {grid, 2, 3, 5});
    // The post form stores 6 but returns the 5 that was there before.
    EXPECT_EQ(Call(F_DsGridSetPost, {grid, 2, 3, 6}).real(), 5);
    EXPECT_EQ(Call(F_DsGridGet, {grid, 2, 3}).real(), 6);

    errors.reset();
    Call(F_DsGridDestroy, {grid});
    EXPECT_EQ(Call(F_DsGridWidth, {grid}).real(), 0);
    EXPECT_NE(errors.text().find("Data structure with index does not exist."), std::string::npos);
}

TEST_F(GridTest, NonValidatingAccessorsStayInside)
{
    int32_t grid = Call(F_DsGridCreate, {2, 2}).real();
    Call(F_DsGridSetFast, {grid, 1, 1, 9});
    EXPECT_EQ(Call(F_DsGridGetFast, {grid, 1, 1}).real(), 9);
    // Column 2 is just outside a width of 2. The write is dropped without a message, and reads
    // outside the grid or from a missing grid give undefined just as quietly.
    Call(F_DsGridSetFast, {grid, 2, 0, 9});
    EXPECT_EQ(Call(F_DsGridGetFast, {grid, 5, 5}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call(F_DsGridGetFast, {grid + 3, 0, 0}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(GridTest, ResizeToNothingIsFatal)
{
    // No grid exists yet, so index 0 is refused as missing, although the width of 0 is invalid
    // too.
    Call(F_DsGridResize, {0, 0, 3});
    EXPECT_NE(errors.text().find("Data structure with index does not exist."), std::string::npos);
    errors.reset();
    int32_t grid = Call(F_DsGridCreate, {2, 2}).real();
    Call(F_DsGridResize, {grid, 0, 3});
    EXPECT_NE(errors.text().find("Can not resize a grid with a dimension of <=0"), std::string::npos);
    // The refused resize leaves the grid at its old width.
    EXPECT_EQ(DS_GetGrid(grid)->Width(), 2);
}

} // namespace
