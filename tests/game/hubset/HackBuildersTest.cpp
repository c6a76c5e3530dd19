// The two older board builders and the board-file loader: their cell counts, hints that never cross a row
// end, their prints, and the loader's byte codes.
#include "tests/game/hubset/HubSetFixture.h"

namespace {
// Every hint of a square board of width w agrees with its neighbours in the row and the column.
void ExpectHintsFit(const std::vector<double>& board, int w, const std::string& what)
{
    auto at = [&](int r, int c) { return board[size_t(r * w + c)]; };
    for (int r = 0; r < w; ++r)
        for (int c = 0; c < w; ++c) {
            double code = at(r, c);
            if (code == 5 || code == 2) continue;
            bool blue = false, red = false;
            const int dr[4] = {0, 0, 1, -1}, dc[4] = {1, -1, 0, 0};
            for (int k = 0; k < 4; ++k) {
                int rr = r + dr[k], cc = c + dc[k];
                if (rr < 0 || rr >= w || cc < 0 || cc >= w) continue;
                blue = blue || at(rr, cc) == 5;
                red = red || at(rr, cc) == 2;
            }
            double expected = blue && red ? 3 : blue ? 1 : red ? 4 : 6;
            EXPECT_EQ(code, expected) << what << " cell " << r * w + c;
        }
}
std::vector<double> Cells(const kit::Value& board)
{
    std::vector<double> cells;
    for (int i = 0; i < kit::Value(array_length_1d(board)).Int(); ++i) cells.push_back(kit::Value(board[i]).Real());
    return cells;
}
} // namespace

TEST_F(HubSetTest, OlderBuildersHideTheirCellsAndKeepHintsInsideTheRows)
{
    std::vector<std::vector<double>> setups, olds;
    OnCreate([&] {
        // Each call from a caller of its own: a builder leaves its working board on its caller, and the
        // older one's is larger than a square of six.
        auto build = [&](const char* script) {
            Value caller = instance_create(0, 0, obj_BC_A), board;
            WITH(caller) { board = CallScript(script, {6, 2, 3}); }
            std::vector<double> cells = Cells(board);
            WITH(caller) { instance_destroy(); }
            return cells;
        };
        for (int seed = 1; seed <= 20; ++seed) {
            random_set_seed(seed);
            setups.push_back(build("hack_setup_board"));
            olds.push_back(build("hack_generate_board_old"));
        }
    });
    RunCatalogue(1);
    ASSERT_EQ(setups.size(), 20u);
    for (size_t i = 0; i < setups.size(); ++i) {
        ASSERT_EQ(setups[i].size(), 36u);
        EXPECT_EQ(std::count(setups[i].begin(), setups[i].end(), 5.0), 2) << i;
        EXPECT_EQ(std::count(setups[i].begin(), setups[i].end(), 2.0), 3) << i;
        ExpectHintsFit(setups[i], 6, "setup");
        ASSERT_EQ(olds[i].size(), 36u);
        EXPECT_EQ(std::count(olds[i].begin(), olds[i].end(), 5.0), 2) << i;
        EXPECT_EQ(std::count(olds[i].begin(), olds[i].end(), 2.0), 3) << i;
    }
    EXPECT_EQ(Lines("Blue positions - ").size(), 20u);
    EXPECT_EQ(Lines("Red positions - ").size(), 20u);
    EXPECT_EQ(Lines("Hack Board").size(), 20u);
    std::vector<std::string> first = Lines("Blue positions - ");
    // Two positions, each followed by ", ".
    EXPECT_EQ(std::count(first[0].begin(), first[0].end(), ','), 2) << first[0];
    EXPECT_TRUE(NoErrors()) << console;
}

// The loader: each byte one cell, its twentieth rounded halves to even; an empty file leaves cell 0 at 0.
TEST_F(HubSetTest, BoardFileLoaderReadsEachByteAsACell)
{
    const std::string bytes = {20, 40, 60, 80, 100, 120, 10, 30, 50, 70, 90, 110, (char)130};
    std::vector<double> cells;
    std::vector<double> empty;
    std::filesystem::create_directories(dir / "Hack");
    for (char letter : std::string("abcdefgh")) WriteFile(std::string("Hack/") + letter + ".raw", bytes);
    OnCreate([&] { cells = Cells(CallScript("hack_load_board")); });
    Steps([&](int step) {
        if (step != 1) return;
        for (char letter : std::string("abcdefgh")) WriteFile(std::string("Hack/") + letter + ".raw", "");
        SetInstance("temp_board", kit::Value(0)); // a fresh caller's board
        empty = Cells(CallScript("hack_load_board"));
    });
    RunCatalogue(1);
    EXPECT_EQ(cells, (std::vector<double>{1, 2, 3, 4, 5, 6, 0, 2, 2, 4, 4, 6, 6}));
    EXPECT_EQ(empty, (std::vector<double>{0}));
    EXPECT_EQ(Lines("Attemting to open file: ").size(), 2u);
    EXPECT_EQ(Lines("Generating board").size(), 2u);
    EXPECT_EQ(Lines("Loaded value: ").size(), 13u);
    EXPECT_EQ(Lines("Value stored: 6").size(), 3u);
    EXPECT_TRUE(NoErrors()) << console;
}
