// The texts the game reads, in the layouts its readers take:
// - "VexaBrief.txt" serves both briefing readers: first the tagged records ("*" key, "$" text, "#"
//   background, "&" objective, "@" end), then the same keys and texts as "*"-separated records closed by a
//   last "*" line. The record reader skips everything before the first line that is exactly "*"; the
//   tagged reader ignores the untagged key and text lines of the second half and drops its unended record.
// - the mission log has five comma-separated fields; the ship table is "name:" and four digits; medal
//   times are "#gold*silver@bronze" in milliseconds, one mission a line;
// - a tutorial message is four lines behind a two-character prefix, the last without a line break;
// - the cutscene file is a header line and caption records "[s,c,t]caption" (scene, caption, seconds);
// - every other file is one text a line: a line per campaign-map node in the campaign files (line n for
//   node n), a line per entry in the menu files, twelve lines where the game fixes no count.
// Each text says in a few plain words what the game does at that point: a menu entry what choosing it
// does, a tutorial line the control or the task it teaches at the thing it points at, an objective and a
// tip what its node's mission asks, as its rooms' objects make it.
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
    // Times for the laid-out levels, whose puzzles (doors, vaults, carried cells) take a few minutes: gold
    // from two and a half minutes, silver a minute and a half later, bronze three minutes after gold.
    for (int mission = 0; mission < kCampaignNodes; ++mission) {
        int gold = 150000 + 5000 * mission;
        text += "#" + std::to_string(gold) + "*" + std::to_string(gold + 90000) + "@" + std::to_string(gold + 180000) + "\n";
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

// Each line says what the message's part of its room asks at the moment it shows (the rooms' instance codes
// name the file, the thing it points at and what it switches); the controls are the ship's own: on the
// keyboard Up or W thrusts, Left/Right or A/D turn, Down or S lets cargo go, the mouse aims and its buttons fire
// the guns and the secondary weapon; on the pad the left trigger thrusts, the left stick turns, the right
// stick aims and fires, the right trigger fires the secondary weapon and A lets cargo go.
const TutorialText kTutorials[] = {
    {"im_tut_1_1_1", "", "Left trigger: thrust", "Up or W: thrust", "Hold the flight pad: thrust"},
    {"im_tut_1_1_1b", "", "Left stick: turn", "Left/Right or A/D: turn", "Slide on the flight pad: turn"},
    {"im_tut_1_1_1c", "Thrust as you turn to climb and steer; let go and the ship falls"},
    {"im_tut_1_1_2", "Fly through the gate"},
    {"im_tut_1_1_3", "Fly into the booster: it throws the ship on"},
    {"im_tut_1_1_4", "Land on the check base to end the flight test"},
    {"im_tut_1_2_1", "", "Right stick: aim and fire", "Mouse: aim, left button: fire", "Touch the turret pad: aim and fire"},
    {"im_tut_1_2_2", "Targets down. Shoot the barricade until it breaks"},
    {"im_tut_1_2_3", "A piston door bars the way: the laser trip below opens it"},
    {"im_tut_1_2_4", "Fly through the blue beam of the laser trip to open the piston door"},
    {"im_tut_1_2_5", "This power vault is empty: power it with a cell to open the door beyond"},
    {"im_tut_1_2_6", "Land on the green pad at the dispenser's left end and hold still: it hands out a power cell"},
    {"im_tut_1_2_6b", "Fly down onto the power cell: your hook takes it. Carry it to the vault"},
    {"im_tut_1_2_7", "", "Lower the power cell into the top of the vault (A lets it go)",
     "Lower the power cell into the top of the vault (Down or S lets it go)", "Lower the power cell into the top of the vault"},
    {"im_tut_1_2_8", "An energy shield blocks the way: its power node lies beyond"},
    {"im_tut_1_2_9", "", "Shoot this power node to drop the shield. Bombs are armed: right trigger",
     "Shoot this power node to drop the shield. Bombs are armed: right mouse button",
     "Shoot this power node to drop the shield. Bombs are armed"},
    {"im_tut_2_2_1", "Fly down onto the top of the crate: your hook comes down and takes it"},
    {"im_tut_2_2_2", "", "Carry the crate to this base and set it down on it (A lets it go)",
     "Carry the crate to this base and set it down on it (Down or S lets it go)", "Carry the crate to this base and set it down on it"},
    {"im_tut_2_2_3", "Cargo set down on this base is delivered"},
    {"im_tut_2_2_4", "Drones are launched from here: be ready for them"},
};

std::string Tutorial(const TutorialText& t)
{
    return std::string("0:") + t.every + "\n1:" + t.pad + "\n2:" + t.keys + "\n3:" + t.touch;
}

// The Ceres campaign's opening: four scenes, two captions each, four seconds a caption.
std::string Cutscene()
{
    static const char* const kCaptions[4][2] = {
        {"Ceres. The miners hold the whole asteroid now.", "Our mothership, the Zuvaz, comes out of the dark above Dantu."},
        {"The fleet is spent: little fuel, less ammunition.", "Every region we take back feeds the fleet."},
        {"You fly the gunship: thrust against the pull of the rock, and fight.", "First the proving ground and the weapon range."},
        {"Choose a region on the map and launch its mission.", "Good hunting, pilot."},
    };
    std::string text = "0 Ceres campaign opening\n";
    for (int scene = 0; scene < 4; ++scene)
        for (int caption = 0; caption < 2; ++caption)
            text += "[" + std::to_string(scene) + "," + std::to_string(caption) + ",4]" + kCaptions[scene][caption] + "\n";
    return text;
}

// A campaign-map node's mission as its rooms' objects make it: the objective line, and the tips the pause
// screen shows in turn while it is flown (the Ceres tip files are named after their node).
struct NodeText {
    const char* objective;
    const char* tips[3];
};

// The Ceres map's nodes 1 to 22 (its regions, by node number) and the Zuvaz's defences, 23 to 26.
const NodeText kCeres[] = {
    {"Flight test: fly through the gates, take the booster and land on the check base.",
     {"Fly through every gate.", "The booster throws the ship on: fly into it.", "Land on the check base to end the test."}},
    {"Weapon test: shoot every practice target, power the vaults to open the doors, drop the shield and reach the "
     "range's far end; then shoot the targets of the second range.",
     {"Shoot every practice target; the targets past the shield count too.",
      "A power cell from the dispenser powers a vault, and a powered vault opens a door.",
      "Destroy the power node behind the shield to drop it, then fly to the range's far end."}},
    {"Fight through the mine's turrets and drones and destroy its armoured targets.",
     {"Armoured targets take many hits.", "Laser trips open and shut the mine's doors.", "Turrets fire as you pass: keep moving."}},
    {"Destroy the anchorage's buildings, recover its heavy water and reach the marked points.",
     {"Carry the heavy water out on your hook.", "Bombs bring buildings down faster.", "Touch the marked points to complete them."}},
    {"Destroy the complex's power nodes to drop its shields, and its turrets.",
     {"A destroyed power node drops the shield it feeds.", "Turrets guard every passage.", "Pistons shut the way: watch their lamps."}},
    {"Destroy the habitat's three observation posts.",
     {"The observation posts are marked on the radar.", "Crates found on the way are worth resources.", "Drones come out of the spawners."}},
    {"Recover the heavy water from the refinery, past its drills and lasers.",
     {"Carry the heavy water out on your hook.", "Time your way past the asteroid lasers.", "Drills come out of the walls."}},
    {"Break the reserves' defences: their turrets, their shields and the power nodes behind them.",
     {"A destroyed power node drops the shield it feeds.", "The large turrets hit hard: keep your distance.", "Pistons shut the way: watch their lamps."}},
    {"Guard the marine carriers on their way to their drop points.",
     {"Keep the drones off the carriers.", "The guard posts hold the road.", "Crates found on the way are worth resources."}},
    {"Reach every marked point of the space port, through its machinery.",
     {"Touch the marked points to complete them.", "Laser trips open and shut the port's doors.", "Keep clear of the robot arms."}},
    {"Power the arsenal's vaults with cells from its dispenser to open its doors.",
     {"Land on the dispenser's green pad and hold still for a power cell.", "Lower the cell into the top of a vault.", "Drones come out of the spawners."}},
    {"Hack the storage facility's bases and reach its marked points, past the grinders.",
     {"Land on a hack base to hack it.", "Keep clear of the grinders.", "Touch the marked points to complete them."}},
    {"Hack the shipyard's three bases.",
     {"Land on a hack base to hack it.", "Pistons shut the way: watch their lamps.", "Drones come out of the spawners."}},
    {"Destroy the power array's reactors.",
     {"The reactors stand behind shields: drop the shields first.", "A destroyed power node drops the shield it feeds.", "Touch the marked points to complete them."}},
    {"Power the mine's vaults with cells from its dispensers to open the way.",
     {"Land on a dispenser's green pad and hold still for a power cell.", "Lower the cell into the top of a vault.", "Trap doors open under you: watch their lamps."}},
    {"Take the habitation center: power its vaults and clear its guard posts.",
     {"Lower a power cell into the top of a vault.", "Laser trips open and shut the center's doors.", "Drones come out of the spawners."}},
    {"Reach the repair station's computer and destroy it.",
     {"The computer is marked on the radar.", "Power cells open the vaults' doors.", "Drones come out of the spawners."}},
    {"Hack the recreation facilities' bases and destroy their computer.",
     {"Land on a hack base to hack it.", "The computer is marked on the radar.", "Drills come out of the walls."}},
    {"Fuel the processing plant's reactors with uranium from its dispensers.",
     {"Land on a dispenser's green pad and hold still for a uranium canister.", "Carry the canister to a reactor on your hook.", "Drills come out of the walls."}},
    {"Break into the secure storage: its power nodes drop its shields; recover its heavy water.",
     {"A destroyed power node drops the shield it feeds.", "Carry the heavy water out on your hook.", "Turrets guard every passage."}},
    {"Power the reserve's four vaults with cells, past its asteroid lasers.",
     {"Lower a power cell into the top of a vault.", "Time your way past the asteroid lasers.", "Pistons shut the way: watch their lamps."}},
    {"Power the reserve's drills with cells from its dispenser to cut a way through.",
     {"Land on the dispenser's green pad and hold still for a power cell.", "A powered drill cuts through its wall.", "A destroyed power node drops the shield it feeds."}},
    {"Defend the Zuvaz.", {"", "", ""}},
    {"Defend the Zuvaz.", {"", "", ""}},
    {"Defend the Zuvaz.", {"", "", ""}},
    {"Defend the Zuvaz.", {"", "", ""}},
};

// The Mars map's nodes 1 to 15.
const char* const kMars[] = {
    "Slip past the security eyes, power the vaults and take the guard post.",
    "Destroy the solar plants and the power nodes that feed them.",
    "Destroy the miners' headquarters behind their piston doors.",
    "Bomb the marked targets under the falling rocks, then reach the marked point.",
    "Power the drills and destroy the brain relays.",
    "Knock out the capital ship's weak points and its artillery.",
    "Fight down the drill shafts.",
    "Bomb the targets and guard the marine carriers to their drop points.",
    "Bring the cogs to the cog machines to open the way.",
    "Get past the wheels, the laser trips and the robot arm.",
    "Bring the cogs to the cog machines.",
    "Free the hostages and bring them to the drop point.",
    "Destroy the miners' headquarters.",
    "Fight through the drill shafts.",
    "Fight past the drill spawners.",
};

// The node's line of a file that names every node (line n for node n; node 0 is no mission).
template <class Each>
std::string ByNode(size_t nodes, Each each)
{
    std::string text = "\n";
    for (size_t node = 1; node <= nodes; ++node) text += each(node) + "\n";
    return text;
}

std::string CeresObjectives(const char* what)
{
    return ByNode(std::size(kCeres), [&](size_t node) { return std::string(what) + kCeres[node - 1].objective; });
}

std::string MarsObjectives(const char* what)
{
    return ByNode(std::size(kMars), [&](size_t node) { return std::string(what) + kMars[node - 1]; });
}

std::string Tips(const NodeText& node)
{
    std::string text;
    for (const char* tip : node.tips) text += std::string(tip) + "\n";
    return text;
}

// The tip files by the mission rooms' names: node 2's two rooms have one each, every other node one.
std::vector<std::pair<std::string, std::string>> TipFiles()
{
    const NodeText secondRoom = {"", {"Shoot all thirteen practice targets; some of them move.",
                                      "Laser trips open and shut the piston doors.", "Crates set down on a base are worth resources."}};
    std::vector<std::pair<std::string, std::string>> files = {{"obj_tip_Cer_2a", Tips(kCeres[1])},
                                                              {"obj_tip_Cer_2b", Tips(secondRoom)}};
    for (int node = 3; node <= 22; ++node) files.push_back({"obj_tip_Cer_" + std::to_string(node), Tips(kCeres[node - 1])});
    return files;
}

// The region names the maps' regions give themselves, by node.
const char* const kCeresNames[] = {"Dantu Proving Ground", "Dantu Fleet Repair Facility", "East Kerwan Deuterium Mine",
                                   "Kerwan Anchorage", "West Gaue Industrial Complex", "Dantu Central Habitat",
                                   "Toharu Deuterium Refinery", "Niman Ridge Fleet Reserves", "North Gaue Storage Facility",
                                   "Ahuna Mons Space Port", "South Kerwan Arsenal", "South Achita Storage Facility",
                                   "North Achita Shipyard", "Coniraya Power Array", "Omonga Mine Expansion",
                                   "Jaja Habitation Center", "Jaja Repair Station", "Nawish Recreation Facilities",
                                   "Toharu Processing Plant", "Asari Secure Storage", "East Sintana Mineral Reserve",
                                   "West Sintana Mineral Reserve"};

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
        {"Objectives/objective_ceres.txt", "Mission objectives:#" + CeresObjectives("")},
        {"Objectives/ceres_times.txt", MedalTimes()},
        {"Objectives/mars_times.txt", MedalTimes()},
        {en + "mainmenu.txt", Entries({"Continue", "Campaigns", "Briefing", "Options", "Quit"})},
        {en + "Menu/mainmenu.txt", Entries({"Continue", "New campaign", "Options", "Credits", "Quit"})},
        {en + "Menu/ingame.txt", Entries({"Resume", "Abandon mission", "Options", "Save and quit (mission restarts)"})},
        // The settings' labels, each followed on screen by its state ("ON", "OFF", the control scheme).
        {en + "Menu/options.txt",
         Entries({"Fullscreen: ", "Controls: ", "Camera shake: ", "Keep mouse in window: ", "Rumble: ", "Save and back"})},
        {en + "Menu/ig_options.txt", Entries({"Controls: ", "Camera shake: ", "Keep mouse in window: ", "Rumble: ", "Save and back"})},
        {en + "Menu/difficulty.txt", Entries({"Easy", "Standard", "Back"})},
        // The rows a player's campaign menu gives: the two campaigns and back. The menu has a row for each line,
        // so the rows after them (the debug campaign's switch, a row that does nothing and the intro on its own)
        // are not offered; a tester's copy of the file with six lines brings them back.
        {en + "Menu/startcampaign.txt", Entries({"Ceres campaign", "Mars campaign", "Back"})},
        {en + "Menu/menu_base.txt", Lines("Menu entry", 3)},
        {en + "Menu/keybinding.txt", Lines("Key binding entry")},
        {en + "Data/shipstats.txt", ShipStats()},
        {en + "Data/desc_primary.txt", Lines("Primary weapon")},
        {en + "Data/desc_secondary.txt", Lines("Secondary weapon")},
        {en + "Data/desc_equip.txt", Lines("Equipment")},
        // The hangar's objective list shows its first line before the node's, the "#" breaking the line.
        {en + "objectives/objective_ceres.txt", "Mission objectives:#" + CeresObjectives("")},
        {en + "objectives/objective_mars.txt", "Mission objectives:#" + MarsObjectives("")},
        {en + "objectives/sit_rep_ceres.txt", CeresObjectives("Mission: ")},
        {en + "objectives/sit_rep_mars.txt", MarsObjectives("Mission: ")},
        {en + "objectives/fail_rep_ceres.txt", CeresObjectives("Mission failed. Try again: ")},
        // Line 0 (no mission) is also the report the map opens with at a campaign's start.
        {en + "objectives/after_rep_ceres.txt",
         "Campaign start: take the regions of the map one by one; each mission's report comes here." +
             CeresObjectives("Mission complete: ")},
        {en + "campaign/names_ceres.txt", ByNode(std::size(kCeresNames), [](size_t node) { return std::string(kCeresNames[node - 1]); })},
        {en + "campaign/names_mars.txt", ByNode(std::size(kMars), [](size_t node) {
             return node <= 6 ? "Phobos site " + std::to_string(node) : "Mars site " + std::to_string(node - 6);
         })},
        {en + "campaign/region_ceres.txt", CeresObjectives("")},
        {en + "campaign/region_mars.txt", MarsObjectives("")},
        {en + "campaign/win_message_ceres.txt", "The Ceres campaign is won.#Well flown.\n"},
        {en + "campaign/win_message_mars.txt", "The Mars campaign is won.#Well flown.\n"},
        {en + "cutscene/cut_ceres.txt", Cutscene()},
    };
    for (const auto& [tip, text] : TipFiles()) files.push_back({en + "objectives/tips/" + tip + ".txt", text});
    for (const TutorialText& tutorial : kTutorials)
        files.push_back({en + "tutorial/mission/" + tutorial.name + ".txt", Tutorial(tutorial)});
    return files;
}

} // namespace gamedata
