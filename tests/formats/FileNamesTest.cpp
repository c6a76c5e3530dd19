// File names, the file search, folders and copies: splitting as text, listing each name once, and every
// change kept inside the save area.
#include "FileBuiltinsTestSupport.h"

#include "runner/files/FileSystem.h"

namespace {

using FileNames = FileBuiltinsTest;

TEST_F(FileNames, NamesSplitAsText)
{
    struct Case {
        BuiltinFunction function;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {F_FilenameName, "x/y\\z.png", "z.png"},
        {F_FilenameName, "a\\b/c.png", "b/c.png"}, // the last backslash wins over a later slash
        {F_FilenameName, "plain", "plain"},
        {F_FilenameExt, "z.png", ".png"},
        {F_FilenameExt, "dir.d/file", ""},
        {F_FilenameDrive, "C:\\games\\x", "C:"},
        {F_FilenameDrive, "games/x", ""},
        {F_FilenamePath, "saves\\slot1.sav", "saves\\"},
        {F_FilenameDir, "saves/deep/slot1.sav", "saves/deep"},
        {F_FilenamePath, "nowhere.txt", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.function, {c.name}).text(), c.expected) << c.name;

    struct Change {
        const char* name;
        const char* extension;
        const char* expected;
    };
    const Change changes[] = {
        {"a.txt", ".dat", "a.dat"}, {"a", "dat", "a.dat"}, {"a.txt", "dat", "adat"}, {"a", "", "a"}, {"a", ".x", "a.x"},
    };
    for (const Change& c : changes) EXPECT_EQ(Call(F_FilenameChangeExt, {c.name, c.extension}).text(), c.expected);
    EXPECT_EQ(Call(F_FilenameName, {3}).text(), "");

    // A bare name found in a folder takes that folder's full path.
    Put(save_ + "/found.txt", "x");
    EXPECT_EQ(Call(F_FilenamePath, {"found.txt"}).text(), save_ + "\\");
    EXPECT_EQ(Call(F_FilenameDir, {"found.txt"}).text(), save_);
}

TEST_F(FileNames, TheSearchListsEachNameOnceOverBothFolders)
{
    Put(save_ + "/a.sav", "1");
    Put(save_ + "/b.sav", "1");
    Put(game_ + "/b.sav", "1"); // in both folders: listed once
    Put(game_ + "/c.sav", "1");
    Put(game_ + "/d.txt", "1");
    std::filesystem::create_directories(save_ + "/folder.sav");
    auto List = [](const char* mask, int attributes) {
        std::vector<std::string> names;
        for (std::string n = Call(F_FileFindFirst, {mask, attributes}).text(); !n.empty();
             n = Call(F_FileFindNext, {}).text())
            names.push_back(n);
        Call(F_FileFindClose, {});
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(List("*.sav", 0), (std::vector<std::string>{"a.sav", "b.sav", "c.sav"}));
    EXPECT_EQ(List("*.sav", kFileAttrFolder), (std::vector<std::string>{"a.sav", "b.sav", "c.sav", "folder.sav"}));
    EXPECT_EQ(List("*.none", 0), std::vector<std::string>{});
    EXPECT_EQ(Call(F_FileFindNext, {}).text(), ""); // no search active
}

TEST_F(FileNames, CopiesRenamesAndDeletesStayInTheSaveArea)
{
    Put(game_ + "/shipped.dat", "data");
    EXPECT_EQ(Call(F_FileExists, {"shipped.dat"}).real(), 1);
    EXPECT_EQ(Call(F_FileCopy, {"shipped.dat", "copies/one.dat"}).real(), 0);
    EXPECT_EQ(Get(save_ + "/copies/one.dat"), "data");
    EXPECT_EQ(Call(F_FileCopy, {"none.dat", "x.dat"}).real(), -1);
    EXPECT_NE(Printed().find("Unable to open source file none.dat\n"), std::string::npos);

    EXPECT_EQ(Call(F_FileRename, {"copies/one.dat", "copies/two.dat"}).real(), 1);
    EXPECT_EQ(Get(save_ + "/copies/two.dat"), "data");
    // Only save-area files are deleted or renamed: the program folder's stays, the result is left unset.
    EXPECT_EQ(Call(F_FileDelete, {"shipped.dat"}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call(F_FileRename, {"shipped.dat", "moved.dat"}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Get(game_ + "/shipped.dat"), "data");
    EXPECT_EQ(Call(F_FileDelete, {"copies/two.dat"}).real(), 1);
    EXPECT_EQ(Call(F_FileExists, {"copies/two.dat"}).real(), 0);
}

TEST_F(FileNames, FoldersAreMadeAndDestroyedOnlyInsideTheSaveArea)
{
    EXPECT_EQ(Call(F_DirectoryCreate, {"a/b/c"}).real(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(save_ + "/a/b/c"));
    EXPECT_EQ(Call(F_DirectoryExists, {"a/b"}).real(), 1);
    Put(save_ + "/a/b/c/file", "x");
    Call(F_DirectoryDestroy, {"a"});
    EXPECT_FALSE(std::filesystem::exists(save_ + "/a"));

    // The save folder itself, names that climb out of it, and a link out of it are never removed.
    Put(save_ + "/keep.txt", "x");
    Put(root_ + "/outside/file", "x");
    std::filesystem::create_directory_symlink(root_ + "/outside", save_ + "/link");
    for (std::string name : {std::string("."), std::string(""), save_, std::string(".."), std::string("../.."),
                             std::string("a/../.."), root_ + "/outside", std::string("link")})
        Call(F_DirectoryDestroy, {name.c_str()});
    EXPECT_EQ(Get(save_ + "/keep.txt"), "x");
    EXPECT_EQ(Get(root_ + "/outside/file"), "x");
    EXPECT_EQ(Call(F_DirectoryCreate, {"../made"}).real(), 0);
    EXPECT_FALSE(std::filesystem::exists(root_ + "/xdg/made"));

    // Through the link nothing is made, and nothing is moved or copied out.
    EXPECT_EQ(Call(F_DirectoryCreate, {"link/new/deeper"}).real(), 0);
    EXPECT_EQ(Call(F_FileCopy, {"keep.txt", "link/copy.txt"}).real(), -1);
    EXPECT_EQ(Call(F_FileRename, {"keep.txt", "link/moved.txt"}).real(), 0);
    EXPECT_EQ(Get(save_ + "/keep.txt"), "x");
    std::vector<std::string> outside;
    for (const auto& entry : std::filesystem::directory_iterator(root_ + "/outside"))
        outside.push_back(entry.path().filename().string());
    EXPECT_EQ(outside, std::vector<std::string>{"file"});
}

} // namespace
