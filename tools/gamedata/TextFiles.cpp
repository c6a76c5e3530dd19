// Placeholder texts. Briefings use the tagged layout ("*" key, "$" text, "#" background, "&" objective,
// "@" end); the mission log has five comma-separated fields; the ship table is "name:" and four digits;
// every other file is one text a line. Files whose entry count the game does not fix get twelve lines.
#include "tools/gamedata/TextFiles.h"

namespace gamedata {

namespace {

constexpr int kLines = 12;
constexpr std::string_view kBriefingPrefix = "tl_Brief_";

std::string Lines(const std::string& what, int count = kLines)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += what + " " + std::to_string(i) + "\n";
    return text;
}

std::string Briefings(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += "*" + key + "\n$Briefing for " + key + ", line one.\n$Briefing for " + key + ", line two.\n#0\n&0\n@\n";
    return text;
}

std::string MissionLog()
{
    std::string text;
    for (int chapter = 0; chapter < 3; ++chapter)
        for (int entry = 0; entry < 4; ++entry) {
            std::string id = std::to_string(chapter) + "." + std::to_string(entry);
            text += std::to_string(chapter) + "," + std::to_string(entry) + ",Log " + id + ",Log title " + id +
                    ",Log entry " + id + ".\n";
        }
    return text;
}

std::string ShipStats()
{
    static const char* const kShips[] = {"Ship A:3142", "Ship B:2231", "Ship C:4123", "Ship D:1414"};
    std::string text;
    for (const char* ship : kShips) text += std::string(ship) + "\n";
    return text;
}

} // namespace

std::vector<std::string> TextFiles_MissionKeys(const Catalogue& catalogue)
{
    std::vector<std::string> keys;
    for (const auto* row : catalogue.timelines.byIndex) {
        if (!row) continue;
        std::string_view name = catalogue.timelines.Cell(*row, "name");
        if (name.substr(0, kBriefingPrefix.size()) == kBriefingPrefix) keys.emplace_back(name.substr(kBriefingPrefix.size()));
    }
    return keys;
}

std::vector<TextFile> TextFiles_Of(const Catalogue& catalogue)
{
    std::vector<std::string> keys = TextFiles_MissionKeys(catalogue);
    std::string keyLines;
    for (const std::string& key : keys) keyLines += key + "\n";
    const std::string en = "Localisation/EN/";
    return {
        {"VexaBrief.txt", Briefings(keys)},
        {"VexaMissionKey.txt", keyLines},
        {"Vexa_Test.txt", "Test line one\nTest line two\n"},
        {"VexaMissionLog.csv", MissionLog()},
        {en + "mainmenu.txt", Lines("Main menu text")},
        {en + "Menu/mainmenu.txt", Lines("Menu entry", 5)},
        {en + "Menu/ingame.txt", Lines("In-game entry", 5)},
        {en + "Data/shipstats.txt", ShipStats()},
        {en + "Data/desc_primary.txt", Lines("Primary weapon")},
        {en + "Data/desc_secondary.txt", Lines("Secondary weapon")},
        {en + "Data/desc_equip.txt", Lines("Equipment")},
        {en + "objectives/objective_ceres.txt", "Ceres campaign objectives\n" + Lines("Ceres objective")},
        {en + "objectives/objective_mars.txt", "Mars campaign objectives\n" + Lines("Mars objective")},
        {en + "objectives/sit_rep_ceres.txt", Lines("Ceres situation report")},
        {en + "objectives/sit_rep_mars.txt", Lines("Mars situation report")},
        {en + "objectives/fail_rep_ceres.txt", Lines("Ceres failure report")},
        {en + "objectives/after_rep_ceres.txt", Lines("Ceres after-action report")},
        {en + "campaign/names_ceres.txt", Lines("Ceres region")},
        {en + "campaign/names_mars.txt", Lines("Mars region")},
        {en + "campaign/region_ceres.txt", Lines("Ceres region description")},
        {en + "campaign/region_mars.txt", Lines("Mars region description")},
        {en + "campaign/win_message_ceres.txt", "The Ceres campaign is won.\n"},
        {en + "campaign/win_message_mars.txt", "The Mars campaign is won.\n"},
        {en + "cutscene/cut_ceres.txt", Lines("Ceres cutscene line")},
    };
}

} // namespace gamedata
