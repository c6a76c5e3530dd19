// The program folder's text files as the game's own readers take them: every mission key listed once,
// in order, and a briefing with text lines for each.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"
#include "tools/gamedata/ProgramFolder.h"

namespace {

class ProgramFolderTexts : public GameHarness {};

TEST_F(ProgramFolderTexts, MissionKeysAndBriefingsReadBackThroughTheScripts)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    std::vector<std::string> keys = gamedata::TextFiles_MissionKeys(catalogue);
    ASSERT_FALSE(keys.empty());
    std::string error;
    ASSERT_TRUE(gamedata::ProgramFolder_Write(dir.string(), {}, gamedata::TextFiles_Of(catalogue), &error)) << error;

    std::vector<std::string> listed, briefed;
    bool filesMissing = false;
    OnCreate([&] {
        int32_t number = -1;
        for (const char* name : {"file_exists", "file_text_open_read", "file_text_eof", "file_text_read_string"})
            filesMissing = filesMissing || !Code_Function_Find(name, &number);
        if (filesMissing) return;
        CallScript("scr_Setup_Mission_Order");
        CallScript("scr_Setup_Mission_Info");
        for (int i = 0; i < ds_list_size(global.mission_Keys).Real(); ++i) {
            kit::Value key = ds_list_find_value(global.mission_Keys, i);
            listed.push_back(key.Text());
            kit::Value lines = ds_map_find_value(global.mission_Briefing_Info, key);
            briefed.push_back(kit::Value(lines[1]).Text());
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    if (filesMissing) GTEST_SKIP() << "the file built-ins are not registered yet";
    EXPECT_EQ(listed, keys);
    ASSERT_EQ(briefed.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(briefed[i], "Briefing for " + keys[i] + ", line two.");
    EXPECT_EQ(console.find("could not be found"), std::string::npos) << console;
}

} // namespace
