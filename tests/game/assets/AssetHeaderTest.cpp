// The header writer on small tables: constants per kind, scripts apart, and names it must refuse.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/AssetHeader.h"

namespace assettools::testing {
namespace {

// Builds tiny asset tables in a temporary folder, loads them as a catalogue and checks the text
// that AssetHeader_Write produces from it. The first test looks for fragments of the generated
// header with Contains, so unrelated parts of the output can change without breaking it. The
// second feeds tables with bad names and expects a false result, one exact problem and an empty
// header.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AssetHeader, WritesConstantsAndNameTablesSortedByIndex)
{
    TableFolder folder;
    // The rows go in as 7, 2 and "?", out of order on purpose: only a writer that sorts by index
    // can put spr_A before spr_B in the name table.
    folder.Write(
        "sprites.tsv",
        Table("sprite",
              {Row("sprite", {{"index", "7"}, {"name", "spr_B"}}), Row("sprite", {{"index", "2"}, {"name", "spr_A"}}),
               Row("sprite", {{"index", "?"}, {"name", "spr_NoIndex"}})}));
    folder.Write("scripts.tsv", Table("script", {Row("script", {{"index", "3"}, {"name", "setup_Level"}})}));
    std::string header;
    std::vector<std::string> problems;
    ASSERT_TRUE(AssetHeader_Write(folder.Load(), header, problems)) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Contains(header, "inline constexpr int spr_B = 7;\n"));
    // The array length counts just the entries written, 2 of the 3 rows, because the row with
    // index "?" gets neither a constant nor an entry. A length of 3 would leave an empty entry at
    // the end.
    EXPECT_TRUE(
        Contains(header, "std::array<AssetName, 2> sprite_names{{\n    {2, \"spr_A\"},\n    {7, \"spr_B\"},\n}};"));
    EXPECT_FALSE(Contains(header, "spr_NoIndex"));
    EXPECT_TRUE(Contains(header, "namespace script {\ninline constexpr int setup_Level = 3;\n}"));
    // No objects table was written to the folder, yet its name array must exist with length 0, so
    // code that uses object_names compiles whatever tables are present.
    EXPECT_TRUE(Contains(header, "std::array<AssetName, 0> object_names{{\n}};"));
}

TEST(AssetHeader, RefusesNamesThatWouldNotCompile)
{
    struct Case {
        const char* fault;
        // Table text by file name. The map hands out fonts.tsv before sprites.tsv, while the
        // expected message names sprite before font, so that order doesn't come from the order of
        // writing.
        std::map<std::string, std::string> files;
        const char* expect;
    } cases[] = {
        {"not an identifier",
         {{"sounds.tsv", Table("sound", {Row("sound", {{"index", "1"}, {"name", "snd_Bad-Name"}})})}},
         "sound snd_Bad-Name: not a C++ identifier"},
        {"shared by two kinds",
         {{"sprites.tsv", Table("sprite", {Row("sprite", {{"index", "1"}, {"name", "spr_X"}})})},
          {"fonts.tsv", Table("font", {Row("font", {{"index", "1"}, {"name", "spr_X"}})})}},
         "spr_X: named both as sprite and as font"},
        {"twice in one kind",
         {{"scripts.tsv",
           Table("script",
                 {Row("script", {{"index", "1"}, {"name", "s"}}), Row("script", {{"index", "2"}, {"name", "s"}})})}},
         "s: named both as script and as script"},
    };
    for (const Case& c : cases) {
        TableFolder folder;
        for (const auto& [file, text] : c.files) folder.Write(file, text);
        std::string header;
        std::vector<std::string> problems;
        EXPECT_FALSE(AssetHeader_Write(folder.Load(), header, problems)) << c.fault;
        // Comparing the whole vector also fails on a second problem, so one fault must give one
        // message.
        EXPECT_EQ(problems, std::vector<std::string>{c.expect}) << c.fault;
        EXPECT_TRUE(header.empty()) << c.fault;
    }
}

} // namespace
} // namespace assettools::testing
