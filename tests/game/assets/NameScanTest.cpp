// The document scan: which backticked names count, and which are already known.
#include <gtest/gtest.h>

#include "tests/game/assets/TableFixture.h"
#include "tools/assets/NameScan.h"

namespace assettools::testing {
namespace {

TEST(NameScan, TakesWholeBacktickedWordsWithAnAssetPrefix) {
  std::string text =
      "`obj_Player` draws `spr_Ship_Hawk` (`snd_Thrust_Loop`, `fnt_Brief`, `bg_Stars`, `pt_Ast_1_d`,\n"
      "`tl_Brief_Ast_1`, `rm_Start`); not `obj_Player.x`, `spr_` alone, `image_index`, obj_Bare or `Obj_Case`.\n"
      "`draw_sprite` `spr_Second`\n";
  std::map<std::string, int> found = NameScan_Text(text);
  std::map<std::string, int> expect = {{"obj_Player", 1}, {"spr_Ship_Hawk", 1}, {"snd_Thrust_Loop", 1},
                                       {"fnt_Brief", 1},  {"bg_Stars", 1},      {"pt_Ast_1_d", 1},
                                       {"tl_Brief_Ast_1", 2}, {"rm_Start", 2},  {"spr_Second", 3}};
  EXPECT_EQ(found, expect);
}

TEST(NameScan, ListsOnlyNamesThatNoTableAndNoExclusionKnows) {
  TableFolder folder;
  folder.Write("sprites.tsv", Table("sprite", {Row("sprite", {{"index", "0"}, {"name", "spr_Known"}})}));
  folder.Write("scripts.tsv", Table("script", {Row("script", {{"index", "0"}, {"name", "obj_add"}})}));
  folder.Write("not_assets.txt", "obj_count\ta counter variable\n");
  AssetCatalogue catalogue = folder.Load();
  std::vector<ScanDocument> docs = {
      {"a.md", "`spr_Known` `obj_count` `obj_add`\n`spr_Unknown`\n"},
      {"b.md", "`spr_Unknown` again, and `tl_Lost`\n"},
  };
  EXPECT_EQ(NameScan_Missing(catalogue, docs),
            (std::vector<std::string>{"spr_Unknown (a.md:2)", "tl_Lost (b.md:1)"}));
}

}  // namespace
}  // namespace assettools::testing
