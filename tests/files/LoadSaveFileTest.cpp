// The in-memory file handles: what opening reads, how reads and writes move, and what reaches the disk.
#include "FilesTestSupport.h"

#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveFile.h"

#include <signal.h>
#include <sys/resource.h>

namespace {

std::string Rest(LoadSaveFile* file)
{
    std::string out;
    while (!LoadSaveFile_IsEOF(file)) out += char(LoadSaveFile_ReadChar(file));
    return out;
}

TEST_F(FilesTest, OpeningReadsTheWholeFileAndSkipsAByteOrderMarkInTextMode)
{
    const std::string bom = "\xEF\xBB\xBF";
    Put(game_ + "/bom.txt", bom);
    Put(game_ + "/text.txt", bom + "hi");
    struct Case {
        const char* name;
        const char* mode;
        std::string contents; // what reading from the start position gives
    };
    const Case cases[] = {
        {"bom.txt", "rt", ""},             // only the mark: at the end at once
        {"bom.txt", "rb", bom},
        {"text.txt", "rt", "hi"},
        {"text.txt", "r", bom + "hi"},
    };
    for (const Case& c : cases) {
        LoadSaveFile* file = LoadSaveFile_Open(c.name, c.mode);
        ASSERT_NE(file, nullptr) << c.name << c.mode;
        EXPECT_EQ(Rest(file), c.contents) << c.name << " " << c.mode;
        LoadSaveFile_Close(file);
    }
    EXPECT_EQ(LoadSaveFile_Open("missing.txt", "r"), nullptr);

    // The program folder wins over the save area; the save area serves what the program folder lacks.
    Put(save_ + "/text.txt", "saved");
    Put(save_ + "/only.txt", "saved only");
    LoadSaveFile* file = LoadSaveFile_Open("text.txt", "rb");
    EXPECT_EQ(Rest(file), bom + "hi");
    LoadSaveFile_Close(file);
    file = LoadSaveFile_Open("only.txt", "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Rest(file), "saved only");
    LoadSaveFile_Close(file);
    EXPECT_EQ(console_, "");
}

TEST_F(FilesTest, WritesReachTheSaveAreaOnlyAtClose)
{
    Put(save_ + "/log.txt", "old;");
    LoadSaveFile* file = LoadSaveFile_Open("log.txt", "a");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(LoadSaveFile_Tell(file), 4);
    LoadSaveFile_Write("new", 1, 3, file);
    EXPECT_EQ(Get(save_ + "/log.txt"), "old;");
    LoadSaveFile_Close(file);
    EXPECT_EQ(Get(save_ + "/log.txt"), "old;new");

    // "w" starts empty and replaces; "a" on a missing file starts empty too.
    file = LoadSaveFile_Open("log.txt", "w");
    EXPECT_TRUE(LoadSaveFile_IsEOF(file));
    LoadSaveFile_Write("w", 1, 1, file);
    LoadSaveFile_Close(file);
    EXPECT_EQ(Get(save_ + "/log.txt"), "w");
    file = LoadSaveFile_Open("sub/fresh.txt", "a");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(LoadSaveFile_Tell(file), 0);
    LoadSaveFile_Close(file);
    EXPECT_EQ(Get(save_ + "/sub/fresh.txt"), "");

    // A name the save area refuses loses the contents; the resolver's line is the only trace.
    file = LoadSaveFile_Open("../out.txt", "w");
    ASSERT_NE(file, nullptr);
    LoadSaveFile_Write("lost", 1, 4, file);
    console_.clear();
    LoadSaveFile_Close(file);
    EXPECT_EQ(console_, "Error! not allowing save with filename '" + root_ + "/out.txt'\n");
    EXPECT_FALSE(std::filesystem::exists(root_ + "/out.txt"));
}

TEST_F(FilesTest, WriteTextTurnsBareLineFeedsIntoPairs)
{
    LoadSaveFile* file = LoadSaveFile_Open("t.txt", "w");
    struct Case {
        const char* text;
        size_t written;
    };
    for (Case c : {Case{"a\r\nb\nc", 7}, Case{"\n", 2}, Case{"", 0}, Case{"x\r", 2}, Case{"\ny", 3}})
        EXPECT_EQ(LoadSaveFile_WriteText(file, c.text), c.written) << c.text;
    LoadSaveFile_Close(file);
    // A CR ending one call and an LF starting the next give CR CR LF.
    EXPECT_EQ(Get(save_ + "/t.txt"), "a\r\nb\r\nc\r\nx\r\r\ny");
}

TEST_F(FilesTest, ReadingNumbersCharactersAndLineEnds)
{
    Put(game_ + "/n.txt", "  12.5x\r\n-3e2");
    LoadSaveFile* file = LoadSaveFile_Open("n.txt", "r");
    double value = -1;
    EXPECT_EQ(LoadSaveFile_ReadReal(file, &value), 4); // blanks skipped, not counted
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(LoadSaveFile_ReadChar(file), 'x');
    EXPECT_TRUE(LoadSaveFile_IsEOL(file)); // on the CR
    LoadSaveFile_ReadChar(file);
    EXPECT_TRUE(LoadSaveFile_IsEOL(file)); // and on the LF
    EXPECT_EQ(LoadSaveFile_ReadReal(file, &value), 4);
    EXPECT_EQ(value, -300);
    EXPECT_EQ(LoadSaveFile_ReadReal(file, &value), 0); // at the end: nothing, value 0
    EXPECT_EQ(value, 0);
    EXPECT_EQ(LoadSaveFile_ReadChar(file), -1);
    EXPECT_EQ(LoadSaveFile_Tell(file), 14); // 13 bytes: the failed read still advanced
    EXPECT_TRUE(LoadSaveFile_IsEOL(file));

    // Seeks stay inside the contents; another origin changes nothing.
    EXPECT_EQ(LoadSaveFile_Seek(file, 2, 0), 2);
    EXPECT_EQ(LoadSaveFile_Seek(file, -1, 1), 1);
    EXPECT_EQ(LoadSaveFile_Seek(file, -4, 2), 9);
    EXPECT_EQ(LoadSaveFile_Seek(file, 99, 2), 13);
    EXPECT_EQ(LoadSaveFile_Seek(file, -99, 0), 0);
    EXPECT_EQ(LoadSaveFile_Seek(file, 5, 3), 0);
    char bytes[32] = {};
    EXPECT_EQ(LoadSaveFile_Read(bytes, 1, sizeof bytes, file), 13u); // fewer at the end
    EXPECT_EQ(LoadSaveFile_Read(bytes, 1, 1, file), 0u);
    LoadSaveFile_Close(file);
}

// Links already inside the save area, to a file and to a folder outside: no write reaches through them,
// and the links themselves stay.
TEST_F(FilesTest, WritesNeverFollowALinkInsideTheSaveArea)
{
    Put(root_ + "/outside.txt", "outside");
    std::filesystem::create_directories(root_ + "/outdir");
    std::filesystem::create_symlink(root_ + "/outside.txt", save_ + "/link.txt");
    std::filesystem::create_directory_symlink(root_ + "/outdir", save_ + "/dir");
    for (const char* name : {"link.txt", "dir/new.txt", "dir/sub/new.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LoadSave_WriteSaveFile(name, "hostile", 7));
        LoadSaveFile* file = LoadSaveFile_Open(name, "w");
        ASSERT_NE(file, nullptr);
        LoadSaveFile_Write("hostile", 1, 7, file);
        LoadSaveFile_Close(file);
    }
    EXPECT_EQ(LoadSave_OpenFile((save_ + "/link.txt").c_str(), "wb"), nullptr);
    EXPECT_EQ(LoadSave_OpenFile((save_ + "/link.txt").c_str(), "a"), nullptr);
    EXPECT_EQ(Get(root_ + "/outside.txt"), "outside");
    EXPECT_TRUE(std::filesystem::is_empty(root_ + "/outdir"));
    EXPECT_TRUE(std::filesystem::is_symlink(save_ + "/link.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(save_ + "/dir"));
    // Ordinary names beside them, and a save folder that is itself reached through a link, still work.
    EXPECT_TRUE(LoadSave_WriteSaveFile("deeper/plain.txt", "ok", 2));
    EXPECT_EQ(Get(save_ + "/deeper/plain.txt"), "ok");
    std::filesystem::create_directory_symlink(save_, root_ + "/linked-save");
    Files_SetFolders((root_ + "/linked-save/").c_str(), (game_ + "/").c_str());
    EXPECT_TRUE(LoadSave_WriteSaveFile("via.txt", "ok", 2));
    EXPECT_EQ(Get(save_ + "/via.txt"), "ok");
}

// A write that fails halfway (here the file-size limit, as a full disk would) reports failure and leaves
// the old file whole, with no temporary file beside it; a write that succeeds replaces it.
TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole)
{
    const std::string old = "the player's progress";
    ASSERT_TRUE(LoadSave_WriteSaveFile("slot.sav", old.data(), int32_t(old.size())));
    chmod((save_ + "/slot.sav").c_str(), 0600);
    const std::string big(256 * 1024, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct sigaction ignore {}, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = LoadSave_WriteSaveFile("slot.sav", big.data(), int32_t(big.size()));
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(Get(save_ + "/slot.sav"), old);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save_))
        entries += entry.exists() && entry.path().filename().string() != ".~area.lock" ? 1 : 0;
    EXPECT_EQ(entries, 1) << "no temporary left";

    ASSERT_TRUE(LoadSave_WriteSaveFile("slot.sav", big.data(), int32_t(big.size())));
    EXPECT_EQ(Get(save_ + "/slot.sav"), big);
    EXPECT_EQ(std::filesystem::status(save_ + "/slot.sav").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write); // kept
    // A folder or a link in the target's place is left as it is.
    std::filesystem::create_directories(save_ + "/taken");
    EXPECT_FALSE(LoadSave_WriteSaveFile("taken", "x", 1));
    EXPECT_TRUE(std::filesystem::is_directory(save_ + "/taken"));
}

} // namespace
