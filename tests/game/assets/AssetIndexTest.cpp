// The generated asset index header agrees with indices that the game's code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "game/assets/AssetIndex.h"

namespace {

// Holds the generated asset constants to fixed numbers at compile time, then checks the name
// tables when the tests run. A changed index stops the build here, before a test can start. The
// run-time part shows that the tables are strictly ordered by index and that, for a few sampled
// assets, looking up the constant's value in the table of its kind gives back the constant's own
// name.
static_assert(assets::obj_Player == 304);
static_assert(assets::obj_ControlPanel == 129);
static_assert(assets::obj_Objective_Controller == 151);
static_assert(assets::obj_Blockout_Parent == 64);
static_assert(assets::obi_Ai_Gun == 31);
static_assert(assets::spr_Button_Highlight == 379);
static_assert(assets::spr_Base_Blue == 128);
static_assert(assets::snd_FE_Button_Press == 122);
static_assert(assets::snd_Thrust_Loop == 28);
static_assert(assets::fnt_Brief == 13);
static_assert(assets::fnt_Start_Console_PC == 7);
static_assert(assets::pt_Ast_1_a == 0);
static_assert(assets::pt_Cer_1_a == 4);
static_assert(assets::tl_Brief_Test_Moon == 8);
static_assert(assets::tl_Brief_Cer_3 == 24);
static_assert(assets::tl_Failed == 32);
static_assert(assets::bg_Stars == 0);

// Comparing neighbours is enough, since a strict rise from each entry to the next rules out
// duplicates anywhere: 2, 7 passes, while 2, 2 and 7, 2 fail.
template <size_t N> bool SortedAndUnique(const std::array<assets::AssetName, N>& names)
{
    // Starting at 1 keeps names[i - 1] in range, and a table of no entries or one skips the loop
    // and counts as sorted.
    for (size_t i = 1; i < N; ++i)
        if (names[i - 1].index >= names[i].index) return false;
    return true;
}

// Searches from front to back without relying on the order that the other test checks, so a badly
// sorted table doesn't also upset this lookup. An index without an entry gives "", which matches
// none of the names expected below.
template <size_t N> const char* NameOf(const std::array<assets::AssetName, N>& names, int index)
{
    auto it = std::find_if(names.begin(), names.end(), [&](const assets::AssetName& n) { return n.index == index; });
    return it == names.end() ? "" : it->name;
}

TEST(AssetIndex, NameTablesAreSortedWithOneEntryPerIndex)
{
    EXPECT_TRUE(SortedAndUnique(assets::object_names));
    EXPECT_TRUE(SortedAndUnique(assets::sprite_names));
    EXPECT_TRUE(SortedAndUnique(assets::sound_names));
    EXPECT_TRUE(SortedAndUnique(assets::font_names));
    EXPECT_TRUE(SortedAndUnique(assets::path_names));
    EXPECT_TRUE(SortedAndUnique(assets::timeline_names));
    EXPECT_TRUE(SortedAndUnique(assets::room_names));
    EXPECT_TRUE(SortedAndUnique(assets::script_names));
}

TEST(AssetIndex, NameTablesMatchTheConstants)
{
    EXPECT_STREQ(NameOf(assets::object_names, assets::obj_Player), "obj_Player");
    EXPECT_STREQ(NameOf(assets::sprite_names, assets::spr_Button_Highlight), "spr_Button_Highlight");
    EXPECT_STREQ(NameOf(assets::timeline_names, assets::tl_Brief_Cer_3), "tl_Brief_Cer_3");
    // Script constants sit in the nested namespace script, but their name table is in assets
    // beside the other kinds' tables.
    EXPECT_STREQ(NameOf(assets::script_names, assets::script::setup_Level), "setup_Level");
}

} // namespace
