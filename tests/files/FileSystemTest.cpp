// Path splitting, folder creation and deletion, attributes.
#include <gtest/gtest.h>

#include "runner/files/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// Checks the path splitters on plain strings, then runs the folder and attribute calls against a
// real tree under the system's temporary folder. The steps of the second test build on each other:
// the first creation makes the root that later steps enter, fill and finally delete.
TEST(FileSystemPaths, Splitting)
{
    EXPECT_EQ(File_ExtractDir("a\\b/c/d.txt"), "a");  // a backslash wins over later slashes
    EXPECT_EQ(File_ExtractDir("a/b/c.txt"), "a/b");
    EXPECT_EQ(File_ExtractDir("/top"), "");
    EXPECT_EQ(File_ExtractDir("name"), "");
    EXPECT_EQ(File_ExtractName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(File_ExtractExt("a/b.c/d.tar.gz"), ".gz");
    // A dot in a folder's name does not count as the start of an extension.
    EXPECT_EQ(File_ExtractExt("a.b/none"), "");
}

TEST(FileSystemFolders, CreateAttributesAndDelete)
{
    // The process id keeps runs at the same time apart; the removal below clears what an earlier
    // run with the same id left.
    fs::path root = fs::temp_directory_path() / ("vexa-fs-" + std::to_string(getpid()));
    fs::remove_all(root);
    std::string deep = (root / "one" / "two").string() + "\\";
    EXPECT_TRUE(File_CreateDirectory(deep));
    EXPECT_TRUE(File_DirectoryExists((root / "one" / "two").string()));
    std::string drive = "C:";
    EXPECT_TRUE(File_CreateDirectory(drive));
    std::string empty;
    EXPECT_FALSE(File_CreateDirectory(empty));
    // Short relative names are folders too: a file under one can be written.
    fs::path cwd = fs::current_path();
    fs::current_path(root);
    EXPECT_TRUE(File_CreateDirectoryOfPath("ab/c\\file.txt"));
    EXPECT_TRUE(fs::is_directory(root / "ab" / "c"));
    // The working folder belongs to the whole process, so it is put back before the root is
    // deleted.
    fs::current_path(cwd);

    fs::path hidden = root / "one" / ".secret";
    std::ofstream(hidden) << "x";
    chmod(hidden.c_str(), 0444);
    // Root may write to a file whatever its mode, so the read-only bit is checked for other users
    // only.
    if (geteuid() != 0) {
        EXPECT_EQ(File_GetAttributes(hidden.string()), kFileAttrReadOnly | kFileAttrHidden);
    }
    EXPECT_EQ(File_GetAttributes((root / "one").string()) & kFileAttrFolder, kFileAttrFolder);
    EXPECT_EQ(File_GetAttributes((root / "none").string()), 0);
    EXPECT_TRUE(File_Exists(hidden.string()));

    EXPECT_TRUE(Directory_Delete(root.string()));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_FALSE(Directory_Delete(root.string()));
}

} // namespace
