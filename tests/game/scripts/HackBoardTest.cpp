// The hacking board made at random: its hidden cells counted, every hint checked against its neighbours
// within the row, and the two prints of the board and of its working board.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"

namespace {

class HackBoard : public GameHarness {};

// The hint a cell of a six-wide board of `cells` should carry, from its neighbours within its row and the
// rows above and below.
double Hint(const std::vector<double>& cells, size_t at)
{
    const size_t width = 6;
    bool blue = false, red = false;
    auto look = [&](long n) {
        if (n < 0 || n >= long(cells.size())) return;
        blue = blue || cells[size_t(n)] == 5;
        red = red || cells[size_t(n)] == 2;
    };
    if (at % width != 0) look(long(at) - 1);
    if (at % width != 5) look(long(at) + 1);
    look(long(at) - long(width));
    look(long(at) + long(width));
    if (blue && red) return 3;
    if (blue) return 1;
    if (red) return 4;
    return 6;
}

} // namespace

TEST_F(HackBoard, HidesTwoBlueAndThreeRedCellsAndHintsAtTheirNeighbours)
{
    std::vector<std::vector<double>> boards;
    OnCreate([&] {
        for (int seed = 1; seed <= 40; ++seed) {
            random_set_seed(seed);
            Value board = CallScript("hack_generate_board", {24, 6, 2, 3});
            std::vector<double> cells;
            for (int i = 0; i < array_length_1d(board).Int(); ++i) cells.push_back(Value(board[i]).Real());
            boards.push_back(cells);
        }
    });
    Run(1);
    ASSERT_EQ(boards.size(), 40u);
    for (const std::vector<double>& cells : boards) {
        ASSERT_EQ(cells.size(), 24u);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), 5.0), 2);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), 2.0), 3);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] != 5 && cells[i] != 2) {
                EXPECT_EQ(cells[i], Hint(cells, i)) << "cell " << i;
            }
        }
    }
    // Each call prints the board in four lines of six codes, then the working board with its margins.
    size_t at = console.find("Board contents:\n");
    ASSERT_NE(at, std::string::npos);
    size_t temp = console.find("Temp board contents:\n", at);
    ASSERT_NE(temp, std::string::npos);
    std::string rows = console.substr(at + 16, temp - at - 16);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4);
    EXPECT_EQ(rows.size(), 4u * 7u);
    size_t next = console.find("Board contents:\n", temp);
    std::string margins = console.substr(temp + 21, next - temp - 21);
    EXPECT_EQ(std::count(margins.begin(), margins.end(), '\n'), 6);
}
