// The program folder's text files as the game's own readers take them: every mission key listed once,
// in order, with its briefing lines through both briefing readers; the tutorial messages and the
// cutscene captions in the layouts their readers rely on.
#include "tests/game/harness/GameHarness.h"

#include <map>
#include <sstream>

#include "game/kit/Kit.h"
#include "tools/gamedata/ProgramFolder.h"

namespace {

gamedata::Catalogue Loaded(assettools::AssetCatalogue& loaded)
{
    loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    return gamedata::Catalogue_Of(loaded);
}

class ProgramFolderTexts : public GameHarness {};

TEST_F(ProgramFolderTexts, MissionKeysAndBriefingsReadBackThroughTheScripts)
{
    assettools::AssetCatalogue loaded;
    gamedata::Catalogue catalogue = Loaded(loaded);
    std::vector<std::string> keys = gamedata::TextFiles_MissionKeys(catalogue);
    ASSERT_FALSE(keys.empty());
    std::string error;
    ASSERT_TRUE(gamedata::ProgramFolder_Write(dir.string(), {}, gamedata::TextFiles_Of(catalogue), &error)) << error;

    std::vector<std::string> listed;
    // Per reader, per key: the briefing's lines.
    std::map<std::string, std::vector<std::string>> tagged, records;
    bool filesMissing = false;
    auto readBack = [](std::map<std::string, std::vector<std::string>>& into, const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            kit::Value lines = ds_map_find_value(global.mission_Briefing_Info, key.c_str());
            std::vector<std::string>& texts = into[key];
            for (int i = 0; i < 3 && i < array_length_1d(lines).Real(); ++i) texts.push_back(kit::Value(lines[i]).Text());
        }
        into["__count"].resize(size_t(ds_map_size(global.mission_Briefing_Info).Real()));
    };
    OnCreate([&] {
        int32_t number = -1;
        for (const char* name : {"file_exists", "file_text_open_read", "file_text_eof", "file_text_read_string"})
            filesMissing = filesMissing || !Code_Function_Find(name, &number);
        if (filesMissing) return;
        CallScript("scr_Setup_Mission_Order");
        for (int i = 0; i < ds_list_size(global.mission_Keys).Real(); ++i)
            listed.push_back(kit::Value(ds_list_find_value(global.mission_Keys, i)).Text());
        CallScript("scr_Setup_Mission_Info");
        readBack(tagged, keys);
        CallScript("scr_RED_Mission_Briefing_Text");
        readBack(records, keys);
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_FALSE(filesMissing) << "a file built-in the scripts call is not registered";
    EXPECT_EQ(listed, keys);
    for (auto* reader : {&tagged, &records}) {
        EXPECT_EQ((*reader)["__count"].size(), keys.size()); // no stray record under another key
        for (const std::string& key : keys)
            EXPECT_EQ((*reader)[key], (std::vector<std::string>{"Mission " + key + " briefing.",
                                                                 "Complete the objectives, then fly home."}))
                << key << (reader == &tagged ? " (tagged layout)" : " (record layout)");
    }
    EXPECT_EQ(console.find("could not be found"), std::string::npos) << console;
}

TEST(ProgramFolderLayouts, TutorialMessagesAndCutsceneCaptions)
{
    assettools::AssetCatalogue loaded;
    gamedata::Catalogue catalogue = Loaded(loaded);
    int tutorials = 0, cutscenes = 0;
    for (const auto& [path, text] : gamedata::TextFiles_Of(catalogue)) {
        SCOPED_TRACE(path);
        if (path.find("/tutorial/mission/") != std::string::npos) {
            ++tutorials;
            // Four lines, each behind a two-character prefix; a line break after the fourth would make
            // the reader run a fifth pass that empties all four texts.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
            EXPECT_NE(text.back(), '\n');
            // Line n begins "n:"; the text for every scheme, or else the three schemes' texts, are there.
            size_t start = 0;
            std::vector<std::string> texts;
            for (int line = 0; line < 4; ++line) {
                size_t end = std::min(text.find('\n', start), text.size());
                EXPECT_EQ(text.substr(start, 2), std::to_string(line) + ":");
                texts.push_back(text.substr(start + 2, end - start - 2));
                start = end + 1;
            }
            ASSERT_EQ(texts.size(), 4u);
            EXPECT_TRUE(!texts[0].empty() || (!texts[1].empty() && !texts[2].empty() && !texts[3].empty())) << text;
        }
        if (path.find("/cutscene/") != std::string::npos) {
            ++cutscenes;
            // After the header, captions at scene digit 2, caption digit 4 and time digit 6 (1-based); the
            // scenes run from 0 without a gap and each scene's captions from 0.
            std::map<int, std::set<int>> scenes;
            size_t start = text.find('\n') + 1;
            while (start < text.size()) {
                size_t end = text.find('\n', start);
                std::string line = text.substr(start, end - start);
                ASSERT_GE(line.size(), 7u) << line;
                for (size_t at : {1u, 3u, 5u}) EXPECT_TRUE(isdigit(static_cast<unsigned char>(line[at]))) << line;
                scenes[line[1] - '0'].insert(line[3] - '0');
                start = end + 1;
            }
            ASSERT_FALSE(scenes.empty());
            int expected = 0;
            for (const auto& [scene, captions] : scenes) {
                EXPECT_EQ(scene, expected++);
                EXPECT_EQ(*captions.rbegin() + 1, int(captions.size()));
            }
        }
    }
    EXPECT_GT(tutorials, 0);
    EXPECT_EQ(cutscenes, 1);
}

// The first mission's rooms each have a tip file, which the pause screen shows a line of: a tip that counts
// the room's practice targets counts as many as the room holds.
TEST(ProgramFolderLayouts, TheFirstMissionsTipsCountTheirRoomsTargets)
{
    assettools::AssetCatalogue loaded;
    gamedata::Catalogue catalogue = Loaded(loaded);
    const std::map<std::string, int> counts = {{"both", 2},   {"two", 2},     {"three", 3},    {"four", 4},      {"five", 5},
                                               {"six", 6},    {"seven", 7},   {"eight", 8},    {"nine", 9},      {"ten", 10},
                                               {"eleven", 11}, {"twelve", 12}, {"thirteen", 13}, {"fourteen", 14}};
    const struct {
        const char* tips;
        const char* room;
    } rooms[] = {{"obj_tip_Cer_2a", "rm_Mar_2_a"}, {"obj_tip_Cer_2b", "rm_Mar_2_b"}};
    std::map<std::string, std::string> files;
    for (const auto& [path, text] : gamedata::TextFiles_Of(catalogue)) files[path] = text;
    int counted = 0;
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        int targets = 0;
        for (const assettools::AssetRow& row : catalogue.placements->rows)
            targets += catalogue.placements->Cell(row, "room") == r.room && catalogue.placements->Cell(row, "object") == "obj_Target";
        auto file = files.find(std::string("Localisation/EN/objectives/tips/") + r.tips + ".txt");
        ASSERT_NE(file, files.end());
        std::istringstream lines(file->second);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string word, before;
            while (words >> word) {
                if (word.rfind("target", 0) == 0 && counts.count(before)) {
                    EXPECT_EQ(counts.at(before), targets) << line;
                    ++counted;
                }
                if (word != "practice") before = word;
            }
        }
    }
    EXPECT_GT(counted, 0) << "no tip counts the targets";
}

} // namespace
