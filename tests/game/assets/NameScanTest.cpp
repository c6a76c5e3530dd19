// The document scan: which names and script definitions count, and which are already known.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/NameScan.h"
#include "tools/assets/ScriptScan.h"

namespace assettools::testing {
namespace {

// Runs the scanners over short in-memory documents and compares whole results, so a name too many
// fails as surely as a name lost. NameScan_Text and ScriptScan_Defined each turn one text into a
// map from name to the line, counted from 1, where it first stands. NameScan_Missing goes over
// several documents and keeps what the catalogue does not know. That catalogue comes from files
// that TableFolder writes to a temporary folder, so the Write calls must precede Load.
TEST(NameScan, TakesWholeWordsWithAnAssetPrefixInBackticksOrNot)
{
    std::string text =
        "`obj_Player` draws `spr_Ship_Hawk` (`snd_Thrust_Loop`, `fnt_Brief`, `bg_Stars`, `pt_Ast_1_d`,\n"
        "`tl_Brief_Ast_1`, `rm_Start`); `obj_Player.x`, not `spr_` alone, `image_index`, or `Obj_Case`; rm_Bare too.\n"
        "`draw_sprite` `spr_Second` rux_RoomCC_rm_Inner_5_Create\n"
        "the file \"obj_tip_Cer_9\" and the message \"spr_Quoted\" are texts; spr_Stage_<n> is a family; obj_After\n";
    std::map<std::string, int> found = NameScan_Text(text);
    std::map<std::string, int> expect = {{"obj_Player", 1},     {"spr_Ship_Hawk", 1}, {"snd_Thrust_Loop", 1},
                                         {"fnt_Brief", 1},      {"bg_Stars", 1},      {"pt_Ast_1_d", 1},
                                         {"tl_Brief_Ast_1", 2}, {"rm_Start", 2},      {"rm_Bare", 2},
                                         {"spr_Second", 3},     {"obj_After", 4}};
    EXPECT_EQ(found, expect);
}

TEST(NameScan, ListsOnlyNamesThatNoTableAndNoExclusionKnows)
{
    TableFolder folder;
    folder.Write("sprites.tsv", Table("sprite", {Row("sprite", {{"index", "0"}, {"name", "spr_Known"}})}));
    // obj_add has an asset's prefix but is known through the script table alone, as obj_count is
    // through not_assets.txt.
    folder.Write("scripts.tsv", Table("script", {Row("script", {{"index", "0"}, {"name", "obj_add"}})}));
    folder.Write("not_assets.txt", "obj_count\ta counter variable\n");
    AssetCatalogue catalogue = folder.Load();
    std::vector<ScanDocument> docs = {
        {"a.md", "`spr_Known` `obj_count` `obj_add`\n`spr_Unknown`\n"},
        {"b.md", "`spr_Unknown` again, and `tl_Lost`\n"},
    };
    // spr_Unknown stands in both documents but is listed once, at its first place.
    EXPECT_EQ(NameScan_Missing(catalogue, docs),
              (std::vector<std::string>{"spr_Unknown (a.md:2)", "tl_Lost (b.md:1)"}));
}

TEST(ScriptScan, TakesDefinitionsOnlyInSectionsOfScripts)
{
    std::string text = "# Effects\n"
                       "Subsystem: Level and mission scripts. Builds on: none.\n"
                       "| script | sprite |\n"
                       "|---|---|\n"
                       "| `add_red_glow`, `add_blue_glow` | `spr_Glow` |\n"
                       "\n"
                       "| variable | meaning |\n"
                       "|---|---|\n"
                       "| `shadow_length` | offset |\n"
                       "`dec_two` (value): value rounded.\n"
                       "`coin_flip`: a random bit.\n"
                       "- `pad` (x, y): a burst.\n"
                       "- `msg_debug_clear`: no arguments; empties the queue.\n"
                       "- `HAS_LOS` (instance variable of the caller): 1 when clear.\n"
                       "- `PAUSED`: the game is paused.\n"
                       "`rux_Script_save_game`: writes the slot.\n"
                       "# A room\n"
                       "Subsystem: Rooms, first part. Builds on: none.\n"
                       "`not_a_script`: a step of the room code, which calls rux_Script_setup_Level.\n";
    std::map<std::string, int> expect = {{"add_red_glow", 5}, {"add_blue_glow", 5}, {"dec_two", 10},
                                         {"coin_flip", 11},   {"pad", 12},          {"msg_debug_clear", 13},
                                         {"save_game", 16},   {"setup_Level", 19}};
    EXPECT_EQ(ScriptScan_Defined(text), expect);
}

TEST(NameScan, ListsDefinedScriptsThatTheScriptTableLacks)
{
    TableFolder folder;
    folder.Write("scripts.tsv", Table("script", {Row("script", {{"index", "0"}, {"name", "setup_Level"}})}));
    AssetCatalogue catalogue = folder.Load();
    std::vector<ScanDocument> docs = {{"a.md", "calls rux_Script_setup_Level and rux_Script_audio_reference\n"}};
    // The leading "script" tells a missing script from a missing asset.
    EXPECT_EQ(NameScan_Missing(catalogue, docs), (std::vector<std::string>{"script audio_reference (a.md:1)"}));
}

} // namespace
} // namespace assettools::testing
