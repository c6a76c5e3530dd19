// The checker on small tables: a sound catalogue passes, and each kind of fault is reported once, by line.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/AssetCheck.h"

namespace assettools::testing {
namespace {

// A small sound catalogue: one room with a placed child object whose parent, sprite and mask all exist, placed
// with a position, scale and rotation.
std::map<std::string, std::string> SoundTables()
{
    // The tables lean on one another: obj_Child needs obj_Parent, spr_A and spr_B, and the room
    // instance needs rm_A and obj_Child. A fault case swaps out one whole file, so its replacement
    // must still hold every name the other files use, or a second problem turns up. Tables with no
    // rows are listed too, because a missing file counts as a problem when all are required.
    return {
        {"objects.tsv",
         Table("object",
               {Row("object", {{"index", "0"}, {"name", "obj_Parent"}, {"sprite", "spr_A"}}),
                Row("object",
                    {{"index", "1"},
                     {"name", "obj_Child"},
                     {"parent", "obj_Parent"},
                     {"sprite", "spr_A"},
                     {"mask", "spr_B"}})})},
        {"sprites.tsv",
         Table(
             "sprite",
             {Row("sprite", {{"index", "0"}, {"name", "spr_A"}}), Row("sprite", {{"index", "1"}, {"name", "spr_B"}})})},
        {"backgrounds.tsv", Table("background", {})},
        {"sounds.tsv", Table("sound", {})},
        {"fonts.tsv", Table("font", {})},
        {"paths.tsv", Table("path", {})},
        {"timelines.tsv", Table("timeline", {})},
        {"scripts.tsv", Table("script", {Row("script", {{"index", "0"}, {"name", "setup_Level"}})})},
        {"rooms.tsv", Table("room", {Row("room", {{"index", "0"}, {"name", "rm_A"}})})},
        {"room_instances.tsv",
         Table("room instance",
               {Row("room instance",
                    {{"room", "rm_A"},
                     {"id", "100001"},
                     {"object", "obj_Child"},
                     {"x", "-16"},
                     {"y", "32"},
                     {"scale_x", "0.5"},
                     {"scale_y", "2"},
                     {"rotation", "-45"},
                     {"creation_code", "1"}})})},
        {"not_assets.txt", "obj_count\ta variable\n"},
    };
}

// Turns a set of in-memory tables into the checker's list of problems by way of real files, so
// reading and splitting the text is tested along with the rules. With require_all left at true an
// absent table is itself a problem; only the test for missing tables passes false.
std::vector<std::string> Check(const std::map<std::string, std::string>& tables, bool require_all = true)
{
    // Made anew on each call, so a test that checks twice writes its files through a folder object
    // of its own each time.
    TableFolder folder;
    for (const auto& [file, text] : tables) folder.Write(file, text);
    return AssetCheck_Catalogue(folder.Load(), require_all);
}

// The ground the fault cases stand on: they expect exactly one problem, which proves something
// only while the unchanged tables give none.
TEST(AssetCheck, SoundCatalogueHasNoProblems) { EXPECT_EQ(Check(SoundTables()), std::vector<std::string>{}); }

// One way to spoil the catalogue. The text is a std::string because Table and Row build it at run
// time; the other members point at string literals, which outlive the copies the test framework
// makes of each case.
struct FaultCase {
    const char* fault;
    // Must match a key of SoundTables exactly: another name would add a file beside the sound one
    // instead of replacing it.
    const char* file;
    std::string text; // replaces the file of the sound catalogue
    const char* expect; // the one problem line holds this text
};

class AssetCheckFault : public ::testing::TestWithParam<FaultCase> { };

// Starts from the sound catalogue, replaces one file and leaves the other ten alone, so whatever
// is reported stems from that one replacement.
TEST_P(AssetCheckFault, IsReportedOnce)
{
    const FaultCase& c = GetParam();
    auto tables = SoundTables();
    tables[c.file] = c.text;
    std::vector<std::string> problems = Check(tables);
    // The count is as much the point as the text: a fault must not set off follow-on complaints.
    // It is an ASSERT because the next line reads problems[0], which does not exist when nothing
    // was reported.
    ASSERT_EQ(problems.size(), 1u) << c.fault << ": " << ::testing::PrintToString(problems);
    // Looks for a part of the line, not the whole, so a case may give just the telling piece, as
    // "no source" does.
    EXPECT_NE(problems[0].find(c.expect), std::string::npos) << problems[0];
}

const FaultCase kFaults[] = {
    {"duplicate index", "sprites.tsv",
     Table("sprite",
           {Row("sprite", {{"index", "0"}, {"name", "spr_A"}}), Row("sprite", {{"index", "0"}, {"name", "spr_B"}})}),
     "sprites.tsv:3: duplicate sprite index 0: spr_B and spr_A (line 2)"},
    {"duplicate name", "sprites.tsv",
     Table("sprite",
           {Row("sprite", {{"index", "0"}, {"name", "spr_A"}}), Row("sprite", {{"index", "1"}, {"name", "spr_A"}}),
            Row("sprite", {{"index", "2"}, {"name", "spr_B"}})}),
     "sprites.tsv:3: duplicate sprite name spr_A (line 2)"},
    {"index not a number", "scripts.tsv", Table("script", {Row("script", {{"index", "?"}, {"name", "setup_Level"}})}),
     "scripts.tsv:2: script setup_Level: index '?' is not a whole number"},
    {"dangling parent", "objects.tsv",
     Table("object",
           {Row("object", {{"index", "0"}, {"name", "obj_Parent"}}),
            Row("object", {{"index", "1"}, {"name", "obj_Child"}, {"parent", "obj_Gone"}})}),
     "objects.tsv:3: obj_Child: parent obj_Gone names no object"},
    {"dangling sprite", "objects.tsv",
     Table("object",
           {Row("object", {{"index", "0"}, {"name", "obj_Parent"}, {"sprite", "spr_Gone"}}),
            Row("object", {{"index", "1"}, {"name", "obj_Child"}})}),
     "objects.tsv:2: obj_Parent: sprite spr_Gone names no sprite"},
    {"dangling mask", "objects.tsv",
     Table("object",
           {Row("object", {{"index", "0"}, {"name", "obj_Parent"}}),
            Row("object", {{"index", "1"}, {"name", "obj_Child"}, {"mask", "obj_Parent"}})}),
     "objects.tsv:3: obj_Child: mask obj_Parent names no sprite"},
    {"missing source", "sprites.tsv",
     Table("sprite",
           {Row("sprite", {{"index", "0"}, {"name", "spr_A"}, {"source", "-"}}),
            Row("sprite", {{"index", "1"}, {"name", "spr_B"}})}),
     "sprites.tsv:2: no source"},
    {"short row", "sprites.tsv",
     Table("sprite", {Row("sprite", {{"index", "0"}, {"name", "spr_A"}}), "1\tspr_B\t32\n"}),
     "sprites.tsv:3: 3 cells, the header has 15"},
    {"empty cell", "sprites.tsv",
     Table("sprite",
           {Row("sprite", {{"index", "0"}, {"name", "spr_A"}, {"width", ""}}),
            Row("sprite", {{"index", "1"}, {"name", "spr_B"}})}),
     "sprites.tsv:2: empty cell in column 'width'"},
    {"column missing from header", "fonts.tsv", "index\tname\tface\tsize\tbold\tindex_from\tsource\tnotes\n",
     "fonts.tsv:1: no column 'italic'"},
    {"instance of unknown room", "room_instances.tsv",
     Table("room instance", {Row("room instance", {{"room", "rm_Gone"}, {"id", "100001"}, {"object", "obj_Child"}})}),
     "room_instances.tsv:2: 100001: room rm_Gone names no room"},
    {"instance of unknown object", "room_instances.tsv",
     Table("room instance", {Row("room instance", {{"room", "rm_A"}, {"id", "100001"}, {"object", "obj_Gone"}})}),
     "room_instances.tsv:2: 100001: object obj_Gone names no object"},
    {"duplicate instance id", "room_instances.tsv",
     Table("room instance",
           {Row("room instance", {{"room", "rm_A"}, {"id", "100001"}, {"object", "obj_Child"}}),
            Row("room instance", {{"room", "rm_A"}, {"id", "100001"}, {"object", "obj_Parent"}})}),
     "room_instances.tsv:3: duplicate instance id 100001 (line 2)"},
    {"instance runs code but names no object", "room_instances.tsv",
     Table("room instance", {Row("room instance", {{"room", "rm_A"}, {"id", "100001"}, {"creation_code", "1"}})}),
     "room_instances.tsv:2: 100001: runs creation code but names no object"},
    {"instance with x but no y", "room_instances.tsv",
     Table("room instance",
           {Row("room instance", {{"room", "rm_A"}, {"id", "100001"}, {"object", "obj_Child"}, {"x", "12"}})}),
     "room_instances.tsv:2: 100001: x and y are given only one without the other"},
    {"instance scale that is no number", "room_instances.tsv",
     Table(
         "room instance",
         {Row("room instance",
              {{"room", "rm_A"}, {"id", "100001"}, {"object", "obj_Child"}, {"scale_x", "3 x 3"}, {"scale_y", "3"}})}),
     "room_instances.tsv:2: 100001: scale_x '3 x 3' is not a number"},
    {"instance placed between pixels", "room_instances.tsv",
     Table("room instance",
           {Row("room instance",
                {{"room", "rm_A"}, {"id", "100001"}, {"object", "obj_Child"}, {"x", "12"}, {"y", "916.5"}})}),
     "room_instances.tsv:2: 100001: y '916.5' is not a whole number of pixels"},
    {"mentioned only, yet defined", "objects.tsv",
     Table("object",
           {Row("object", {{"index", "0"}, {"name", "obj_Parent"}, {"sprite", "spr_A"}}),
            Row("object",
                {{"index", "1"},
                 {"name", "obj_Child"},
                 {"sprite", "spr_A"},
                 {"depth", "0"},
                 {"visible", "1"},
                 {"notes", "mask = its sprite; mentioned only"}})}),
     "objects.tsv:3: obj_Child: noted as mentioned only, but the row holds its record"},
    {"object its own ancestor", "objects.tsv",
     Table("object",
           {Row("object", {{"index", "0"}, {"name", "obj_Parent"}}),
            Row("object", {{"index", "1"}, {"name", "obj_Child"}, {"parent", "obj_Child"}})}),
     "objects.tsv:3: obj_Child: its parent chain comes back to obj_Child"},
    {"bitmap sprite with animations", "sprites.tsv",
     Table("sprite",
           {Row("sprite", {{"index", "0"}, {"name", "spr_A"}, {"kind", "bitmap"}, {"animations", "idle"}}),
            Row("sprite", {{"index", "1"}, {"name", "spr_B"}, {"kind", "skeleton"}, {"animations", "idle"}})}),
     "sprites.tsv:2: spr_A: a bitmap sprite with animations"},
    {"not-asset that is an asset", "not_assets.txt", "obj_count\ta variable\nspr_A\tlooks like one\n",
     "not_assets.txt: spr_A is an asset in a table"},
    {"not-asset without a reason", "not_assets.txt", "# comment\nobj_count\n",
     "not_assets.txt:2: obj_count has no reason"},
};

// kFaults has to be defined above this line, and a new entry there becomes a test of its own with
// no other change.
INSTANTIATE_TEST_SUITE_P(Faults, AssetCheckFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // The framework accepts only letters, digits and underscores in a
                             // parameter's name and wants each name once. "duplicate index"
                             // becomes "duplicate_index", and "mentioned only, yet defined" gets
                             // two underscores in a row, for the comma and the space. Two faults
                             // that differ only in punctuation would therefore clash.
                             std::string name = info.param.fault;
                             // The cast below keeps isalnum defined for characters with a negative
                             // value.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Erases one table nothing refers to and one that is referred to, then checks the same set under
// both settings.
TEST(AssetCheck, MissingTablesAreProblemsOnlyWhenAllAreRequired)
{
    auto tables = SoundTables();
    tables.erase("paths.tsv");
    // The room instance still names rm_A after this. Neither expectation lists a dangling room, so
    // a reference into an absent table must not be reported on top of the absence.
    tables.erase("rooms.tsv");
    EXPECT_EQ(Check(tables, false), std::vector<std::string>{});
    // Compares whole lines in order, so paths.tsv must come before rooms.tsv.
    EXPECT_EQ(Check(tables, true), (std::vector<std::string>{"paths.tsv: table missing", "rooms.tsv: table missing"}));
}

TEST(AssetCheck, CarriageReturnsAndBlankLinesDoNotCount)
{
    // The sprite table is a telling choice: obj_Child and obj_Parent look up spr_A and spr_B in
    // it, so a row lost or misread through its line ending would show as a dangling sprite or
    // mask.
    auto tables = SoundTables();
    std::string crlf;
    // Each "\n" becomes "\r\n" and other characters pass through. Both arms are spelled out as
    // std::string so that the conditional has one type.
    for (char ch : tables["sprites.tsv"]) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // Adds one blank line of each kind, "\r\n" and "\n". Taken as rows, they would be reported as
    // too short; a carriage return left on a line would stick to its last cell.
    tables["sprites.tsv"] = crlf + "\r\n\n";
    EXPECT_EQ(Check(tables), std::vector<std::string>{});
}

} // namespace
} // namespace assettools::testing
