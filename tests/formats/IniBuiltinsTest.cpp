// The INI built-ins: one open document, defaults, exact names, and when the text reaches the save area.
#include "FileBuiltinsTestSupport.h"

#include "runner/formats/builtins/IniBuiltins.h"

namespace {

using IniBuiltins = FileBuiltinsTest;

TEST_F(IniBuiltins, AMissingFileReadsDefaultsAndIsCreatedOnlyWhenChanged)
{
    Builtin_IniOpen("settings.ini");
    EXPECT_EQ(Builtin_IniReadReal("video", "scale", 7), 7);
    // A default that is a number comes back as text: 3 as "3", 1.5 with two decimals as "1.50".
    EXPECT_EQ(Call(F_IniReadString, {"video", "mode", 3}).text(), "3");
    EXPECT_EQ(Call(F_IniReadString, {"video", "mode", 1.5}).text(), "1.50");
    EXPECT_EQ(Call(F_IniClose, {}).text(), "");
    EXPECT_EQ(Get(save_ + "/settings.ini"), "<missing>"); // unchanged: not written

    Builtin_IniOpen("settings.ini");
    Builtin_IniWriteReal("video", "scale", 2);
    Call(F_IniWriteString, {"video", "name", "big"});
    EXPECT_EQ(Call(F_IniReadString, {"video", "name", ""}).text(), "big");
    EXPECT_EQ(Builtin_IniReadReal("video", "scale", 0), 2);
    Call(F_IniClose, {});
    // The key written last stands first, values are quoted, and a real is stored with six
    // decimals, so 2 becomes "2.000000".
    EXPECT_EQ(Get(save_ + "/settings.ini"), "[video]\r\nname=\"big\"\r\nscale=\"2.000000\"\r\n");
}

TEST_F(IniBuiltins, NamesMatchExactlyAndDeletesChangeTheDocument)
{
    Put(game_ + "/campaign.ini", "\xEF\xBB\xBF[Level]\nscore=\"12.5x\"\n");
    Builtin_IniOpen("campaign.ini");
    // Reading stops at the "x", so "12.5x" gives 12.5.
    EXPECT_EQ(Builtin_IniReadReal("Level", "score", 0), 12.5); // the number at the text's start
    struct Case {
        const char* section;
        const char* key;
        double exists;
    };
    const Case cases[] = {{"Level", "score", 1}, {"level", "score", 0}, {"Level", "Score", 0}};
    for (const Case& c : cases) EXPECT_EQ(Call(F_IniKeyExists, {c.section, c.key}).real(), c.exists) << c.section << c.key;
    EXPECT_EQ(Call(F_IniSectionExists, {"LEVEL"}).real(), 0);
    Call(F_IniKeyDelete, {"Level", "score"});
    Call(F_IniClose, {});
    // Deleting the last key keeps its section. The changed document goes to the save area,
    // although it was read from the program folder.
    EXPECT_EQ(Get(save_ + "/campaign.ini"), "[Level]\r\n");
    // Position 3 skips the three bytes of the byte-order mark.
    EXPECT_EQ(Get(game_ + "/campaign.ini").substr(3, 7), "[Level]");
}

TEST_F(IniBuiltins, FlushNowWritesAtOnceWithoutTheCommandSection)
{
    Put(save_ + "/opts.ini", "[a]\r\nk=\"v\"\r\n");
    Builtin_IniOpen("opts.ini");
    // With the old file gone, its return below can come only from the flush. The document has not
    // been changed since it was opened, so the command writes an unchanged one too.
    std::filesystem::remove(save_ + "/opts.ini");
    Call(F_IniWriteString, {"SYSTEM_COMMAND", "INI_FILE_FLUSH", "NOW"});
    EXPECT_EQ(Get(save_ + "/opts.ini"), "[a]\r\nk=\"v\"\r\n");
    EXPECT_EQ(Call(F_IniSectionExists, {"SYSTEM_COMMAND"}).real(), 0);

    // A document from a string is never written; opening another one closes the first.
    Call(F_IniOpenFromString, {"[s]\nk=1\n"});
    Call(F_IniWriteString, {"s", "k", "2"});
    // Close returns the document's text, which is how a document without a file can be checked.
    EXPECT_EQ(Call(F_IniClose, {}).text(), "[s]\r\nk=\"2\"\r\n");
}

TEST_F(IniBuiltins, WithNoDocumentOpenReadsGiveTheDefaultAndReport)
{
    EXPECT_EQ(Builtin_IniReadReal("s", "k", 4), 4);
    EXPECT_NE(Printed().find("Trying to read from undefined INI file"), std::string::npos);
    // Reading a string without a document leaves the result undefined, while reading a real
    // returns the default.
    EXPECT_EQ(Call(F_IniReadString, {"s", "k", "d"}).kind(), VALUE_UNDEFINED);
    EXPECT_NE(Printed().find("Trying to read from undefined INI file"), std::string::npos);
    // A write reports the text about reading; a section delete has its own text about changing.
    Call(F_IniWriteString, {"s", "k", "v"});
    EXPECT_NE(Printed().find("Trying to read from undefined INI file"), std::string::npos);
    Call(F_IniSectionDelete, {"s"});
    EXPECT_NE(Printed().find("Trying to change undefined INI file"), std::string::npos);
    EXPECT_EQ(Call(F_IniClose, {}).text(), "");
    // Closing with nothing open is silent.
    EXPECT_EQ(Printed(), "");
}

} // namespace
