// Indices stated in documents: which forms state one, and how the tables are held to them.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/IndexScan.h"

namespace assettools::testing {
namespace {

// Runs the document scanner over short pieces of prose and table text and checks which numbers it
// takes for asset indices. The single forms are a table of cases for one parameterised test, while
// lists, where an earlier number decides how later ones are read, have a test of their own. The
// last test goes a step further: it gives IndexScan_Check a small catalogue and a document, and
// expects a message for each stated index that the tables don't bear out.
struct IndexCase {
    const char* text;
    int index; // -1: no index stated
};

class IndexScanForm : public ::testing::TestWithParam<IndexCase> { };

// GetParam gives one entry of kForms. A negative index asks for an empty result, otherwise exactly
// one index must be found, so a scanner that picks up an extra number such as the 200 in "200 x
// 28" fails as well.
TEST_P(IndexScanForm, StatesTheIndexOrNone)
{
    std::vector<StatedIndex> found = IndexScan_Text(GetParam().text);
    if (GetParam().index < 0) {
        // The message looks at found[0] only after testing for an empty vector.
        EXPECT_TRUE(found.empty()) << found.size() << " found, first " << (found.empty() ? "" : found[0].name);
    } else {
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].index, GetParam().index);
    }
}

// The two halves belong together: many of the -1 entries resemble a form that states an index, and
// mark where it ends. "`obj_Central_Core` (object index 519)" counts, but "`obj_Robot_Arm` (sprite
// 12)" doesn't, as the word names another kind than the prefix. Likewise a table cell alone
// decides nothing: "| 500 `obj_Miner_Pod` |" states an index and "| 1 `obj_Bullet` |" does not.
// When a form is added, add its nearest lookalike with -1 too.
const IndexCase kForms[] = {
    {"sprite drawn: `spr_Button_Highlight` (sprite 379, 200 x 28)", 379},
    {"`rm_Cer_3_bup` (room 99 of the room order) is", 99},
    {"`obj_Region_Parent` (object #696) is the parent", 696},
    {"`obj_Central_Core` (object index 519)", 519},
    {"| `obj_Blockout_Circle` (#85) | parent |", 85},
    {"the looping `snd_Bullet_Whizz` (sound 83) started", 83},
    {"0 gives 78 (`snd_Pod_Gun_1`), 1 gives", 78},
    {"gets 794 (the sprite index of `spr_Head_Copilot`, a number)", 794},
    {"`radar_image` to 838 (`spr_Radar_E2M3b`), `radar_div`", 838},
    {"rooms `rm_Cer_11_b` (102), and", 102},
    {"`obj_Rocket_Small` (262); each child", 262},
    {"A bare name: spr_Bare (sprite 12) counts as well", 12},
    {"case-sensitive: \"bg_Title\" finds index 3 of this game's data", 3},
    // A number right before the backticked name: marked, named by its kind, or where a value goes.
    {"| 2 | 0 | 1 | #92 `rm_Mar_2_a` | \"Dantu Fleet\" |", 92},
    {"| `obj_Reg_Cer_1` | 68 `rm_Test_Bed` |", 68},
    {"which sets `mission` = 64 `rm_Test_Short` when", 64},
    {"the map room of its campaign: 71 `rm_Camp_Ceres` for", 71},
    {"sets them to sprite 751 `spr_Part_5cube` before", 751},
    {"(real, default 837 `spr_Radar_E2M1a`): the sprite", 837},
    {"| all events | 500 `obj_Miner_Pod` |", 500},
    {"not set (415 `obj_Ai_Mover`): 7", 415},
    {"| `ambient_sound` | 110 `snd_Ai_Ambient_4` | - |", 110},
    // Counts, settings, positions, sizes and instance ids are no indices.
    {"`thrust` = 5 (`obj_Rocket_Small`) or 3 (`obj_Mini_Rocket`)", -1},
    {"live 10 (`obj_Rocket_Small`) or 12 (`obj_Mini_Rocket`) steps", -1},
    {"a count of 1 (`snd_Ai_Impact`); 2 plays nothing", -1},
    {"| `obj_Asteroid_Laser` (4), `obj_Barrier` (2) |", -1},
    {"`obj_Base` (2288, 1264) sets", -1},
    {"the width of `spr_Button_Highlight` (200)", -1},
    {"`obj_Robot_Arm` (sprite 12) names a sprite", -1},
    {"at (1176, 960) (`spr_Far`)", -1},
    {"106928 (`obj_Base`) at the start", -1},
    {"`obj_Base` (114173 at (922, 834))", -1},
    {"the rooms place 24 `obj_Turret_Emitter` (rotated", -1},
    {"level geometry (100 `obj_Blockout_LargeSquare`, 45 `obj_Blockout", -1},
    {"| 1 `obj_Bullet` |", -1},
    {"| 3 `spr_Stage_3` |", -1},
    {"no view enabled, background 0 `bg_Stars`.", -1},
    {"| 108530 `obj_Power` | enqueue", -1},
    {"a count of 10 `spr_Star` frames", -1},
};

// A list led by a stated index goes on stating them, of its kind; one led otherwise states none.
TEST(IndexScan, AListGoesOnAsItsFirstNumberStartedIt)
{
    // "objects" and "sprites" each open a list whose later numbers need no word of their own. 18
    // `obj_Wreck` ends the sprite list with another kind and is left out. "region 1" opens the
    // third line with a word that is no asset kind, so 10 and 12 there are dropped with it.
    std::vector<StatedIndex> found = IndexScan_Text(
        "objects 525 `obj_Ai_Bullet`, 526 `obj_Power_Bullet` and 527 `obj_Laser`; sprites 681 `spr_Flash`, "
        "682 `spr_Charge` or 684 `spr_Glow`, 18 `obj_Wreck`\n"
        "region 1 `rm_Cer_1_a`, 10 `rm_Cer_7_a`, 12 `rm_Cer_8_b`\n"
        "such as 799 `spr_Head_Marine` or 792 `spr_Head_Vexa`\n");
    // Name and index are compared as pairs in the order found, so a number attached to its
    // neighbour's name fails even if the count is right.
    std::vector<std::pair<std::string, int>> pairs;
    for (const StatedIndex& s : found) pairs.emplace_back(s.name, s.index);
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, int>>{{"obj_Ai_Bullet", 525},
                                                                {"obj_Power_Bullet", 526},
                                                                {"obj_Laser", 527},
                                                                {"spr_Flash", 681},
                                                                {"spr_Charge", 682},
                                                                {"spr_Glow", 684},
                                                                {"spr_Head_Marine", 799},
                                                                {"spr_Head_Vexa", 792}}));
}

// Makes a separate test of each entry in kForms, so one failing form doesn't hide the others.
INSTANTIATE_TEST_SUITE_P(Forms, IndexScanForm, ::testing::ValuesIn(kForms));

TEST(IndexScan, ReportsAnotherIndexAnIndexNotMarkedGivenAndANameNoTableHas)
{
    TableFolder folder;
    // One row per outcome: a different index (290 against 794), the right index marked assigned,
    // and the right index marked given. spr_Unknown gets no row.
    folder.Write("sprites.tsv",
                 Table("sprite",
                       {Row("sprite", {{"index", "290"}, {"name", "spr_Head_Copilot"}}),
                        Row("sprite", {{"index", "793"}, {"name", "spr_Head_Hammer"}, {"index_from", "assigned"}}),
                        Row("sprite", {{"index", "379"}, {"name", "spr_Highlight"}, {"index_from", "given"}})}));
    AssetCatalogue catalogue = folder.Load();
    std::vector<ScanDocument> docs = {
        {"a.md",
         "head 794 (`spr_Head_Copilot`).\nhead 793 (`spr_Head_Hammer`).\n`spr_Highlight` (sprite 379)\n"
         "`spr_Unknown` (sprite 5)\n"}};
    EXPECT_EQ(IndexScan_Check(catalogue, docs),
              (std::vector<std::string>{"a.md:1: spr_Head_Copilot is stated as 794, the table has 290",
                                        "a.md:2: spr_Head_Hammer is stated as 793, the table marks it assigned",
                                        "a.md:4: spr_Unknown is stated as 5, no table has it"}));
}

} // namespace
} // namespace assettools::testing
