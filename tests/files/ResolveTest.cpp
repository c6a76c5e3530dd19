// The two resolvers: where a name is read from and written to, and what is refused.
#include "FilesTestSupport.h"

#include "runner/core/MemoryManager.h"
#include "runner/files/AllowList.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"

namespace {

const char kRefused[] = "Error! not allowing save with filename '";
const char kRedirected[] = "Warning! Save location - redirected to: '";

TEST_F(FilesTest, SaveResolutionTable)
{
    AllowList_Add(g_Files.writeAllowList, (work_ + "/chosen.txt").c_str(), false);
    AllowList_Add(g_Files.writeAllowList, (root_ + "/Other/F.TXT").c_str(), false);
    AllowList_Add(g_Files.writeAllowList, (root_ + "/temp").c_str(), true);
    Files_SetWorkingDirectory((root_ + "/wd/").c_str());
    struct Case {
        std::string name, result;
        const char* line; // the console line's start, or null for none
    };
    const Case cases[] = {
        {save_ + "/a/b.txt", save_ + "/a/b.txt", nullptr},     // inside the save folder: where it is
        {"data/level.txt", save_ + "/data/level.txt", nullptr}, // relative: the working folder's part
        {"data\\sub/./x.txt", save_ + "/data/sub/x.txt", nullptr},
        {work_ + "/chosen.txt", save_ + "/chosen.txt", kRedirected}, // chosen in a dialog, still redirected
        {root_ + "/wd/w.txt", save_ + "/w.txt", nullptr},            // the working_directory text
        {root_ + "/other/f.txt", root_ + "/other/f.txt", nullptr},    // a whole entry in other ASCII case
        {root_ + "/temp/f.bin", root_ + "/temp/f.bin", nullptr},      // inside a prefix entry
        {root_ + "/TEMP/f.bin", "", kRefused},                        // prefixes keep their case
        {root_ + "/temp-x/f.bin", "", kRefused},                      // and stop at a separator
        {root_ + "/elsewhere.txt", "", kRefused},
        {"../x", "", kRefused},
        {"data/../../x", "", kRefused},
        {"..\\..\\x", "", kRefused},
        {save_ + "-x/f", "", kRefused},
        {save_, "", kRefused}, // the folder itself is no file
        {"C:\\x", "", kRefused},  // another drive
    };
    for (const Case& c : cases) {
        console_.clear();
        EXPECT_EQ(LoadSave_SavePath(c.name.c_str()), c.result) << c.name;
        if (c.line) EXPECT_EQ(console_.rfind(c.line, 0), 0u) << c.name << ": " << console_;
        else EXPECT_EQ(console_, "") << c.name;
    }
    EXPECT_EQ(LoadSave_SavePath(nullptr), "");
}

// A game started from a folder above its own: its slot and settings names (the working_directory text in
// front) land where they land when it is started from its own folder, so its saves are found either way.
TEST_F(FilesTest, AGameStartedFromAboveItsFolderSavesWhereItSavesFromItsOwn)
{
    Files_SetWorkingDirectory((game_ + "/").c_str());
    std::string name = game_ + "/Campaign/0/camphead16.chd";
    std::filesystem::current_path(game_);
    std::string fromItsOwn = LoadSave_SavePath(name.c_str());
    EXPECT_EQ(fromItsOwn, save_ + "/Campaign/0/camphead16.chd");
    std::filesystem::current_path(root_);
    EXPECT_EQ(LoadSave_SavePath(name.c_str()), fromItsOwn);
    // A name of the working folder outside the game's is re-based from the working folder as before.
    EXPECT_EQ(LoadSave_SavePath("notes.txt"), save_ + "/notes.txt");
    std::filesystem::current_path(work_);
}

TEST_F(FilesTest, BundleResolutionTable)
{
    AllowList_Add(g_Files.readAllowList, (root_ + "/picked.txt").c_str(), false);
    Files_SetWorkingDirectory((root_ + "/wd/").c_str());
    struct Case {
        std::string name, result;
    };
    const Case cases[] = {
        {"data/level.txt", game_ + "/data/level.txt"},
        {root_ + "/wd/Maps/A.TXT", game_ + "/Maps/A.TXT"},
        {root_ + "/PICKED.txt", root_ + "/PICKED.txt"},
        {"../x", ""},
        {"data/../../x", ""},
        {"..\\..\\x", ""},
        {game_ + "-x/f", ""},
        {save_ + "/f", ""},
        {game_ + "/outside-cwd.txt", ""}, // neither under the working folder nor the working_directory text
    };
    for (const Case& c : cases) EXPECT_EQ(LoadSave_BundlePath(c.name.c_str()), c.result) << c.name;
    Files_SetWorkingDirectory((game_ + "/").c_str());
    EXPECT_EQ(LoadSave_BundlePath((game_ + "/x.txt").c_str()), game_ + "/x.txt");
    EXPECT_EQ(console_, ""); // reads are refused quietly
}

TEST_F(FilesTest, ResultsThatDoNotFitTheBufferAreRefused)
{
    char out[16] = "untouched";
    LoadSave_ResolveSavePath(out, sizeof out, "long-name.txt");
    EXPECT_STREQ(out, "");
    char big[2048];
    LoadSave_ResolveSavePath(big, sizeof big, "f.txt");
    EXPECT_EQ(std::string(big), save_ + "/f.txt");
}

TEST_F(FilesTest, WithoutAProjectNameNothingIsWritten)
{
    Files_SetFolders("", (game_ + "/").c_str());
    AllowList_Add(g_Files.writeAllowList, (root_ + "/chosen.txt").c_str(), false);
    for (const std::string& name : {std::string("a.txt"), root_ + "/chosen.txt", std::string("/tmp/x")}) {
        console_.clear();
        EXPECT_FALSE(LoadSave_WriteSaveFile(name.c_str(), "x", 1)) << name;
        EXPECT_EQ(console_.rfind(kRefused, 0), 0u) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(work_ + "/a.txt"));
    EXPECT_FALSE(std::filesystem::exists(root_ + "/chosen.txt"));
}

TEST_F(FilesTest, WholeFilesRoundTripThroughTheDisk)
{
    ASSERT_TRUE(LoadSave_WriteSaveFile("deep/er/f.bin", "abc", 3)); // folders made on the way
    EXPECT_EQ(Get(save_ + "/deep/er/f.bin"), "abc");
    EXPECT_TRUE(LoadSave_SaveFileExists("deep/er/f.bin"));
    int32_t size = -1;
    uint8_t* block = LoadSave_ReadSaveFile("deep/er/f.bin", &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), size_t(size)), "abc");
    MemoryManager_Free(block);
    EXPECT_TRUE(LoadSave_DeleteSaveFile("deep/er/f.bin"));
    EXPECT_FALSE(LoadSave_SaveFileExists("deep/er/f.bin"));

    // An empty file is a block of one cleared byte and size 0; a folder or a missing file is none.
    Put(game_ + "/empty.txt", "");
    size = -1;
    block = LoadSave_ReadBundleFile("empty.txt", &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(block[0], 0);
    MemoryManager_Free(block);
    std::filesystem::create_directories(game_ + "/folder");
    EXPECT_EQ(LoadSave_ReadBundleFile("folder", &size), nullptr);
    EXPECT_EQ(LoadSave_ReadBundleFile("missing", &size), nullptr);
    EXPECT_EQ(size, 0);
}

TEST_F(FilesTest, AProgramFolderNameIsFoundInAnyLetterCase)
{
    Put(game_ + "/maps/a.txt", "map");
    Files_SetWorkingDirectory((game_ + "/").c_str());
    std::string name = game_ + "/" + "\\Maps\\A.TXT";
    int32_t size = 0;
    uint8_t* block = LoadSave_ReadBundleFile(name.c_str(), &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), size_t(size)), "map");
    MemoryManager_Free(block);
    EXPECT_TRUE(LoadSave_BundleFileExists("MAPS/A.txt"));
    EXPECT_FALSE(LoadSave_BundleFileExists("maps/b.txt"));
}

// A link in the save area or the program folder is followed only while it stays inside that folder: a file
// linked to a file elsewhere (a system file, another program's) reads as missing; one linked inside reads as
// usual, and so does the whole folder reached through a link.
TEST_F(FilesTest, AFileReachedThroughALinkOutOfItsFolderIsNotRead)
{
    Put(root_ + "/elsewhere/secret.txt", "not the game's");
    struct Case {
        const char* name;
        std::string contents; // "" for nothing read
    };
    const Case cases[] = {
        {"Campaign/out.cmp", ""},
        {"linked/secret.txt", ""}, // through a linked folder
        {"Campaign/in.cmp", "inside"},
        {"real.cmp", "inside"},
    };
    struct Folder {
        std::string path;
        bool (*read)(const char* name, std::vector<uint8_t>* bytes);
        bool (*exists)(const char* name);
    };
    for (const Folder& folder : {Folder{save_, LoadSave_ReadSaveBytes, LoadSave_SaveFileExists},
                                 Folder{game_, LoadSave_ReadBundleBytes, LoadSave_BundleFileExists}}) {
        SCOPED_TRACE(folder.path);
        Put(folder.path + "/real.cmp", "inside");
        std::filesystem::create_directories(folder.path + "/Campaign");
        std::filesystem::create_symlink(root_ + "/elsewhere/secret.txt", folder.path + "/Campaign/out.cmp");
        std::filesystem::create_symlink(folder.path + "/real.cmp", folder.path + "/Campaign/in.cmp");
        std::filesystem::create_directory_symlink(root_ + "/elsewhere", folder.path + "/linked");
        for (const Case& c : cases) {
            std::vector<uint8_t> bytes;
            bool read = folder.read(c.name, &bytes);
            EXPECT_EQ(read, !c.contents.empty()) << c.name;
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.contents) << c.name;
            EXPECT_EQ(folder.exists(c.name), !c.contents.empty()) << c.name;
        }
    }
    // The program folder itself reached through a link.
    std::filesystem::create_directory_symlink(game_, root_ + "/game-link");
    Files_SetFolders((save_ + "/").c_str(), (root_ + "/game-link/").c_str());
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(LoadSave_ReadBundleBytes("Campaign/in.cmp", &bytes));
    EXPECT_FALSE(LoadSave_ReadBundleBytes("Campaign/out.cmp", &bytes));
}

// A file read whole is bounded: one past 256 MB (sparse here, so it costs no disk) is not read, with a line
// that says why; every reader of whole files goes through the same reads.
TEST_F(FilesTest, AFileTooLargeToReadWholeIsRefusedWithAClearLine)
{
    Put(game_ + "/huge.txt", "");
    std::filesystem::resize_file(game_ + "/huge.txt", (std::uintmax_t(1) << 28) + 1);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(LoadSave_ReadBundleBytes("huge.txt", &bytes));
    EXPECT_FALSE(LoadSave_ReadWholeFile(game_ + "/huge.txt", &bytes));
    EXPECT_TRUE(bytes.empty());
    const std::string said = "Not reading " + game_ + "/huge.txt: it holds 268435457 bytes, more than the 268435456";
    EXPECT_NE(console_.find(said), std::string::npos) << console_;
    EXPECT_TRUE(LoadSave_BundleFileExists("huge.txt")); // it is there, only too large to read
}

} // namespace

namespace {

// A save area whose root holds a '\' (XDG_DATA_HOME or HOME as the system gives it) is that very folder: a
// game's names below it still split at both separators, names made from the folder's own text resolve into
// it, and what lies there is found.
TEST_F(FilesTest, ASaveAreaRootWithABackslashIsTheFolderItNames)
{
    const std::string area = root_ + "/a\\b/Project";
    Put(area + "/placed.ini", "there");
    Files_Reset();
    Files_SetFolders((area + "/").c_str(), (game_ + "/").c_str());
    EXPECT_EQ(g_Files.saveFolder, area);
    EXPECT_EQ(LoadSave_SavePath("Campaign\\0/x.cmp"), area + "/Campaign/0/x.cmp");
    EXPECT_EQ(LoadSave_SavePath((area + "/y.ini").c_str()), area + "/y.ini");
    EXPECT_EQ(LoadSave_SavePath((area + "\\z.ini").c_str()), area + "/z.ini");
    EXPECT_TRUE(LoadSave_SaveFileExists("placed.ini"));
    EXPECT_TRUE(LoadSave_WriteSaveFile("settings/cv_settings.ini", "x", 1));
    EXPECT_EQ(Get(area + "/settings/cv_settings.ini"), "x");
    EXPECT_FALSE(std::filesystem::exists(root_ + "/a/b"));
}

} // namespace
