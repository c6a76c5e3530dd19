// Motion grids: cell and rectangle edits with clamping, blocking instances, and the breadth-first search
// with its path points, diagonal rule and tie order.
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/InstanceTestSupport.h"

#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/Path.h"

namespace {

class Grids : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        Path_Reset();
        MotionGrid_FreeAll();
        path = Path_Add();
    }
    void TearDown() override
    {
        MotionGrid_FreeAll();
        Path_Free();
        InstanceWorld::TearDown();
    }
    std::vector<std::pair<float, float>> Points()
    {
        std::vector<std::pair<float, float>> out;
        CPath* p = Path_Data(path);
        for (int32_t i = 0; i < p->PointCount(); ++i) out.push_back({p->GetPoint(i).x, p->GetPoint(i).y});
        return out;
    }
    bool AllCellsAtMostZero(int32_t grid, int32_t h, int32_t v)
    {
        for (int32_t i = 0; i < h; ++i)
            for (int32_t j = 0; j < v; ++j)
                if (MotionGrid_GetCell(grid, i, j) > 0) return false;
        return true;
    }
    int32_t path = -1;
};

using PointList = std::vector<std::pair<float, float>>;

TEST_F(Grids, TableCellsAndRectanglesClamp)
{
    int32_t a = MotionGrid_Create(100, 50, 4, 3, 10, 10);
    int32_t b = MotionGrid_Create(0, 0, 1, 1, 8, 8);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    MotionGrid_Destroy(a);
    EXPECT_EQ(MotionGrid_Create(0, 0, 2, 2, 8, 8), 0); // the free slot is reused
    MotionGrid_Destroy(0);
    a = MotionGrid_Create(100, 50, 4, 3, 10, 10);
    MotionGrid_AddCell(a, 9, 9); // ignored
    EXPECT_EQ(MotionGrid_GetCell(a, 4, 0), -1);
    EXPECT_EQ(MotionGrid_GetCell(a, 0, 0), 0);
    EXPECT_EQ(MotionGrid_GetCell(7, 0, 0), -1);
    MotionGrid_AddRectangle(a, 125, 65, 500, 500); // past the right and bottom edges
    EXPECT_EQ(MotionGrid_GetCell(a, 2, 1), -1);
    EXPECT_EQ(MotionGrid_GetCell(a, 3, 2), -1);
    EXPECT_EQ(MotionGrid_GetCell(a, 1, 1), 0);
    MotionGrid_ClearAll(a);
    MotionGrid_AddRectangle(a, 91, 50, 95, 50); // ends less than a cell left of the grid: column 0
    EXPECT_EQ(MotionGrid_GetCell(a, 0, 0), -1);
    MotionGrid_ClearRectangle(a, 0, 0, 1000, 1000);
    EXPECT_EQ(MotionGrid_GetCell(a, 0, 0), 0);
    MotionGrid_AddRectangle(-1, 0, 0, 10, 10); // bad grid: nothing
}

TEST_F(Grids, NonPositiveSizesGiveASafeGrid)
{
    int32_t empty = MotionGrid_Create(0, 0, -3, 2, 10, 10);
    MotionGrid_AddRectangle(empty, 0, 0, 100, 100);
    EXPECT_EQ(MotionGrid_GetCell(empty, 0, 0), -1);
    EXPECT_FALSE(MotionGrid_Path(empty, path, 0, 0, 5, 5, true));
    int32_t flat = MotionGrid_Create(0, 0, 2, 2, 0, -4); // cell sizes below 1 count as 1
    MotionGrid_AddRectangle(flat, 1, 1, 1, 1);
    EXPECT_EQ(MotionGrid_GetCell(flat, 1, 1), -1);
    EXPECT_TRUE(MotionGrid_Path(flat, path, 0, 0, 1, 0, false));
}

TEST_F(Grids, InstancesBlockTheCellsOfTheirBox)
{
    TestSprites()[0] = MakeSprite(15, 5, 0, 0);
    AddObject(0, -1, 0, 0);
    int32_t g = MotionGrid_Create(0, 0, 5, 5, 10, 10);
    MotionGrid_AddInstances(g, Create(0, 12, 12), false); // box 12..26 × 12..16
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t j = 0; j < 5; ++j)
            EXPECT_EQ(MotionGrid_GetCell(g, i, j), (i == 1 || i == 2) && j == 1 ? -1 : 0) << i << "," << j;
    MotionGrid_AddInstances(g, nullptr, true);
}

TEST_F(Grids, SearchRejectsBadEndsAndSameCellGivesTwoPoints)
{
    int32_t g = MotionGrid_Create(0, 0, 4, 4, 10, 10);
    MotionGrid_AddCell(g, 3, 3);
    EXPECT_FALSE(MotionGrid_Path(g, path, -1, 5, 15, 5, false));
    EXPECT_FALSE(MotionGrid_Path(g, path, 5, 5, 40, 5, false));
    EXPECT_FALSE(MotionGrid_Path(g, path, 5, 5, 35, 35, false));
    EXPECT_FALSE(MotionGrid_Path(g, 42, 5, 5, 15, 5, false));
    EXPECT_FALSE(MotionGrid_Path(9, path, 5, 5, 15, 5, false));
    EXPECT_TRUE(MotionGrid_Path(g, path, 2, 3, 7, 8, true));
    EXPECT_EQ(Points(), (PointList{{2, 3}, {7, 8}}));
    EXPECT_TRUE(AllCellsAtMostZero(g, 4, 4));
}

TEST_F(Grids, PathRunsThroughCellCentresInBacktrackingOrder)
{
    int32_t g = MotionGrid_Create(0, 0, 3, 3, 10, 10);
    // From cell (0, 0) to (2, 2) without diagonals: backtracking from the goal prefers left, then up.
    ASSERT_TRUE(MotionGrid_Path(g, path, 1, 1, 28, 27, false));
    EXPECT_EQ(Points(), (PointList{{1, 1}, {5, 15}, {5, 25}, {15, 25}, {28, 27}}));
    EXPECT_TRUE(AllCellsAtMostZero(g, 3, 3));
    ASSERT_TRUE(MotionGrid_Path(g, path, 1, 1, 28, 27, true));
    EXPECT_EQ(Points(), (PointList{{1, 1}, {15, 15}, {28, 27}}));
    EXPECT_FALSE(Path_Data(path)->Closed());
}

TEST_F(Grids, DiagonalsNeverCutABlockedCorner)
{
    // . #      An L-shaped corridor: (0,0) -> (0,1) -> (1,1). The diagonal (0,0)-(1,1) passes the
    // . .      blocked corner (1,0) and is not taken.
    int32_t g = MotionGrid_Create(0, 0, 2, 2, 10, 10);
    MotionGrid_AddCell(g, 1, 0);
    ASSERT_TRUE(MotionGrid_Path(g, path, 5, 5, 15, 15, true));
    EXPECT_EQ(Points(), (PointList{{5, 5}, {5, 15}, {15, 15}}));
    // Two diagonal neighbours separated by blocked orthogonal cells are never joined.
    MotionGrid_AddCell(g, 0, 1);
    EXPECT_FALSE(MotionGrid_Path(g, path, 5, 5, 15, 15, true));
    EXPECT_TRUE(AllCellsAtMostZero(g, 2, 2));

    // . . . # # #   Backtracking from G, the first neighbour one step nearer in the search order is the
    // . . . . . .   diagonal (2,3) past the blocked corner (1,3); the path takes the next one, (2,1).
    // . . . # S .
    // G # . . . .
    g = MotionGrid_Create(0, 0, 6, 4, 10, 10);
    for (auto [i, j] : {std::pair{1, 3}, {3, 0}, {3, 2}, {4, 0}, {5, 0}}) MotionGrid_AddCell(g, i, j);
    ASSERT_TRUE(MotionGrid_Path(g, path, 45, 25, 5, 35, true));
    EXPECT_EQ(Points(), (PointList{{45, 25}, {45, 15}, {35, 15}, {25, 15}, {15, 25}, {5, 25}, {5, 35}}));
}

TEST_F(Grids, LargeOpenGridGrowsTheQueue)
{
    // From the centre with diagonals the front is a square ring of about 8r cells: past 4096 at r = 750.
    int32_t g = MotionGrid_Create(0, 0, 1501, 1501, 1, 1);
    ASSERT_TRUE(MotionGrid_Path(g, path, 750, 750, 0, 0, true));
    EXPECT_EQ(Path_Data(path)->PointCount(), 751); // start, 749 centres, goal
    EXPECT_EQ(Path_Data(path)->GetPoint(1).x, 749);
    EXPECT_TRUE(AllCellsAtMostZero(g, 1501, 1501));
}

TEST_F(Grids, CopyIntoADsGridChecksIndexAndSize)
{
    DS_ResetAll();
    int32_t g = MotionGrid_Create(0, 0, 2, 3, 10, 10);
    MotionGrid_AddCell(g, 1, 2);
    ErrorCapture errors;
    MotionGrid_ToDSGrid(g, 5);
    EXPECT_NE(errors.text().find("Invalid source or destination grid"), std::string::npos);
    errors.reset();
    MotionGrid_ToDSGrid(g, DS_AllocGridSlot(3, 2));
    EXPECT_NE(errors.text().find("Error, grid sizes do not match (mp_grid_to_ds_grid) "), std::string::npos);
    int32_t target = DS_AllocGridSlot(2, 3);
    MotionGrid_ToDSGrid(g, target);
    EXPECT_EQ(DS_GetGrid(target)->Cell(1, 2)->real, -1);
    EXPECT_EQ(DS_GetGrid(target)->Cell(0, 2)->real, 0);
    DS_ResetAll();
}

} // namespace
