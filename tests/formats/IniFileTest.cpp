// INI documents: parsing rules, lookups, writes and the text form.
#include <gtest/gtest.h>

#include "runner/ds/buffer/IBuffer.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/formats/IniFile.h"

#include <filesystem>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Value(IniFile& ini, const char* section, const char* key)
{
    // "<missing>" keeps an absent key apart from one with an empty value, which gives "".
    IniKey* k = ini.FindKey(section, key);
    return k ? k->value : "<missing>";
}

TEST(IniParse, ExampleDocument)
{
    IniFile ini;
    ini.OpenFromString("[Window]\nWidth = 800\nTitle=\"My game\" ; comment\nEmpty=\nHeight=600\n");
    EXPECT_EQ(Value(ini, "Window", "Width"), "800");
    EXPECT_EQ(Value(ini, "Window", "Title"), "My game");
    EXPECT_EQ(Value(ini, "Window", "Height"), "600");
    EXPECT_EQ(Value(ini, "Window", "Empty"), "<missing>"); // its value would start on the next line
    // A document from a string has no file to be written to.
    EXPECT_FALSE(ini.HasFileName());
}

TEST(IniParse, Rules)
{
    struct Case {
        const char* name;
        const char* text;
        const char* section;
        const char* key;
        const char* value;
    };
    // A row expecting "<missing>" states that the lookup must fail. The two "junk" rows use one
    // text: without an '=' the name runs on over the line end, so the key is "junk\nk" and plain
    // "k" does not exist. In the last row the unclosed "[T" stops the parse, but what was read
    // before it stays.
    const Case cases[] = {
        {"sections are case-sensitive", "[Windows]\na=1\n", "windows", "a", "<missing>"},
        {"a repeated section is two, the later found", "[S]\na=1\n[S]\na=2\n", "S", "a", "2"},
        {"later key of a name wins", "[S]\na=1\na=2\n", "S", "a", "2"},
        {"a line without '=' joins the next key's name", "[S]\njunk\nk=v\n", "S", "k", "<missing>"},
        {"the joined name", "[S]\njunk\nk=v\n", "S", "junk\nk", "v"},
        {"quoted value keeps inner text, loses trailing spaces", "[S]\nk=\"ab  \"\n", "S", "k", "ab"},
        {"unquoted value stops at '#', spaces cut", "[S]\nk=abc   # note\n", "S", "k", "abc"},
        {"single quotes", "[S]\nk='x;y' tail\n", "S", "k", "x;y"},
        {"unterminated quote ends at the line", "[S]\nk=\"open\nn=2\n", "S", "n", "2"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        {"comment line ending in a bare LF", "[S]\n; note\nkey=v\n", "S", "key", "v"},
        {"text before the first section is ignored", "k=v\n[S]\nm=w\n", "S", "k", "<missing>"},
        {"CR LF line ends", "[S]\r\nk=v\r\nm=w\r\n", "S", "m", "w"},
        {"names keep their inner spaces", "[My Section]\nmy key = v\n", "My Section", "my key", "v"},
        {"section without ']' ends the parse", "[S]\nk=v\n[T\nm=w\n", "S", "k", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each row keeps sections of an earlier text out of the lookup.
        IniFile ini;
        ini.OpenFromString(c.text);
        EXPECT_EQ(Value(ini, c.section, c.key), c.value);
    }
}

TEST(IniParse, MalformedDocumentsAreEmpty)
{
    // The last text has a key but no section to hold it, so it leaves nothing behind either.
    for (const char* text : {"", "no sections", "[unclosed", "k=v\n"}) {
        IniFile ini;
        ini.OpenFromString(text);
        EXPECT_TRUE(ini.Sections().empty()) << text;
    }
}

TEST(IniWrite, TextFormListsNewestFirstWithCrLf)
{
    IniFile ini;
    ini.OpenFromString("[A]\nx=1\ny=2\n[B]\nz=3\n");
    std::string text = ini.WriteToString();
    // The later section and the later key come first: B before A, y before x. Values are quoted
    // even where the source had no quotes.
    EXPECT_EQ(text, "[B]\r\nz=\"3\"\r\n[A]\r\ny=\"2\"\r\nx=\"1\"\r\n");
    // Read back: the same values, the order reversed again.
    IniFile again;
    again.OpenFromString(text.c_str());
    EXPECT_EQ(again.WriteToString(), "[A]\r\nx=\"1\"\r\ny=\"2\"\r\n[B]\r\nz=\"3\"\r\n");
}

TEST(IniWrite, WritesAndDeletes)
{
    IniFile ini;
    ini.OpenFromString("[A]\nx=1\n");
    EXPECT_TRUE(ini.WriteString("A", "x", "9"));
    // A null value is stored as an empty string, while a null section name is refused with false.
    EXPECT_TRUE(ini.WriteString("New", "k", nullptr));
    EXPECT_FALSE(ini.WriteString(nullptr, "k", "v"));
    EXPECT_EQ(Value(ini, "A", "x"), "9");
    EXPECT_EQ(Value(ini, "New", "k"), "");
    // A section made by a write goes to the front, as the newest.
    EXPECT_EQ(ini.Sections().front().name, "New");
    EXPECT_EQ(ini.ReadInt("A", "x", -1), 9);
    // The key is absent, so the caller's default comes back.
    EXPECT_EQ(ini.ReadInt("A", "none", -1), -1);
    EXPECT_STREQ(ini.ReadString("A", "none", "d"), "d");
    EXPECT_TRUE(ini.DeleteKey("A", "x"));
    // The second delete finds nothing and returns false, so the result tells whether something was
    // removed.
    EXPECT_FALSE(ini.DeleteKey("A", "x"));
    EXPECT_TRUE(ini.DeleteSection("New"));
    EXPECT_FALSE(ini.DeleteSection("New"));
    EXPECT_TRUE(ini.Dirty());
}

TEST(IniWrite, SystemCommandSectionIsNeverStoredAndFlushesOnlyOnNow)
{
    // The process id in the name keeps test runs at the same time from sharing one file.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("vexa-ini-" + std::to_string(getpid()) + ".ini");
    // A file left by an earlier run would make the check that nothing was written fail.
    std::filesystem::remove(path);
    Files_SetFolders(std::filesystem::temp_directory_path().c_str(), nullptr); // the save area
    IniFile ini;
    ini.Open(path.c_str(), false);
    ini.WriteString("S", "k", "v");
    // The command value is matched exactly: lower-case "now" writes nothing.
    ini.WriteString("SYSTEM_COMMAND", "INI_FILE_FLUSH", "now");
    EXPECT_FALSE(std::filesystem::exists(path));
    ini.WriteString("SYSTEM_COMMAND", "INI_FILE_FLUSH", "NOW");
    // The command is taken out of the write and does not become a section, so it cannot show up in
    // the file either.
    EXPECT_EQ(ini.FindSection("SYSTEM_COMMAND"), nullptr);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[S]\r\nk=\"v\"\r\n");
    // The flush clears the changed mark. The document is still alive when the file is removed
    // below, so a changed one could write it again when it closes.
    EXPECT_FALSE(ini.Dirty());
    std::filesystem::remove(path);
    Files_Reset();
}

} // namespace

// The INI document and the buffers write through the same save-area rules: one name, one file.
TEST(IniWrite, AnIniAndABufferSaveOfOneNameShareTheSaveAreaFile)
{
    // mkdtemp puts the final name into the string it is given, so it needs a writable one.
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_ini_save_XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "work");
    std::filesystem::path previous = std::filesystem::current_path();
    // The working folder is a separate, empty one, so a bare name written there by mistake would
    // be found by the check near the end.
    std::filesystem::current_path(root / "work");
    Files_SetFolders((root / "save" / "Project").c_str(), (root / "game").c_str());
    // The file is opened anew on each call, so the second call sees what the buffer save left. A
    // missing file reads as "".
    auto read = [&] {
        std::ifstream in(root / "save" / "Project" / "shared.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    {
        // The inner block ends the document's life before the file is read and before the buffer
        // writes the same name.
        IniFile ini;
        ini.Open("shared.ini", false);
        ini.WriteString("S", "k", "v");
        ini.WriteToString(); // the close flushes a changed document
    }
    EXPECT_EQ(read(), "[S]\r\nk=\"v\"\r\n");
    Buffer_Standard buffer(3, 1, 1);
    buffer.WriteRaw("[B]", 3, 1);
    // Offset 0 and size 3 save the three bytes "[B]". They replace the INI text rather than follow
    // it, and they also form a valid document with one empty section, which the next open can
    // find.
    EXPECT_EQ(buffer.Save("shared.ini", 0, 3), 1);
    EXPECT_EQ(read(), "[B]");
    IniFile again;
    again.Open("shared.ini", true);
    EXPECT_NE(again.FindSection("B"), nullptr); // read back from the save area
    EXPECT_FALSE(std::filesystem::exists(root / "work" / "shared.ini"));
    Files_Reset();
    // The process has to leave the work folder before the tree that holds it is removed, and later
    // tests expect the folder they started in.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(root);
}
