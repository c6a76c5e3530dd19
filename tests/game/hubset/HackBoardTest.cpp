// The memory-cell puzzle: the board lays out its 24 cells from the generated board, a revealed blue or red
// cell is counted once, the board's right-hand strip leaves, and its end takes its cells along.
#include "tests/game/hubset/HubSetFixture.h"

TEST_F(HubSetTest, HackBoardLaysOutItsCellsAndCountsEachFindOnce)
{
    SpyOn("room_goto");
    EmptyRooms({rm_level_select});
    kit::Value board;
    std::vector<double> codes, cellX, cellY, opens;
    double blueCell = -1, redCell = -1, afterBlue = -1, afterAgain = -1, afterRed = -1, cellsLeft = -1;
    OnCreate([&] {
        board = instance_create(100, 80, obj_Hack_Board);
        for (int i = 0; i < 24; ++i) {
            Value cell = of(board)[new_mem][i];
            codes.push_back(Value(of(board)[board_values][i]).Real());
            cellX.push_back(Value(of(cell)[x]).Real());
            cellY.push_back(Value(of(cell)[y]).Real());
            opens.push_back(Real(cell, memory_open));
            if (blueCell < 0 && opens.back() == 5) blueCell = i;
            if (redCell < 0 && opens.back() == 2) redCell = i;
        }
    });
    Steps([&](int step) {
        // A press on a cell: its left-press event, as the runner performs it under the pointer.
        auto press = [&](double cell) { Perform(of(board)[new_mem][int(cell)], ev_mouse, ev_left_press); };
        if (step == 1) {
            press(blueCell);
            afterBlue = Real(board, win_count);
            press(blueCell);
            afterAgain = Real(board, win_count);
            press(redCell);
            afterRed = Real(board, fail_count);
            WITH(board) { instance_destroy(); }
            cellsLeft = Value(instance_number(obj_Hack_Memory)).Real();
        }
    });
    RunCatalogue(2);
    ASSERT_EQ(codes.size(), 24u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 5.0), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 2.0), 3);
    EXPECT_EQ(opens, codes);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(cellX[size_t(i)], 100 + 48 * (i % 6)) << i;
        EXPECT_EQ(cellY[size_t(i)], 80 + 48 * (i / 6)) << i;
    }
    std::vector<std::string> made = Lines("Creating Mem at: ");
    ASSERT_EQ(made.size(), 24u);
    EXPECT_EQ(made[0], "Creating Mem at: 100:80");
    EXPECT_EQ(made[7], "Creating Mem at: 148:128");
    EXPECT_EQ(afterBlue, 3);
    EXPECT_EQ(afterAgain, 3); // a revealed cell counts once
    EXPECT_EQ(afterRed, 4);
    EXPECT_EQ(Lines("Mem clicked").size(), 3u);
    EXPECT_EQ(cellsLeft, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// The right-hand strip: a press beyond x + 338 leaves for the level select, one left of it does nothing.
TEST_F(HubSetTest, HackBoardStripLeavesForTheLevelSelect)
{
    SpyOn("room_goto");
    EmptyRooms({rm_level_select});
    Drawing();
    kit::Value board;
    std::vector<size_t> rooms;
    OnCreate([&] { board = instance_create(100, 80, obj_Hack_Board); });
    Steps([&](int step) {
        // The board's origin is (32, 64) inside its picture: its box spans x 68 .. 484 and y 16 .. 336.
        if (step == 1) ClickRoom(100 + 330, 200); // x + 330: on the board, short of the strip
        if (step == 3) rooms.push_back(CallsOf("room_goto").size());
        if (step == 3) ClickRoom(100 + 340, 200);
    });
    RunCatalogue(5);
    if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0);
    EXPECT_EQ(rooms, (std::vector<size_t>{0})); // the press short of the strip left nothing
    EXPECT_EQ(Rooms(), (std::vector<std::string>{std::to_string(rm_level_select)}));
}
