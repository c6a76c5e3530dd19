// Binary and text file slots: the slot limit, reads at the end, line reading and writing, and where the
// bytes go.
#include "FileBuiltinsTestSupport.h"

namespace {

using FileSlots = FileBuiltinsTest;

TEST_F(FileSlots, TheThirtySecondBinaryFileIsRefusedAndAReadPastTheEndGivesZeroWithAnError)
{
    for (int i = 1; i < FILE_SLOT_COUNT; ++i) EXPECT_EQ(Call(F_FileBinOpen, {("f" + std::to_string(i)).c_str(), 1}).real(), i);
    Printed();
    EXPECT_EQ(Call(F_FileBinOpen, {"extra", 1}).real(), -1);
    EXPECT_NE(Printed().find("Cannot open another file (maximum exceeded)."), std::string::npos);

    // Three bytes written: size and position 3, nothing on the disk before the close.
    Call(F_FileBinWriteByte, {1, 0x141}); // only the low 8 bits
    Call(F_FileBinWriteByte, {1, 2});
    Call(F_FileBinWriteByte, {1, 3});
    EXPECT_EQ(Call(F_FileBinSize, {1}).real(), 3);
    EXPECT_EQ(Call(F_FileBinPosition, {1}).real(), 3);
    EXPECT_EQ(Get(save_ + "/f1"), "<missing>");
    Call(F_FileBinClose, {1});
    EXPECT_EQ(Get(save_ + "/f1"), std::string("\x41\x02\x03", 3));

    int slot = int(Call(F_FileBinOpen, {"f1", 0}).real());
    EXPECT_EQ(slot, 1); // the lowest free slot again
    EXPECT_EQ(Call(F_FileBinReadByte, {slot}).real(), 0x41);
    Call(F_FileBinSeek, {slot, 3});
    Printed();
    // Past the end: 0, with the runtime error (not fatal) for each read.
    EXPECT_EQ(Call(F_FileBinReadByte, {slot}).real(), 0);
    EXPECT_EQ(Call(F_FileBinReadByte, {slot}).real(), 0);
    std::string printed = Printed();
    size_t first = printed.find("Error reading byte.");
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_NE(printed.find("Error reading byte.", first + 1), std::string::npos) << printed;
    EXPECT_EQ(printed.find("FATAL"), std::string::npos) << printed;
    // A write-only file reads nothing either.
    EXPECT_EQ(Call(F_FileBinReadByte, {2}).real(), 0);
    EXPECT_NE(Printed().find("Error reading byte."), std::string::npos);
}

TEST_F(FileSlots, BadBinaryIndicesAndMissingFilesReportTheirTexts)
{
    struct Case {
        BuiltinFunction function;
        const char* text;
    };
    const Case cases[] = {
        {F_FileBinClose, "Trying to close unopened file."},
        {F_FileBinRewrite, "Trying to rewrite unopened file."},
        {F_FileBinSize, "File is not opened."},
        {F_FileBinPosition, "File is not opened."},
        {F_FileBinReadByte, "File is not opened."},
    };
    for (const Case& c : cases)
        for (int index : {0, 5, 32, -1}) {
            Call(c.function, {index});
            EXPECT_NE(Printed().find(c.text), std::string::npos) << c.text << " " << index;
        }
    EXPECT_EQ(Call(F_FileBinOpen, {"missing.bin", 0}).real(), -1);
    EXPECT_NE(Printed().find("Error opening binary file missing.bin\n"), std::string::npos);
    // A name that climbs out of the save area cannot be written back: refused at the open.
    EXPECT_EQ(Call(F_FileBinOpen, {"../out.bin", 1}).real(), -1);
}

TEST_F(FileSlots, ReadAndWriteModeKeepsTheSavedCopyAndRewriteEmptiesIt)
{
    Put(game_ + "/data.bin", "GAME");
    Put(save_ + "/data.bin", "SAVE");
    int slot = int(Call(F_FileBinOpen, {"data.bin", 2}).real());
    EXPECT_EQ(Call(F_FileBinReadByte, {slot}).real(), 'S'); // the save area's copy is read first
    Call(F_FileBinWriteByte, {slot, 'x'});
    Call(F_FileBinClose, {slot});
    EXPECT_EQ(Get(save_ + "/data.bin"), "SxVE");

    slot = int(Call(F_FileBinOpen, {"data.bin", 2}).real());
    Call(F_FileBinRewrite, {slot});
    EXPECT_EQ(Call(F_FileBinSize, {slot}).real(), 0);
    Call(F_FileBinWriteByte, {slot, 'z'});
    Call(F_FileBinClose, {slot});
    EXPECT_EQ(Get(save_ + "/data.bin"), "z");
    EXPECT_EQ(Get(game_ + "/data.bin"), "GAME");
}

TEST_F(FileSlots, TextReadsStopAtLineEndsAndReadlnKeepsThem)
{
    Put(game_ + "/lines.txt", "ab\r\ncd");
    int f = int(Call(F_FileTextOpenRead, {"lines.txt"}).real());
    ASSERT_GE(f, 1);
    EXPECT_EQ(Call(F_FileTextReadString, {f}).text(), "ab");
    EXPECT_EQ(Call(F_FileTextEoln, {f}).real(), 1);
    EXPECT_EQ(Call(F_FileTextReadln, {f}).text(), "\r\n");
    EXPECT_EQ(Call(F_FileTextEof, {f}).real(), 0);
    EXPECT_EQ(Call(F_FileTextReadString, {f}).text(), "cd");
    EXPECT_EQ(Call(F_FileTextEof, {f}).real(), 1);
    EXPECT_EQ(Call(F_FileTextReadln, {f}).text(), "");
    Call(F_FileTextClose, {f});

    // Numbers skip white space.
    f = int(Call(F_FileTextOpenFromString, {" \r\n 1.5e1 x"}).real());
    EXPECT_EQ(Call(F_FileTextReadReal, {f}).real(), 15);
    Call(F_FileTextClose, {f});
    EXPECT_EQ(Call(F_FileTextOpenFromString, {3}).real(), -1);
    EXPECT_NE(Printed().find("ERROR!!! :: wrong type for filename\n"), std::string::npos);
}

TEST_F(FileSlots, TextWritesReachTheSaveAreaAtCloseWithCrLfLineEnds)
{
    struct Case {
        const char* text;
        std::string stored;
    };
    const Case cases[] = {{"a\nb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"\n", "\r\n"}};
    for (const Case& c : cases) {
        int f = int(Call(F_FileTextOpenWrite, {"out.txt"}).real());
        Call(F_FileTextWriteString, {f, c.text});
        EXPECT_EQ(Get(save_ + "/out.txt"), "<missing>");
        Call(F_FileTextClose, {f});
        EXPECT_EQ(Get(save_ + "/out.txt"), c.stored) << c.text;
        std::filesystem::remove(save_ + "/out.txt");
    }
    int f = int(Call(F_FileTextOpenWrite, {"real.txt"}).real());
    Call(F_FileTextWriteReal, {f, 0.5});
    Call(F_FileTextWriteln, {f});
    Call(F_FileTextClose, {f});
    EXPECT_EQ(Get(save_ + "/real.txt"), "0.5 \r\n");

    // Reading one state's file in the other state reports the row's text.
    f = int(Call(F_FileTextOpenWrite, {"w.txt"}).real());
    Call(F_FileTextReadString, {f});
    EXPECT_NE(Printed().find("File is not opened for reading."), std::string::npos);
    int r = int(Call(F_FileTextOpenFromString, {"x"}).real());
    Call(F_FileTextWriteln, {r});
    EXPECT_NE(Printed().find("File not opened for writing."), std::string::npos);
    Call(F_FileTextClose, {40});
    EXPECT_NE(Printed().find("Trying to close text file that has not been opened."), std::string::npos);
}

TEST_F(FileSlots, TheSaveAreaCopyWinsOnceWrittenAndAppendStartsFromTheProgramFolder)
{
    Put(game_ + "/settings.txt", "shipped");
    int f = int(Call(F_FileTextOpenRead, {"settings.txt"}).real());
    EXPECT_EQ(Call(F_FileTextReadln, {f}).text(), "shipped");
    Call(F_FileTextClose, {f});

    f = int(Call(F_FileTextOpenAppend, {"settings.txt"}).real());
    Call(F_FileTextWriteString, {f, "+mine"});
    Call(F_FileTextClose, {f});
    EXPECT_EQ(Get(save_ + "/settings.txt"), "shipped+mine");
    f = int(Call(F_FileTextOpenRead, {"settings.txt"}).real());
    EXPECT_EQ(Call(F_FileTextReadln, {f}).text(), "shipped+mine");
    Call(F_FileTextClose, {f});

    EXPECT_EQ(Call(F_FileTextOpenRead, {"none.txt"}).real(), -1);
    EXPECT_NE(Printed().find("ERROR!!! :: Failed to open file: none.txt\n"), std::string::npos);
}

// A name with a part longer than a folder entry may be could never be written back: every opener that
// writes refuses it at once with its own failure, and no slot is taken.
TEST_F(FileSlots, ANamePartLongerThanTheSystemAllowsIsRefusedAtTheOpen)
{
    const std::string names[] = {std::string(300, 'n') + ".txt", "saves/" + std::string(300, 'n') + "/slot.txt"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        for (BuiltinFunction open : {F_FileTextOpenWrite, F_FileTextOpenAppend}) {
            EXPECT_EQ(Call(open, {name.c_str()}).real(), -1);
            EXPECT_NE(Printed().find("ERROR!!! :: Failed to open file: " + name + "\n"), std::string::npos);
        }
        for (int mode : {1, 2}) {
            EXPECT_EQ(Call(F_FileBinOpen, {name.c_str(), mode}).real(), -1);
            EXPECT_NE(Printed().find("Error opening binary file " + name + "\n"), std::string::npos);
        }
        Call(F_FileOpenWrite, {name.c_str()});
        Call(F_FileWriteString, {"x"});
        EXPECT_NE(Printed().find("File not opened for writing."), std::string::npos);
    }
    // The slots are all still free, and a part of the largest allowed length still works.
    EXPECT_EQ(Call(F_FileTextOpenWrite, {"ok.txt"}).real(), 1);
    const std::string longest(255, 'n');
    int f = int(Call(F_FileTextOpenWrite, {longest.c_str()}).real());
    EXPECT_EQ(f, 2);
    Call(F_FileTextWriteString, {f, "kept"});
    Call(F_FileTextClose, {f});
    EXPECT_EQ(Get(save_ + "/" + longest), "kept");
}

TEST_F(FileSlots, TheLegacyFileWritesOnlyIntoTheSaveArea)
{
    Call(F_FileOpenWrite, {"legacy.txt"});
    Call(F_FileWriteString, {"line"});
    Call(F_FileWriteReal, {2.5});
    Call(F_FileWriteln, {});
    Call(F_FileClose, {});
    EXPECT_EQ(Get(save_ + "/legacy.txt"), "line    2.5000\n");
    EXPECT_EQ(Get(work_ + "/legacy.txt"), "<missing>");

    Call(F_FileOpenRead, {"legacy.txt"});
    EXPECT_EQ(Call(F_FileReadString, {}).text(), "line    2.5000");
    EXPECT_EQ(Call(F_FileEof, {}).real(), 1);
    Call(F_FileClose, {});

    // Names outside the save area open nothing, and the writes then report.
    for (BuiltinFunction open : {F_FileOpenWrite, F_FileOpenAppend}) {
        Call(open, {"../escape.txt"});
        Call(F_FileWriteString, {"x"});
        EXPECT_NE(Printed().find("File not opened for writing."), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(root_ + "/escape.txt"));
}

// Written files replace the old ones only when complete: while a file is being written (a legacy file, a
// binary file after its rewrite) the disk holds the old contents, never an empty or a cut one.
TEST_F(FileSlots, WrittenFilesReplaceTheOldOnesOnlyWhenComplete)
{
    Put(save_ + "/legacy.txt", "old text");
    Call(F_FileOpenWrite, {"legacy.txt"});
    Call(F_FileWriteString, {"new"});
    EXPECT_EQ(Get(save_ + "/legacy.txt"), "old text");
    Call(F_FileClose, {});
    EXPECT_EQ(Get(save_ + "/legacy.txt"), "new");
    Call(F_FileOpenAppend, {"legacy.txt"});
    Call(F_FileWriteString, {" and more"});
    EXPECT_EQ(Get(save_ + "/legacy.txt"), "new");
    Call(F_FileClose, {});
    EXPECT_EQ(Get(save_ + "/legacy.txt"), "new and more");

    Put(save_ + "/slot.cmp", "old bytes");
    int slot = int(Call(F_FileBinOpen, {"slot.cmp", 1}).real());
    Call(F_FileBinRewrite, {slot});
    EXPECT_EQ(Get(save_ + "/slot.cmp"), "old bytes"); // the rewrite empties the file in memory only
    Call(F_FileBinWriteByte, {slot, 'z'});
    Call(F_FileBinClose, {slot});
    EXPECT_EQ(Get(save_ + "/slot.cmp"), "z");
}

} // namespace
