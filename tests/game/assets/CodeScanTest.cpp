// Placed-instance creation codes: the source form that defines one, the table faults the check reports (a
// code no row binds, a row that runs code it names no function for or names one the source lacks, a code
// two rows name), and the game's own table held against the game's own source.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/CodeScan.h"

namespace assettools::testing {
namespace {

TEST(CodeScan, FindsEachDefinitionInTheSourceForm)
{
    std::set<std::string> found =
        CodeScan_Text("INSTANCE_CREATE(rm_A, 12) { x = 1; }\n"
                      "INSTANCE_CREATE( rm_B ,7 )\n{\n}\n"
                      "MY_INSTANCE_CREATE(rm_C, 3) {}\n" // another macro
                      "#define INSTANCE_CREATE(room, id) KIT_CODE(room##id)\n" // the form's own definition
                      "INSTANCE_CREATE(rm_D, 0x10) {}\n");
    EXPECT_EQ(found, (std::set<std::string>{"rux_RoomCC_rm_A_12_Create", "rux_RoomCC_rm_B_7_Create"}));
}

std::string PlacedRow(const char* id, const char* runs, const char* notes)
{
    return Row("room instance",
               {{"room", "rm_A"},
                {"id", id},
                {"object", "obj_A"},
                {"x", "1"},
                {"y", "2"},
                {"creation_code", runs},
                {"notes", notes}});
}

TEST(CodeScan, ReportsEveryCodeAndRowThatDoNotMeet)
{
    TableFolder folder;
    folder.Write("room_instances.tsv",
                 Table("room instance",
                       {PlacedRow("100001", "1", "code rux_RoomCC_rm_A_1_Create"), PlacedRow("100002", "1", "-"),
                        PlacedRow("100003", "1", "code rux_RoomCC_rm_A_9_Create"),
                        PlacedRow("100004", "1", "code rux_RoomCC_rm_A_1_Create, again"),
                        PlacedRow("100005", "-", "code rux_RoomCC_rm_A_4_Create"), PlacedRow("100006", "-", "-")}));
    std::set<std::string> codes = {"rux_RoomCC_rm_A_1_Create", "rux_RoomCC_rm_A_2_Create", "rux_RoomCC_rm_A_4_Create"};
    std::vector<std::string> problems = CodeScan_Check(folder.Load(), codes);
    std::vector<std::string> expected = {
        "rm_A 100002: runs creation code but names no function",
        "rm_A 100003: rux_RoomCC_rm_A_9_Create is no function of the game",
        "rm_A 100004: rux_RoomCC_rm_A_1_Create is named by line 2 too",
        "rm_A 100005: names rux_RoomCC_rm_A_4_Create but does not run creation code",
        "room_instances.tsv: rux_RoomCC_rm_A_2_Create is bound to no placed instance",
    };
    ASSERT_EQ(problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(problems[i].find(expected[i]), std::string::npos) << problems[i];
}

// Every code the game defines runs on a placed instance of the catalogue, and every instance the catalogue
// says runs code runs one the game defines.
TEST(CodeScan, TheGamesPlacementsBindEveryCodeOfItsSource)
{
    std::set<std::string> codes = CodeScan_Folder(VEXA_SOURCE_DIR "/game");
    ASSERT_GT(codes.size(), 1000u) << "the game's rooms were not found";
    EXPECT_EQ(CodeScan_Check(AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets"), codes), std::vector<std::string>{});
}

} // namespace
} // namespace assettools::testing
