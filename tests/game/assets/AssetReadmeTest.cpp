// The README's rooms section made from small tables: complete, empty and thin rooms and the shortfall
// against a stated count; a bad counts row reported; the section put in place between its markers.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/AssetReadme.h"

namespace assettools::testing {
namespace {

// Makes room, placement and count tables small enough to work out by hand, then checks the README
// section generated from them and its insertion into a README. ReadmeRoom and ReadmePlaced build
// single rows, which the first test writes to a folder and loads as a catalogue. The stated counts
// are read separately and passed beside that catalogue, so a room can be judged both by its own
// rows and by the number it should have.
std::string ReadmeRoom(const char* index, const char* name) { return Row("room", {{"index", index}, {"name", name}}); }

// Uses one text for both coordinates, so "-" makes an instance with no position at all.
std::string ReadmePlaced(const char* room, const char* x)
{
    return Row("room instance", {{"room", room}, {"object", "obj_A"}, {"x", x}, {"y", x}});
}

TEST(AssetReadme, SortsTheRoomsByTheirRowsAndTheStatedCounts)
{
    TableFolder folder;
    folder.Write("rooms.tsv",
                 Table("room",
                       {ReadmeRoom("0", "rm_Whole"), ReadmeRoom("1", "rm_None"), ReadmeRoom("2", "rm_NoPlace"),
                        ReadmeRoom("3", "rm_Short"), ReadmeRoom("4", "rm_Counted")}));
    // One row for each situation: rm_None gets no row, rm_NoPlace a row without a position,
    // rm_Short one row and rm_Counted two.
    folder.Write("room_instances.tsv",
                 Table("room instance",
                       {ReadmePlaced("rm_Whole", "1"), ReadmePlaced("rm_NoPlace", "-"), ReadmePlaced("rm_Short", "1"),
                        ReadmePlaced("rm_Counted", "1"), ReadmePlaced("rm_Counted", "2")}));
    // Two rows are usable, 3 for rm_Short and 2 for rm_Counted. The other two are faulty in
    // different ways: rm_Gone is not among the rooms, and "many" is no number.
    folder.Write("room_counts.tsv",
                 "room\tplaced\tsource\nrm_Short\t3\t20:1.1\nrm_Counted\t2\t20:1.2\n"
                 "rm_Gone\t4\t20:1.3\nrm_Whole\tmany\t20:1.4\n");
    AssetCatalogue catalogue = folder.Load();
    AssetTable counts;
    std::string error;
    ASSERT_TRUE(AssetTable_Read(folder.Path() + "/room_counts.tsv", counts, error)) << error;
    std::vector<std::string> problems;
    std::string section = AssetReadme_Section(catalogue, &counts, problems);
    // rm_Counted is complete with 2 of its 2 instances. rm_Whole is complete too: its count can't
    // be read, so nothing stands against its one positioned row.
    EXPECT_NE(section.find("Of the 5 rooms, 2 are complete"), std::string::npos) << section;
    EXPECT_NE(section.find("They are\n  rm_Whole, rm_Counted.\n"), std::string::npos) << section;
    EXPECT_NE(
        section.find("1 rooms have no rows, because the design places no instance in them by name:\n  rm_None.\n"),
        std::string::npos)
        << section;
    EXPECT_NE(section.find("as follows:\n  rm_Short (1 of 3).\n"), std::string::npos) << section;
    // A room is thin for either reason: rm_NoPlace has a row without a position, and rm_Short has
    // 1 of its 3 instances.
    EXPECT_NE(section.find("The thin rooms are\n  rm_NoPlace, rm_Short.\n"), std::string::npos) << section;
    // Stops the test on any other number of problems, as the lines below index the vector.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("rm_Gone is no room"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("rm_Whole: placed 'many' is not a whole number"), std::string::npos) << problems[1];
}

TEST(AssetReadme, ReplacesOnlyTheMarkedSection)
{
    std::string readme =
        std::string("# Title\n\nprose\n") + kReadmeSectionStart + "\nold\n" + kReadmeSectionEnd + "\ntail\n";
    std::string section = std::string(kReadmeSectionStart) + "\nnew\n" + kReadmeSectionEnd + "\n";
    // The new section brings its own final newline, so the one after the old end marker must go
    // with the old text, or a blank line would appear before "tail" at each replacement.
    EXPECT_EQ(AssetReadme_Replace(readme, section), "# Title\n\nprose\n" + section + "tail\n");
    // Without markers the result is empty rather than the unchanged README, so a caller can tell
    // that nothing was replaced.
    EXPECT_EQ(AssetReadme_Replace("# no markers\n", section), "");
}

} // namespace
} // namespace assettools::testing
