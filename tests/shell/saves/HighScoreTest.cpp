// The high-score table: ordering, its file byte for byte, foreign and short files.
#include <gtest/gtest.h>
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

#include "runner/shell/saves/HighScore.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class HighScores : public ::testing::Test {
protected:
    void SetUp() override
    {
        HighScore_Init();
        Files_SetFolders(std::filesystem::temp_directory_path().c_str(), nullptr); // the save area
        path_ = (std::filesystem::temp_directory_path() / ("vexa-hisc-" + std::to_string(getpid()) + ".dat")).string();
    }
    void TearDown() override
    {
        std::filesystem::remove(path_);
        Files_Reset();
    }
    std::vector<uint8_t> Bytes()
    {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::vector<uint8_t>& bytes)
    {
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::string path_;
};

TEST_F(HighScores, EqualScoreGoesBelowAndTheTenthDropsOut)
{
    for (int i = 1; i <= 10; ++i) HighScore_SetPlace(i, ("p" + std::to_string(i)).c_str(), 100);
    HighScore_Add("same", 100);
    EXPECT_FALSE(HighScore_Changed());
    HighScore_Add("top", 101);
    EXPECT_TRUE(HighScore_Changed());
    EXPECT_STREQ(HighScore_Name(1), "top");
    EXPECT_STREQ(HighScore_Name(10), "p9");
    EXPECT_EQ(HighScore_Value(11), 0);
    EXPECT_STREQ(HighScore_Name(0), "");
}

TEST_F(HighScores, FileLayoutAndRoundTrip)
{
    HighScore_SetPlace(1, "Ann", 500);
    HighScore_SetPlace(2, "Bert", -3);   // 4 bytes: no padding
    HighScore_SetPlace(3, "Clara", 42);  // 5 bytes: three padding bytes
    HighScore_Save(path_);
    std::vector<uint8_t> bytes = Bytes();
    const std::vector<uint8_t> head = {'H', 'I', 'S', 'C', uint8_t(bytes.size()), 0, 0, 0, 3, 0, 0, 0, 'A', 'n', 'n', 0xF0,
                                       0xF4, 1, 0, 0, 4, 0, 0, 0, 'B', 'e', 'r', 't', 0xFD, 0xFF, 0xFF, 0xFF,
                                       5, 0, 0, 0, 'C', 'l', 'a', 'r', 'a', 0xF0, 0xF0, 0xF0, 42, 0, 0, 0};
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);

    HighScore_Init();
    HighScore_Load(path_);
    EXPECT_STREQ(HighScore_Name(3), "Clara");
    EXPECT_EQ(HighScore_Value(2), -3);
    HighScore_Save(path_);
    EXPECT_EQ(Bytes(), bytes); // byte for byte
}

TEST_F(HighScores, ForeignShortAndOverlongFilesAreSafe)
{
    HighScore_SetPlace(1, "keep", 9);
    Write({'N', 'O', 'P', 'E', 8, 0, 0, 0});
    HighScore_Load(path_);
    EXPECT_STREQ(HighScore_Name(1), "keep");
    Write({'H', 'I', 'S', 'C', 200, 0, 0, 0, 1, 0, 0, 0}); // stored total beyond the size
    HighScore_Load(path_);
    EXPECT_STREQ(HighScore_Name(1), "keep");
    Write({'H', 'I', 'S', 'C', 16, 0, 0, 0, 0xFF, 0xFF, 0, 0, 'x', 'y', 'z', 'w'}); // name longer than 256
    HighScore_Load(path_);
    EXPECT_FALSE(HighScore_HasName(1));
    Write({'H', 'I', 'S', 'C', 12, 0, 0, 0, 0, 0, 0, 0}); // L = 0, then the data ends
    HighScore_Load(path_);
    EXPECT_FALSE(HighScore_HasName(1));
}

// The table's file is the runner's own: a link in its place (to a file outside, say) is neither read nor
// written through, and a file longer than any table is read only as far as a table can reach.
TEST_F(HighScores, ALinkedFileIsNeitherReadNorWrittenAndALongOneIsReadInPart)
{
    const std::string outside = path_ + ".outside";
    const std::vector<uint8_t> table = {'H', 'I', 'S', 'C', 20, 0, 0, 0, 4, 0, 0, 0, 'f', 'r', 'o', 'm', 7, 0, 0, 0};
    std::ofstream(outside, std::ios::binary).write(reinterpret_cast<const char*>(table.data()), table.size());
    std::filesystem::create_symlink(outside, path_);
    HighScore_SetPlace(1, "keep", 9);
    HighScore_Load(path_);
    EXPECT_STREQ(HighScore_Name(1), "keep");
    HighScore_Save(path_);
    EXPECT_TRUE(std::filesystem::is_symlink(path_));
    EXPECT_EQ(std::filesystem::file_size(outside), table.size());
    std::filesystem::remove(path_);
    std::filesystem::remove(outside);

    std::vector<uint8_t> padded = table;
    padded.resize(64 << 10, 0xF0); // whatever follows the table is never read
    Write(padded);
    HighScore_Load(path_);
    EXPECT_STREQ(HighScore_Name(1), "from");
    EXPECT_EQ(HighScore_Value(1), 7);
}

} // namespace
