// The enemies' path grids: cell counts from the room size, the object lists with their precise flags in
// call order, and the cells that placed blockout, buildings and their descendants cover.
#include "tests/game/scripts/AiRoom.h"

namespace {

// Fixture for the grid tests. Spied calls are tied to a grid by the id in their first argument,
// and single cells are read back from the runner, so a test can check both what a script asked for
// and what the grid then holds.
class AiGrids : public AiRoom {
protected:
    // The objects and precise flags of one grid's mp_grid_add_instances calls, as "object:flag".
    std::vector<std::string> ListOf(const std::string& grid) const
    {
        std::vector<std::string> out;
        // A recorded call reads "grid,object,flag": for grid "2" the call "2,57,1" becomes "57:1",
        // while calls on other grids are skipped. The list stays empty unless the test has spied
        // on mp_grid_add_instances.
        for (const std::string& call : CallsOf("mp_grid_add_instances")) {
            size_t comma = call.find(',');
            if (call.substr(0, comma) != grid) continue;
            std::string rest = call.substr(comma + 1);
            out.push_back(rest.replace(rest.find(','), 1, ":"));
        }
        return out;
    }
    static std::string Entry(int object, int precise) { return std::to_string(object) + ":" + std::to_string(precise); }
    // Gives 0 for a free cell and -1 for a blocked one. A cell outside the grid also reads -1, so
    // -1 proves an edge only while no obstacle stands there.
    static int Cell(const Value& grid, int i, int j) { return Builtin("mp_grid_get_cell", {grid, i, j}).Int(); }
};

TEST_F(AiGrids, EachScriptAddsItsObjectListInOrderOverTheWholeRoom)
{
    SpyOn("mp_grid_create");
    SpyOn("mp_grid_add_instances");
    // A cell size of 8 divides this room exactly, into 125 by 61, while 16 leaves half a cell each
    // way, 62.5 by 30.5, so one room covers both cases.
    FixtureRoom([](datafile::RoomDef& room) {
        room.width = 1000;
        room.height = 488;
    });
    std::string pf, basic, trace;
    std::vector<int> edges;
    OnCreate([&] {
        // The expected mp_grid_create calls below follow this order, so moving a call here means
        // moving its entry there.
        Value fine = CallScript("set_pf_grid", {8}), coarse = CallScript("set_pf_grid", {16});
        Value linkGrid = CallScript("set_pf_basic_grid", {8}), traceGrid = CallScript("set_trace_grid", {16});
        pf = fine.Text();
        basic = linkGrid.Text();
        trace = traceGrid.Text();
        // The last partial column and row are left out: 1000 / 16 gives 62 columns, 488 / 16 gives 30 rows.
        edges = {Cell(coarse, 61, 29), Cell(coarse, 62, 0), Cell(coarse, 0, 30), Cell(fine, 124, 60), Cell(fine, 125, 0)};
        EXPECT_NE(fine.Text(), coarse.Text()); // two calls, two grids
    });
    EXPECT_EQ(Run(), 0) << console;
    // The scripts hand over the unrounded quotient, 62.50 and not 62; the cut to whole cells
    // happens in mp_grid_create.
    EXPECT_EQ(CallsOf("mp_grid_create"), (std::vector<std::string>{"0,0,125,61,8,8", "0,0,62.50,30.50,16,16",
                                                                     "0,0,125,61,8,8", "0,0,62.50,30.50,16,16"}));
    EXPECT_EQ(edges, (std::vector<int>{0, -1, -1, 0, -1}));
    // The comparison is by position, so a swapped pair fails just as a missing object or a changed
    // flag does. The 16-pixel grid's calls carry another id and are dropped by ListOf.
    EXPECT_EQ(ListOf(pf), (std::vector<std::string>{
                              Entry(obj_Blockout_LargeSquare, 0), Entry(obj_Blockout_Oct, 0), Entry(obj_Blockout_Cap_Ship, 0),
                              Entry(obj_Blockout_Circle, 0), Entry(obj_BlockoutRampLeft, 1), Entry(obj_Barrier, 0),
                              Entry(obj_pf_tweaker, 1), Entry(obj_pf_tweaker_small, 1), Entry(obj_pf_tweak_circle, 1),
                              Entry(obj_NoDamage_Blockout, 0), Entry(obj_Blockout_Diamond, 0), Entry(obj_Destructable_New, 0)}));
    EXPECT_EQ(ListOf(basic), (std::vector<std::string>{Entry(obj_Blockout_LargeSquare, 0), Entry(obj_BlockoutRampLeft, 1),
                                                        Entry(obj_pf_tweaker, 0), Entry(obj_pf_tweaker_small, 0),
                                                        Entry(obj_pf_tweak_circle, 0)}));
    EXPECT_EQ(ListOf(trace), (std::vector<std::string>{
                                 Entry(obj_Blockout_LargeSquare, 0), Entry(obj_Blockout_Oct, 0), Entry(obj_Blockout_Circle, 0),
                                 Entry(obj_BlockoutRampLeft, 1), Entry(obj_pf_tweaker, 0), Entry(obj_pf_tweak_circle, 0),
                                 Entry(obj_NoDamage_Blockout, 0), Entry(obj_Blockout_Diamond, 0)}));
}

TEST_F(AiGrids, PlacedObstaclesBlockTheirCells)
{
    DefineLevel();
    // A 64-pixel box at (100, 100) covers pixels 68..131: cells 4..8 of 16 pixels.
    struct Case {
        const char* what;
        int object, x;
        bool inPathGrid, inLinkGrid;
    } cases[] = {
        {"large square", obj_Blockout_LargeSquare, 100, true, true},
        {"capital-ship square (a descendant)", obj_Blockout_Cap_Ship_Square, 250, true, false},
        {"destructible building", obj_Destructable_New, 400, true, false},
        {"water (not listed)", obj_Water, 550, false, false},
    };
    std::vector<std::string> got;
    bool emptyIsFree = true;
    OnCreate([&] {
        // A grid is filled from the instances present when its script runs, so this one has to be
        // made before the obstacles are placed and the next two after.
        Value empty = CallScript("set_pf_grid", {16});
        // The room must hold at least 640 by 480 pixels, since a cell beyond the grid would read
        // -1 and count as blocked.
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 30; ++j)
                if (Cell(empty, i, j) != 0) emptyIsFree = false;
        for (const Case& c : cases) instance_create(c.x, 100, c.object);
        Value pathGrid = CallScript("set_pf_grid", {16}), linkGrid = CallScript("set_pf_basic_grid", {16});
        for (const Case& c : cases) {
            // The outermost columns the box covers. For x 250 the pixels 218..281 give columns
            // 13..17; for x 400 the pixels 368..431 start on a cell border and give only 23..26.
            int first = (c.x - 32) / 16, last = (c.x + 31) / 16;
            std::string text = c.what;
            // Five probes per grid: left of the box, its top left and bottom right cells, right of
            // it, and below it in row 9.
            for (const Value& grid : {pathGrid, linkGrid})
                text += " " + std::to_string(Cell(grid, first - 1, 5)) + "," + std::to_string(Cell(grid, first, 4)) + "," +
                        std::to_string(Cell(grid, last, 8)) + "," + std::to_string(Cell(grid, last + 1, 8)) + "," +
                        std::to_string(Cell(grid, first, 9));
            got.push_back(text);
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_TRUE(emptyIsFree);
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto cells = [](bool blocked) { return blocked ? std::string("0,-1,-1,0,0") : std::string("0,0,0,0,0"); };
        EXPECT_EQ(got[i], std::string(cases[i].what) + " " + cells(cases[i].inPathGrid) + " " + cells(cases[i].inLinkGrid));
    }
}

} // namespace
