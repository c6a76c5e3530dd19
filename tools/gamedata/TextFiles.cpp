// Placeholder texts in the layouts the game's readers take:
// - "VexaBrief.txt" serves both briefing readers: first the tagged records ("*" key, "$" text, "#"
//   background, "&" objective, "@" end), then the same keys and texts as "*"-separated records closed by a
//   last "*" line. The record reader skips everything before the first line that is exactly "*"; the
//   tagged reader ignores the untagged key and text lines of the second half and drops its unended record.
// - the mission log has five comma-separated fields; the ship table is "name:" and four digits; medal
//   times are "#gold*silver@bronze" in milliseconds, one mission a line;
// - a tutorial message is four lines behind a two-character prefix, the last without a line break;
// - the cutscene file is a header line and caption records "[s,c,t]caption" (scene, caption, seconds);
// - every other file is one text a line: a line per campaign-map node in the campaign files, a line per
//   entry in the menu files, twelve lines where the game fixes no count.
// Each text says in a few plain words what it is: a menu entry what choosing it does, a tutorial line the
// control or the task it teaches, a briefing and an objective which mission they belong to.
// Tip and tutorial files are named by the mission rooms' code; their names are listed here.
#include "tools/gamedata/TextFiles.h"

namespace gamedata {

namespace {

constexpr int kLines = 12;
// Campaign-map nodes, the defence missions (23 to 26) included.
constexpr int kCampaignNodes = 32;
constexpr std::string_view kBriefingPrefix = "tl_Brief_";

std::string Lines(const std::string& what, int count = kLines)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += what + " " + std::to_string(i) + "\n";
    return text;
}

std::string BriefingLine(const std::string& key, int line)
{
    return line == 0 ? "Mission " + key + " briefing." : "Complete the objectives, then fly home.";
}

// One line per entry, in the menu's entry order.
std::string Entries(std::initializer_list<const char*> entries)
{
    std::string text;
    for (const char* entry : entries) text += std::string(entry) + "\n";
    return text;
}

// A numbered line for each mission node: "<what> <n>: <role>".
std::string NodeLines(const std::string& what, const std::string& role, int count = kCampaignNodes)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += what + " " + std::to_string(i) + ": " + role + "\n";
    return text;
}

std::string Briefings(const std::vector<std::string>& keys)
{
    std::string tagged, records;
    for (const std::string& key : keys) {
        tagged += "*" + key + "\n$" + BriefingLine(key, 0) + "\n$" + BriefingLine(key, 1) + "\n#0\n&0\n@\n";
        records += "*\n" + key + "\n" + BriefingLine(key, 0) + "\n" + BriefingLine(key, 1) + "\n";
    }
    return tagged + records + "*\n";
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

// The ships in ship-number order.
std::string ShipStats()
{
    static const char* const kShips[] = {"Wasp:1411",   "Griffin:3322", "Hawk:2532",   "Falcon:4233", "Hornet:3242",
                                         "Mosquito:5123", "Vulture:7224", "Raptor:9145", "Kite:6334"};
    std::string text;
    for (const char* ship : kShips) text += std::string(ship) + "\n";
    return text;
}

std::string MedalTimes()
{
    std::string text;
    for (int mission = 0; mission < kCampaignNodes; ++mission) {
        int gold = 60000 + 1000 * mission;
        text += "#" + std::to_string(gold) + "*" + std::to_string(gold + 30000) + "@" + std::to_string(gold + 60000) + "\n";
    }
    return text;
}

// A tutorial message: the text for every control scheme, or (when that is empty) one for the game pad, one
// for the keyboard and mouse and one for touch.
struct TutorialText {
    const char* name;
    const char* every;
    const char* pad = "";
    const char* keys = "";
    const char* touch = "";
};

const TutorialText kTutorials[] = {
    {"im_tut_1_1_1", "", "Right trigger: thrust", "Up or W: thrust", "Hold the thrust button: thrust"},
    {"im_tut_1_1_1b", "", "Left stick: turn", "Left/Right or A/D: turn", "Tilt: turn"},
    {"im_tut_1_1_1c", "Thrust and turn together to climb and steer"},
    {"im_tut_1_1_2", "Fly to the marked point"},
    {"im_tut_1_1_3", "Follow the marker to the next point"},
    {"im_tut_1_1_4", "Reach the marker to end the flight test"},
    {"im_tut_1_2_1", "", "Right stick: aim, right trigger: fire", "Mouse: aim, left button: fire", "Touch a target: fire"},
    {"im_tut_1_2_2", "Shoot the practice targets"},
    {"im_tut_1_2_3", "The way ahead is open: fly on"},
    {"im_tut_1_2_4", "Laser trip ahead: shoot it or fly clear of the beam"},
    {"im_tut_1_2_5", "Shoot the power vault open"},
    {"im_tut_1_2_6", "Take a power cell from the dispenser"},
    {"im_tut_1_2_6b", "Carry the power cell to the vault"},
    {"im_tut_1_2_7", "Drop the power cell into the vault"},
    {"im_tut_1_2_8", "Fly through the open door"},
    {"im_tut_1_2_9", "Take the power core to end the test"},
    {"im_tut_2_2_1", "Fly over the crate to pick it up"},
    {"im_tut_2_2_2", "Bring the crate to the base"},
    {"im_tut_2_2_3", "Lower the crate onto the base"},
    {"im_tut_2_2_4", "Crate delivered: fly on to the exit"},
};

std::string Tutorial(const TutorialText& t)
{
    return std::string("0:") + t.every + "\n1:" + t.pad + "\n2:" + t.keys + "\n3:" + t.touch;
}

std::string Cutscene()
{
    std::string text = "0 Ceres cutscene\n";
    for (int scene = 0; scene < 3; ++scene)
        for (int caption = 0; caption < 2; ++caption)
            text += "[" + std::to_string(scene) + "," + std::to_string(caption) + ",3]Scene " + std::to_string(scene) +
                    ", caption " + std::to_string(caption) + "\n";
    return text;
}

std::vector<std::string> TipNames()
{
    std::vector<std::string> names = {"obj_tip_Cer_2a", "obj_tip_Cer_2b"};
    for (int mission = 3; mission <= 22; ++mission) names.push_back("obj_tip_Cer_" + std::to_string(mission));
    return names;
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
    std::vector<TextFile> files = {
        {"VexaBrief.txt", Briefings(keys)},
        {"VexaMissionKey.txt", keyLines},
        {"Vexa_Test.txt", "Test line one\nTest line two\n"},
        {"VexaMissionLog.csv", MissionLog()},
        {"Objectives/objective_ceres.txt", NodeLines("Ceres mission", "objective", 50)},
        {"Objectives/ceres_times.txt", MedalTimes()},
        {"Objectives/mars_times.txt", MedalTimes()},
        {en + "mainmenu.txt", Entries({"Continue", "Campaigns", "Briefing", "Options", "Quit"})},
        {en + "Menu/mainmenu.txt", Entries({"Continue", "New campaign", "Options", "Credits", "Quit"})},
        {en + "Menu/ingame.txt", Entries({"Resume", "Abandon mission", "Options", "Save and quit"})},
        // The settings' labels, each followed on screen by its state ("ON", "OFF", the control scheme).
        {en + "Menu/options.txt",
         Entries({"Fullscreen: ", "Controls: ", "Camera shake: ", "Keep mouse in window: ", "Rumble: ", "Save and back"})},
        {en + "Menu/ig_options.txt", Entries({"Controls: ", "Camera shake: ", "Keep mouse in window: ", "Rumble: ", "Save and back"})},
        {en + "Menu/difficulty.txt", Entries({"Easy", "Standard", "Back"})},
        {en + "Menu/startcampaign.txt",
         Entries({"Ceres campaign", "Mars campaign", "Back", "Debug switch (testing)", "-", "Ceres intro, then the map"})},
        {en + "Menu/menu_base.txt", Lines("Menu entry", 3)},
        {en + "Menu/keybinding.txt", Lines("Key binding entry")},
        {en + "Data/shipstats.txt", ShipStats()},
        {en + "Data/desc_primary.txt", Lines("Primary weapon")},
        {en + "Data/desc_secondary.txt", Lines("Secondary weapon")},
        {en + "Data/desc_equip.txt", Lines("Equipment")},
        {en + "objectives/objective_ceres.txt", "Ceres campaign objectives\n" + NodeLines("Ceres mission", "objective")},
        {en + "objectives/objective_mars.txt", "Mars campaign objectives\n" + NodeLines("Mars mission", "objective")},
        {en + "objectives/sit_rep_ceres.txt", NodeLines("Ceres region", "situation report")},
        {en + "objectives/sit_rep_mars.txt", NodeLines("Mars region", "situation report")},
        {en + "objectives/fail_rep_ceres.txt", NodeLines("Ceres mission", "failed, try again")},
        {en + "objectives/after_rep_ceres.txt", NodeLines("Ceres mission", "won, report")},
        {en + "campaign/names_ceres.txt", Lines("Ceres region", kCampaignNodes)},
        {en + "campaign/names_mars.txt", Lines("Mars region", kCampaignNodes)},
        {en + "campaign/region_ceres.txt", Lines("Ceres region description", kCampaignNodes)},
        {en + "campaign/region_mars.txt", Lines("Mars region description", kCampaignNodes)},
        {en + "campaign/win_message_ceres.txt", "The Ceres campaign is won.#Well flown.\n"},
        {en + "campaign/win_message_mars.txt", "The Mars campaign is won.#Well flown.\n"},
        {en + "cutscene/cut_ceres.txt", Cutscene()},
    };
    for (const std::string& tip : TipNames()) files.push_back({en + "objectives/tips/" + tip + ".txt", Lines(tip + " tip", 3)});
    for (const TutorialText& tutorial : kTutorials)
        files.push_back({en + "tutorial/mission/" + tutorial.name + ".txt", Tutorial(tutorial)});
    return files;
}

} // namespace gamedata
