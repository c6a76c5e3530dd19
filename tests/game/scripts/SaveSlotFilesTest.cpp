// The save-slot scripts and the two INI files on a temporary save area: the files a whole save writes,
// byte for byte, a save and a load in two separate runs, missing, cut-short and damaged files and the
// player's choice over them, and the settings and campaign INI files.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/SaveGroup.h"
#include "runner/files/saves/SaveRecovery.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/dialogs/DialogBackend.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<int>;

class SaveSlotFiles : public GameHarness {
protected:
    void SetUp() override
    {
        GameHarness::SetUp();
        save = dir / "save";
        fs::create_directories(save);
    }

    // One run whose first step points the save area at `save`, then runs `code` with the controller and
    // the player profile in the room.
    void RunStep(const std::function<void()>& code)
    {
        Place(obj_ControlPanel, "obj_ControlPanel");
        Place(obj_Player_Info, "obj_Player_Info");
        bool done = false;
        OnStep([&, code] {
            if (done) return;
            done = true;
            Files_SetFolders(save.string().c_str(), g_Files.gameFolder.c_str());
            g_Instance.builtins.saveDirectory = save.string() + "/"; // game_save_id, as the start-up gives it
            global.db_filenum = 16; // what the start-up rooms and the objective controller set
            global.IS_XBOX = 0;
            code();
        });
        console.clear();
        EXPECT_EQ(Run(), 0) << console;
    }

    Bytes Read(const std::string& name) const
    {
        std::ifstream in(save / name, std::ios::binary);
        Bytes bytes;
        for (char c; in.get(c);) bytes.push_back(static_cast<unsigned char>(c));
        return bytes;
    }
    void Write(const std::string& name, const Bytes& bytes) const
    {
        fs::create_directories((save / name).parent_path());
        std::ofstream out(save / name, std::ios::binary);
        for (int b : bytes) out.put(static_cast<char>(b));
    }
    std::vector<std::string> SavedFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(save))
            if (entry.is_regular_file() && entry.path().filename().string().rfind(".~", 0) != 0)
                names.push_back(fs::relative(entry.path(), save).generic_string()); // not the file layer's own
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path save;
};

std::string T(const Value& v) { return v.Text(); }

Bytes Repeat(int count, int value) { return Bytes(count, value); }
Bytes With(Bytes bytes, std::initializer_list<int> ones)
{
    for (int i : ones) bytes[i] = 1;
    return bytes;
}

// The controller's, the profile's and the tutorial globals' values as their Create events give them.
void AsCreated()
{
    for (Value i = 0; i < 24; i += 1) {
        of(obj_ControlPanel)[region_owned_ceres][i] = 0;
        of(obj_ControlPanel)[region_exploit_ceres][i] = 0;
        of(obj_ControlPanel)[region_exp_percent_ceres][i] = 0;
        of(obj_ControlPanel)[region_exp_factor_ceres][i] = 0;
        of(obj_ControlPanel)[region_resources_ceres][i] = 100;
    }
    of(obj_ControlPanel)[resource_points] = 0;
    of(obj_ControlPanel)[zuvaz_health] = 6;
    for (Value i = 0; i < 8; i += 1) of(obj_ControlPanel)[ship_unlocked][i] = i == 0;
    for (Value i = 0; i < 16; i += 1) of(obj_ControlPanel)[primary_weapon_unlocked][i] = i < 3 || i == 6;
    for (Value i = 0; i < 15; i += 1) of(obj_ControlPanel)[secondary_weapon_unlocked][i] = i < 2;
    for (Value i = 0; i < 1001; i += 1) of(obj_ControlPanel)[resource_found][i] = 0;
    of(obj_ControlPanel)[save_slot] = 0;
    of(obj_ControlPanel)[campaign_current] = 0;
    of(obj_ControlPanel)[campaign_percent] = 0;
    of(obj_ControlPanel)[header_region_unlocked] = 6;
    of(obj_ControlPanel)[header_region_total] = 18;
    of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 0;
    global.EASY_DIFF = 0;
    for (Value i = 0; i < 13; i += 1) global.IM_MONITOR[i] = 1;
    for (Value i = 0; i < 7; i += 1) global.CMP_MONITOR[i] = i == 0;
    for (Value i = 0; i < 8; i += 1) global.CAMP_TUT_FIRST_TIME[i] = i != 5;
    for (Value i = 0; i < 6; i += 1) global.HANGAR_TUT_MONITOR[i] = i == 0;
    global.TUT_LEVEL = 0;
    global.tut_level_num = 0;
    of(obj_Player_Info)[turret_gun_num] = 0;
    of(obj_Player_Info)[secondary_num] = 0;
    of(obj_Player_Info)[player_Ship] = 0;
    of(obj_Player_Info)[equip_1_num] = 0;
    of(obj_Player_Info)[equip_2_num] = 1;
}

// Every value a save writes set to g (a mark that each slot file then holds in every byte).
void MarkEveryValue(int g)
{
    for (Value i = 0; i < 24; i += 1) {
        of(obj_ControlPanel)[region_owned_ceres][i] = g;
        of(obj_ControlPanel)[region_exploit_ceres][i] = g;
        of(obj_ControlPanel)[region_exp_percent_ceres][i] = g;
        of(obj_ControlPanel)[region_exp_factor_ceres][i] = g;
        of(obj_ControlPanel)[region_resources_ceres][i] = g;
    }
    for (Value i = 0; i < 8; i += 1) of(obj_ControlPanel)[ship_unlocked][i] = g;
    for (Value i = 0; i < 16; i += 1) of(obj_ControlPanel)[primary_weapon_unlocked][i] = g;
    for (Value i = 0; i < 15; i += 1) of(obj_ControlPanel)[secondary_weapon_unlocked][i] = g;
    for (Value i = 0; i < 1001; i += 1) of(obj_ControlPanel)[resource_found][i] = g;
    for (Value i = 0; i < 13; i += 1) global.IM_MONITOR[i] = g;
    for (Value i = 0; i < 7; i += 1) global.CMP_MONITOR[i] = g;
    for (Value i = 0; i < 8; i += 1) global.CAMP_TUT_FIRST_TIME[i] = g;
    for (Value i = 0; i < 6; i += 1) global.HANGAR_TUT_MONITOR[i] = g;
    of(obj_ControlPanel)[resource_points] = g;
    of(obj_ControlPanel)[zuvaz_health] = g;
    of(obj_ControlPanel)[campaign_current] = g;
    of(obj_ControlPanel)[CAMPAIGN_PERFECT] = g;
    global.EASY_DIFF = g;
    global.TUT_LEVEL = g;
    global.tut_level_num = g;
    of(obj_Player_Info)[turret_gun_num] = g;
    of(obj_Player_Info)[secondary_num] = g;
    of(obj_Player_Info)[player_Ship] = g;
    of(obj_Player_Info)[equip_1_num] = g;
    of(obj_Player_Info)[equip_2_num] = g;
}

// Every value a save writes, as one text, read element by element.
std::string Snapshot()
{
    std::string text;
    auto array = [&](const Value& value) {
        for (Value i = 0; i < array_length_1d(value); i += 1) text += T(value[i]) + ",";
        text += "|";
    };
    for (const TargetVar& v : {of(obj_ControlPanel)[region_owned_ceres], of(obj_ControlPanel)[region_exploit_ceres],
                               of(obj_ControlPanel)[region_exp_percent_ceres], of(obj_ControlPanel)[region_exp_factor_ceres],
                               of(obj_ControlPanel)[region_resources_ceres], of(obj_ControlPanel)[ship_unlocked],
                               of(obj_ControlPanel)[primary_weapon_unlocked], of(obj_ControlPanel)[secondary_weapon_unlocked],
                               of(obj_ControlPanel)[resource_found]})
        array(v);
    for (const Value& v :
         std::initializer_list<Value>{global.IM_MONITOR, global.CMP_MONITOR, global.CAMP_TUT_FIRST_TIME, global.HANGAR_TUT_MONITOR})
        array(v);
    for (const Value& v : std::initializer_list<Value>{
             of(obj_ControlPanel)[resource_points], of(obj_ControlPanel)[zuvaz_health],
             of(obj_ControlPanel)[campaign_current], of(obj_ControlPanel)[header_region_unlocked],
             of(obj_ControlPanel)[header_region_total], of(obj_ControlPanel)[campaign_percent],
             of(obj_ControlPanel)[CAMPAIGN_PERFECT], global.EASY_DIFF, global.TUT_LEVEL, global.tut_level_num,
             of(obj_Player_Info)[turret_gun_num], of(obj_Player_Info)[secondary_num], of(obj_Player_Info)[player_Ship],
             of(obj_Player_Info)[equip_1_num], of(obj_Player_Info)[equip_2_num]})
        text += v.Text() + ",";
    return text;
}

TEST_F(SaveSlotFiles, ASaveWritesEverySlotFileInItsLayout)
{
    RunStep([] {
        AsCreated();
        of(obj_ControlPanel)[save_slot] = 2;
        of(obj_ControlPanel)[campaign_current] = -1;
        of(obj_ControlPanel)[region_owned_ceres][3] = 2.75;
        of(obj_ControlPanel)[region_exploit_ceres][4] = 300;
        CallScript("save_game");
    });
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"camphead16.chd", {255, 6, 18, 33, 0, 0}},
        {"regown16.cmp", [] { Bytes b = Repeat(24, 0); b[3] = 2; return b; }()},
        {"regexp16.cmp", [] { Bytes b = Repeat(24, 0); b[4] = 44; return b; }()},
        {"regexpper16.cmp", Repeat(24, 0)},
        {"regexpfac16.cmp", Repeat(24, 0)},
        {"regres16.cmp", Repeat(24, 100)},
        {"regflt16.cmp", {0, 6}},
        {"shpset16.shp", {0, 0, 0, 0, 1}},
        {"ulkshp16.cmp", With(Repeat(8, 0), {0})},
        {"ulkprm16.cmp", With(Repeat(16, 0), {0, 1, 2, 6})},
        {"ulksec16.cmp", With(Repeat(15, 0), {0, 1})},
        {"ulkfnd16.cmp", Repeat(1001, 0)},
        {"tutim16.tut", Repeat(13, 1)},
        {"tutcmp16.tut", With(Repeat(7, 0), {0})},
        {"tutfrst16.tut", {1, 1, 1, 1, 1, 0, 1, 1}},
        {"tuthng16.tut", With(Repeat(6, 0), {0})},
        {"tutbit16.tut", {0, 0}},
    };
    std::vector<std::string> expected;
    for (const auto& [name, bytes] : files) {
        expected.push_back("Campaign/2/" + name);
        EXPECT_EQ(Read("Campaign/2/" + name), bytes) << name;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SavedFiles(), expected) << "nothing outside the slot's folder";
    for (const char* message : {"###### Saving Game #######\nCampaign number error.\nSaving campaign header\nFile open\n",
                                "Loading camapaign data\nSaving owned regions\nSaveing exploit levels\n",
                                "Saving ship setup\n"})
        EXPECT_NE(console.find(message), std::string::npos) << message << "\n" << console;
    EXPECT_LT(console.find("Saving campaign header"), console.find("Saving owned regions"));
    EXPECT_LT(console.find("Saving owned regions"), console.find("Saving ship setup"));
}

// The game's whole save (seventeen files) killed at fifty moments: at the next start the slot is the one
// saved before or the one being saved, never a mix of the two or a file cut short.
TEST_F(SaveSlotFiles, ASaveKilledAtAnyMomentLeavesTheOldSlotOrTheNewOne)
{
    auto slotBytes = [this] {
        std::map<std::string, Bytes> files;
        if (!fs::exists(save / "Campaign/0")) return files;
        for (const auto& entry : fs::directory_iterator(save / "Campaign/0"))
            files[entry.path().filename().string()] = Read("Campaign/0/" + entry.path().filename().string());
        return files;
    };
    std::map<std::string, Bytes> generation[2];
    std::vector<std::string> outcomes;
    RunStep([&] {
        AsCreated();
        // Two saves that differ in every file, each made whole once to know its bytes.
        for (int g : {1, 2}) {
            MarkEveryValue(g);
            CallScript("save_game");
            SaveGroup_EndStep();
            generation[g - 1] = slotBytes();
        }
        // Each round saves the other generation in a child that is killed at a random moment.
        auto start = std::chrono::steady_clock::now();
        pid_t timing = fork();
        if (timing == 0) {
            MarkEveryValue(1);
            CallScript("save_game");
            SaveGroup_EndStep();
            _exit(0);
        }
        waitpid(timing, nullptr, 0);
        long micros = long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
        SaveGroup_Recover(g_Files.saveFolder);
        std::mt19937 random(1229);
        for (int round = 0; round < 50; ++round) {
            std::map<std::string, Bytes> before = slotBytes();
            int next = before == generation[0] ? 2 : 1;
            pid_t child = fork();
            if (child == 0) {
                MarkEveryValue(next);
                CallScript("save_game");
                SaveGroup_EndStep();
                pause();
                _exit(0);
            }
            usleep(useconds_t(std::uniform_int_distribution<long>(0, micros + micros / 4)(random)));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            SaveGroup_Recover(g_Files.saveFolder);
            std::map<std::string, Bytes> after = slotBytes();
            outcomes.push_back(after == generation[0] ? "1" : after == generation[1] ? "2" : "mixed");
        }
    });
    ASSERT_EQ(generation[0].size(), 17u);
    ASSERT_EQ(generation[1].size(), 17u);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "mixed"), 0);
    // The kills fell both inside the saves (the old slot stayed) and after them (the new one came).
    std::vector<std::string> kinds;
    for (size_t i = 1; i < outcomes.size(); ++i) kinds.push_back(outcomes[i] == outcomes[i - 1] ? "old" : "new");
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), "old"), 0);
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), "new"), 0);
}

TEST_F(SaveSlotFiles, ALoadInAFreshRunGivesBackEverySavedValue)
{
    std::string saved, loaded, result;
    RunStep([&] {
        AsCreated();
        of(obj_ControlPanel)[save_slot] = 5;
        of(obj_ControlPanel)[region_owned_ceres][7] = 1;
        of(obj_ControlPanel)[region_exp_factor_ceres][23] = 255;
        of(obj_ControlPanel)[resource_points] = 120;
        of(obj_ControlPanel)[resource_found][1000] = 1;
        of(obj_ControlPanel)[ship_unlocked][4] = 1;
        of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 1;
        of(obj_ControlPanel)[campaign_current] = 2;
        global.EASY_DIFF = 1;
        global.IM_MONITOR[0] = 0;
        global.TUT_LEVEL = 1;
        global.tut_level_num = 2;
        of(obj_Player_Info)[player_Ship] = 3;
        of(obj_Player_Info)[equip_2_num] = 4;
        CallScript("save_game");
        of(obj_ControlPanel)[campaign_percent] = 33; // what the header stores for 6 of 18
        saved = Snapshot();
    });
    RunStep([&] {
        AsCreated();
        for (Value i = 0; i < 24; i += 1) of(obj_ControlPanel)[region_resources_ceres][i] = 7;
        of(obj_ControlPanel)[header_region_total] = 1;
        global.IM_MONITOR[0] = 1;
        of(obj_ControlPanel)[save_slot] = 5;
        CallScript("load_game");
        loaded = Snapshot();
        result = CallScript("load_header").Text();
    });
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(result, "1");
}

// A header of four or five bytes (written before its flags) loads, the flags it lacks at 0.
TEST_F(SaveSlotFiles, AShortHeaderLoadsWithItsMissingFlagsAtZero)
{
    for (const Bytes& header : {Bytes{2, 6, 18, 33}, Bytes{2, 6, 18, 33, 1}}) {
        Write("Campaign/0/camphead16.chd", header);
        std::string read;
        RunStep([&] {
            AsCreated();
            of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 7;
            global.EASY_DIFF = 7;
            read = CallScript("load_header").Text();
            read += ":" + T(of(obj_ControlPanel)[campaign_current]) + "," +
                   T(of(obj_ControlPanel)[header_region_unlocked]) + "," + T(of(obj_ControlPanel)[header_region_total]) +
                   "," + T(of(obj_ControlPanel)[campaign_percent]) + "," + T(of(obj_ControlPanel)[CAMPAIGN_PERFECT]) +
                   "," + T(global.EASY_DIFF);
        });
        EXPECT_EQ(read, header.size() == 4 ? "1:2,6,18,33,0,0" : "1:2,6,18,33,1,0") << header.size() << " bytes";
        EXPECT_FALSE(fs::exists(save / "Campaign/0/camphead16.chd.damaged"));
    }
}

TEST_F(SaveSlotFiles, XboxSavesNothingButStillLoads)
{
    Write("Campaign/0/shpset16.shp", {9, 8, 7, 6, 5});
    std::string ship;
    RunStep([&] {
        AsCreated();
        global.IS_XBOX = 1;
        CallScript("save_game");
        EXPECT_EQ(console.find("Saving"), std::string::npos) << console;
        CallScript("load_game");
        ship = T(of(obj_Player_Info)[player_Ship]);
    });
    EXPECT_EQ(SavedFiles(), std::vector<std::string>{"Campaign/0/shpset16.shp"});
    EXPECT_EQ(ship, "7");
}

TEST_F(SaveSlotFiles, MissingSlotFilesChangeNothing)
{
    std::string before, after, result;
    RunStep([&] {
        AsCreated();
        of(obj_ControlPanel)[save_slot] = 1;
        of(obj_Player_Info)[player_Ship] = 5;
        before = Snapshot();
        CallScript("load_game");
        after = Snapshot();
        result = CallScript("load_header").Text();
    });
    EXPECT_EQ(after, before);
    EXPECT_EQ(result, "0");
    EXPECT_NE(console.find("Attempting to laod header file.\nCan't find file.\nLoading campaign data\nLoading owned regions\n"
                           "Loading exploit levels\nLoading exploit levels\nLoading exploit levels\nLoading ship setup\n"
                           "Loading unlock data\nLoading ships\nLoading primary weapons\nLoading secondary weapons\n"),
              std::string::npos)
        << console;
    EXPECT_TRUE(SavedFiles().empty());
}

// A player who answers every question the game asks with `g_questionAnswer`.
bool g_questionAnswer = true;
const DialogBackend kScriptedPlayer = {
    [](const char*, const char*) {},
    [](const char*, const char*) { return g_questionAnswer; },
    [](const char*, const char*, char*, size_t) { return true; },
    [](char*, char*, size_t) { return true; },
    [](bool, const char*, const char*, const char*, const char*, char*, size_t) { return false; },
};

// The slot's files with the lengths a save gives them: a region array's up to 27 once a defence mission is
// won, every other file the one length its array or its fields have; and the bytes of the values as the game
// starts them (a header that names no campaign yet).
struct SlotFileLength {
    const char* name;
    int length, longest;
    Bytes start;
};
const SlotFileLength kSlotFileLengths[] = {
    {"camphead16.chd", 4, 6, Repeat(6, 0)},
    {"regown16.cmp", 24, 27, Repeat(24, 0)},
    {"regexp16.cmp", 24, 24, Repeat(24, 0)},
    {"regexpper16.cmp", 24, 27, Repeat(24, 0)},
    {"regexpfac16.cmp", 24, 27, Repeat(24, 0)},
    {"regres16.cmp", 24, 24, Repeat(24, 100)},
    {"regflt16.cmp", 2, 2, {0, 6}},
    {"shpset16.shp", 5, 5, {0, 0, 0, 0, 1}},
    {"ulkshp16.cmp", 8, 8, With(Repeat(8, 0), {0})},
    {"ulkprm16.cmp", 16, 16, With(Repeat(16, 0), {0, 1, 2, 6})},
    {"ulksec16.cmp", 15, 15, With(Repeat(15, 0), {0, 1})},
    {"ulkfnd16.cmp", 1001, 1001, Repeat(1001, 0)},
    {"tutim16.tut", 13, 13, Repeat(13, 1)},
    {"tutcmp16.tut", 7, 7, With(Repeat(7, 0), {0})},
    {"tutfrst16.tut", 8, 8, {1, 1, 1, 1, 1, 0, 1, 1}},
    {"tuthng16.tut", 6, 6, With(Repeat(6, 0), {0})},
    {"tutbit16.tut", 2, 2, {0, 0}},
};

// Every slot file cut short or grown past its length, one at a time: the whole load takes it as damaged,
// reads the rest of the slot, gives what the file held its start values (never what another slot, or the
// last load, left in them), asks once, naming where the damaged file is to be kept, and on the player's yes
// keeps it there with its bytes as they were; a region file of a won defence mission's length is the game's own.
TEST_F(SaveSlotFiles, EveryFixedLengthFileCutOrGrownIsKeptAsideAndTheLoadAsksOnce)
{
    std::vector<std::string> failures;
    std::string defence;
    SpyOn("show_question");
    RunStep([&] {
        AsCreated();
        MarkEveryValue(3);
        CallScript("save_game");
        SaveGroup_EndStep();
        g_questionAnswer = true;
        Dialog_SetBackendTestSeam(&kScriptedPlayer);
        std::map<std::string, Bytes> whole;
        for (const SlotFileLength& f : kSlotFileLengths) whole[f.name] = Read(std::string("Campaign/0/") + f.name);
        auto restore = [&] {
            fs::remove_all(save / "Campaign/0");
            for (const auto& [name, bytes] : whole) Write("Campaign/0/" + name, bytes);
        };
        auto load = [] {
            MarkEveryValue(7); // what the last load left
            std::string played = CallScript("load_game").Text();
            return played + "|" + Snapshot();
        };
        for (const SlotFileLength& f : kSlotFileLengths) {
            const std::string path = std::string("Campaign/0/") + f.name;
            restore();
            Write(path, f.start);
            const std::string started = load();
            for (int length : std::set<int>{0, f.length / 2, f.length - 1, f.longest + 1}) {
                restore();
                Bytes cut = whole[f.name];
                cut.resize(size_t(length), 3);
                Write(path, cut);
                size_t before = SpiedCalls().size();
                std::string loaded = load();
                std::string label = std::string(f.name) + " of " + std::to_string(length) + " bytes: ";
                if (loaded != started) failures.push_back(label + "read otherwise than with its start values");
                if (fs::exists(save / path)) failures.push_back(label + "still under its name");
                if (Read(path + ".damaged") != cut) failures.push_back(label + "not kept as it was");
                std::vector<std::string> asked;
                for (size_t i = before; i < SpiedCalls().size(); ++i) asked.push_back(SpiedCalls()[i].args[0]);
                const std::string kept = (save / path).string() + ".damaged";
                if (asked.size() != 1 || asked[0].find(kept) == std::string::npos)
                    failures.push_back(label + "asked " + std::to_string(asked.size()) + " times: " + (asked.empty() ? "" : asked[0]));
            }
        }
        restore();
        Write("Campaign/0/regown16.cmp", Repeat(27, 1));
        size_t before = SpiedCalls().size();
        CallScript("load_game");
        defence = array_length_1d(of(obj_ControlPanel)[region_owned_ceres]).Text() + "," +
                  std::to_string(SpiedCalls().size() - before);
        Dialog_SetBackendTestSeam(nullptr);
    });
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(defence, "27,0");
    EXPECT_EQ(console.find("Error reading byte."), std::string::npos) << console;
}

// The player's choice over a damaged slot: "No" leaves the damaged file under its name, untouched, and the load
// says the slot is not to be played, so nothing saves over it; "Yes" plays on with the file's values as the
// game starts them (not another slot's), and the next save writes the slot whole while the backup stays. A
// second damage of the file is kept beside the first backup, never over it.
TEST_F(SaveSlotFiles, ADamagedSlotStaysAsItWasUntilThePlayerChoosesToContinueWithoutIt)
{
    std::string left, played, again;
    RunStep([&] {
        AsCreated();
        of(obj_ControlPanel)[save_slot] = 1;
        MarkEveryValue(5);
        CallScript("save_game"); // another slot, loaded before this one
        of(obj_ControlPanel)[save_slot] = 0;
        MarkEveryValue(3);
        CallScript("save_game");
        SaveGroup_EndStep();
        Dialog_SetBackendTestSeam(&kScriptedPlayer);
        Write("Campaign/0/ulkprm16.cmp", Repeat(5, 1));
        g_questionAnswer = false;
        left = CallScript("load_game").Text();
        EXPECT_EQ(Read("Campaign/0/ulkprm16.cmp"), Repeat(5, 1)) << "left under its name";
        EXPECT_FALSE(fs::exists(save / "Campaign/0/ulkprm16.cmp.damaged"));
        of(obj_ControlPanel)[save_slot] = 1;
        CallScript("load_game");
        of(obj_ControlPanel)[save_slot] = 0;
        g_questionAnswer = true;
        played = CallScript("load_game").Text();
        played += "," + T(of(obj_ControlPanel)[primary_weapon_unlocked][3]) + "," +
                  array_length_1d(of(obj_ControlPanel)[primary_weapon_unlocked]).Text();
        CallScript("save_game");
        SaveGroup_EndStep();
        EXPECT_EQ(Read("Campaign/0/ulkprm16.cmp"), With(Repeat(16, 0), {0, 1, 2, 6})) << "saved with its start values";
        EXPECT_EQ(Read("Campaign/0/ulkshp16.cmp"), Repeat(8, 3)) << "the rest of the slot as it was loaded";
        Write("Campaign/0/ulkprm16.cmp", Repeat(9, 2));
        again = CallScript("load_game").Text();
        Dialog_SetBackendTestSeam(nullptr);
    });
    EXPECT_EQ(left, "0");
    EXPECT_EQ(played, "1,0,16");
    EXPECT_EQ(again, "1");
    EXPECT_NE(console.find("Save slot 0 left as it was"), std::string::npos) << console;
    EXPECT_EQ(Read("Campaign/0/ulkprm16.cmp.damaged"), Repeat(5, 1));
    EXPECT_EQ(Read("Campaign/0/ulkprm16.cmp.damaged-2"), Repeat(9, 2));
    EXPECT_FALSE(fs::exists(save / "Campaign/0/ulkprm16.cmp")) << "the second damage is kept aside too";
}

// The game ended while it asks about a damaged slot (killed, or its display lost): no file was renamed, so
// the next load finds the damaged file where it was and asks again.
TEST_F(SaveSlotFiles, AQuestionCutShortLeavesEveryFileAsItWas)
{
    static const DialogBackend killedWhileAsking = {
        [](const char*, const char*) {},
        [](const char*, const char*) {
            raise(SIGKILL);
            return false;
        },
        [](const char*, const char*, char*, size_t) { return true; },
        [](char*, char*, size_t) { return true; },
        [](bool, const char*, const char*, const char*, const char*, char*, size_t) { return false; },
    };
    std::vector<std::string> before, after;
    int status = 0;
    RunStep([&] {
        AsCreated();
        MarkEveryValue(3);
        CallScript("save_game");
        SaveGroup_EndStep();
        Write("Campaign/0/regexp16.cmp", Repeat(4, 3));
        Write("Campaign/0/tutbit16.tut", {1});
        before = SavedFiles();
        pid_t game = fork();
        if (game == 0) {
            Dialog_SetBackendTestSeam(&killedWhileAsking);
            CallScript("load_game");
            _exit(0);
        }
        waitpid(game, &status, 0);
        after = SavedFiles();
    });
    EXPECT_TRUE(WIFSIGNALED(status)) << "the question was asked";
    EXPECT_EQ(after, before);
    EXPECT_EQ(Read("Campaign/0/regexp16.cmp"), Repeat(4, 3));
    EXPECT_EQ(Read("Campaign/0/tutbit16.tut"), Bytes{1});
}

// Damaged slots as a player's disk can hold them, met outside a whole load (the hangar's ship set-up, the
// slot list's headers): each is read as far as it is sound, a damaged file is kept aside (never written over
// by the next save) and the player told once, on screen, where it is kept.
TEST_F(SaveSlotFiles, ADamagedSlotIsKeptAsABackupAndSaidOnce)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> damage; // on Campaign/0/regflt16.cmp, which holds {50, 4}
        std::string flt;                                  // resource points and health after the load
        bool setAside;                                    // the file was moved to its ".damaged" name
    };
    const Case cases[] = {
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }, "0,6", true},
        {"short", [](const fs::path& f) { fs::resize_file(f, 1); }, "0,6", true},
        {"long", [](const fs::path& f) { fs::resize_file(f, 3); }, "0,6", true},
        {"huge", [](const fs::path& f) { fs::resize_file(f, 1 << 20); }, "0,6", true},
        {"flipped", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << char(50) << char(4 ^ 2); }, "50,6", false},
        {"FF FF", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << char(0xFF) << char(0xFF); }, "0,6", true},
        {"a link out of the save area",
         [this](const fs::path& f) {
             std::ofstream(dir / "outside", std::ios::binary) << char(9) << char(1);
             fs::remove(f);
             fs::create_symlink(dir / "outside", f);
         },
         "0,6", false},
        {"a folder", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); }, "0,6", false},
        {"read-only", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); }, "50,4", false},
    };
    SpyOn("show_message");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(save);
        Write("Campaign/0/regflt16.cmp", {50, 4});
        fs::path file = save / "Campaign/0/regflt16.cmp";
        c.damage(file);
        std::string flt;
        size_t before = SpiedCalls().size();
        RunStep([&] {
            AsCreated();
            CallScript("load_campaign_data");
            CallScript("load_campaign_data");
            flt = Value(of(obj_ControlPanel)[resource_points]).Text() + "," + Value(of(obj_ControlPanel)[zuvaz_health]).Text();
            CallScript("save_campaign_data"); // the next save never loses the damaged file
        });
        EXPECT_EQ(flt, c.flt);
        EXPECT_EQ(fs::exists(save / "Campaign/0/regflt16.cmp.damaged"), c.setAside);
        std::vector<std::string> told;
        for (size_t i = before; i < SpiedCalls().size(); ++i) told.push_back(SpiedCalls()[i].args[0]);
        const std::string said = "Save slot 0 could not be read whole. The damaged file was kept as " +
                                 (save / "Campaign/0/regflt16.cmp.damaged").string() + ".";
        EXPECT_EQ(told, c.setAside ? std::vector<std::string>{said} : std::vector<std::string>{});
        EXPECT_EQ(console.find("Error reading byte."), std::string::npos) << console;
    }
    // The link's target was never read, nor written.
    std::ifstream outside(dir / "outside", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), std::string("\x09\x01", 2));
}

TEST_F(SaveSlotFiles, CloudFormsLeaveTheShipSetUpAlone)
{
    Write("Campaign/3/shpset16.shp", {9, 9, 9, 9, 9});
    std::string ship;
    RunStep([&] {
        AsCreated();
        of(obj_ControlPanel)[save_slot] = 3;
        CallScript("cloud_save_campaign_data");
        for (Value i = 0; i < 24; i += 1) of(obj_ControlPanel)[region_resources_ceres][i] = 1;
        CallScript("cloud_load_campaign_data");
        ship = T(of(obj_Player_Info)[player_Ship]) + "," + T(of(obj_ControlPanel)[region_resources_ceres][23]);
    });
    EXPECT_EQ(ship, "0,100");
    std::vector<std::string> expected = {"Campaign/3/regexp16.cmp",    "Campaign/3/regexpfac16.cmp",
                                         "Campaign/3/regexpper16.cmp", "Campaign/3/regflt16.cmp",
                                         "Campaign/3/regown16.cmp",    "Campaign/3/regres16.cmp",
                                         "Campaign/3/shpset16.shp"};
    EXPECT_EQ(SavedFiles(), expected);
    EXPECT_EQ(Read("Campaign/3/shpset16.shp"), Repeat(5, 9));
    EXPECT_EQ(console.find("ship setup"), std::string::npos) << console;
}

TEST_F(SaveSlotFiles, SettingsRoundTripEveryKey)
{
    std::string loaded;
    RunStep([&] {
        global.FULLSCREEN = 1;
        for (Value i = 0; i < 9; i += 1) global.lang_list[i] = "L" + string(i);
        global.LANGUAGE_SET = 1;
        global.GAMEPAD_CONTROLS = 1;
        global.USE_GAMEPAD = 0;
        global.LANG = "DE";
        global.CAN_SHAKE_ON = 0;
        global.RUMBLE_ON = 0;
        global.RESTRICT_MOUSE_POS = 0;
        global.CAN_MARS = 1;
        CallScript("settings_ini_save");
        for (auto g : {global.FULLSCREEN, global.LANGUAGE_SET, global.USE_GAMEPAD, global.CAN_SHAKE_ON,
                       global.RUMBLE_ON, global.RESTRICT_MOUSE_POS, global.CAN_MARS})
            g = 9;
        global.lang_list = 0;
        CallScript("settings_ini_load");
        for (Value i = 0; i < 9; i += 1) loaded += Value(global.lang_list[i]).Text() + ",";
        for (const Value& v : std::initializer_list<Value>{global.FULLSCREEN, global.LANGUAGE_SET, global.USE_GAMEPAD,
                                                           global.LANG, global.CAN_SHAKE_ON, global.RUMBLE_ON,
                                                           global.RESTRICT_MOUSE_POS, global.CAN_MARS})
            loaded += v.Text() + ",";
    });
    EXPECT_EQ(loaded, "L0,L1,L2,L3,L4,L5,L6,L7,L8,1,1,1,EN,0,0,0,1,") << "use_gamepad comes from the scheme in use";
    std::ifstream in(save / "settings/cv_settings.ini");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* key : {"cam shake", "lang=", "DE", "icanhazmars", "use_gamepad"})
        EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
}

// A missing file, a partial one and a damaged one: what the file lacks or holds damaged keeps the value the
// game had (the start-up's), never a placeholder that the next save would keep for good.
TEST_F(SaveSlotFiles, SettingsDefaultsAndAMissingFile)
{
    auto settings = [] {
        std::string text;
        for (Value i = 0; i < 3; i += 1) text += Value(global.lang_list[i]).Text() + ",";
        for (const Value& v : std::initializer_list<Value>{global.FULLSCREEN, global.LANGUAGE_SET, global.LANG,
                                                           global.USE_GAMEPAD, global.CAN_SHAKE_ON, global.RUMBLE_ON,
                                                           global.RESTRICT_MOUSE_POS, global.CAN_MARS})
            text += v.Text() + ",";
        return text;
    };
    std::string missing, partial, damaged;
    RunStep([&] {
        global.FULLSCREEN = 0;
        for (Value i = 0; i < 3; i += 1) global.lang_list[i] = "L" + string(i);
        global.LANGUAGE_SET = 0;
        global.LANG = "EN";
        global.USE_GAMEPAD = 0;
        global.CAN_SHAKE_ON = 1;
        global.RUMBLE_ON = 1;
        global.RESTRICT_MOUSE_POS = 1;
        global.CAN_MARS = 0;
        CallScript("settings_ini_load");
        missing = settings();
        fs::create_directories(fs::path(g_Files.saveFolder) / "settings");
        std::ofstream(fs::path(g_Files.saveFolder) / "settings/cv_settings.ini")
            << "[camera]\ncam shake=0\n[language]\nlang=FR\nlang_2=JP\n";
        CallScript("settings_ini_load");
        partial = settings();
        std::ofstream(fs::path(g_Files.saveFolder) / "settings/cv_settings.ini")
            << "[settings]\nfullscreen=\"nan\"\n[language]\nlang_0=\nlang_set=7\n[controls]\nrumble=-1\nrestrict=5\n";
        CallScript("settings_ini_load");
        damaged = settings();
    });
    EXPECT_EQ(missing, "L0,L1,L2,0,0,EN,0,1,1,1,0,");
    EXPECT_NE(console.find("Failed to load ini file.\n"), std::string::npos) << console;
    EXPECT_EQ(partial, "L0,L1,JP,0,0,EN,0,0,1,1,0,");
    EXPECT_EQ(damaged, "L0,L1,JP,0,0,EN,0,0,1,1,0,"); // "nan" is no full screen
}

TEST_F(SaveSlotFiles, CampaignIniIsSharedAndReadWithItsSpacedKey)
{
    std::string kept, loaded;
    RunStep([&] {
        global.CAMPAIGN_LIVE = 4;
        CallScript("camp_ini_load");
        kept = Value(global.CAMPAIGN_LIVE).Text();
        global.CAMPAIGN_LIVE = 1;
        of(obj_ControlPanel)[campaign_current] = 3;
        of(obj_ControlPanel)[save_slot] = 4;
        CallScript("camp_ini_save");
        global.CAMPAIGN_LIVE = 0;
        CallScript("camp_ini_load");
        loaded = Value(global.CAMPAIGN_LIVE).Text();
    });
    EXPECT_EQ(kept, "4") << "no file keeps the value";
    EXPECT_EQ(loaded, "1");
    EXPECT_EQ(SavedFiles(), std::vector<std::string>{"camp16.ini"});
    std::ifstream in(save / "camp16.ini");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("campaign current"), std::string::npos) << text;
    EXPECT_NE(text.find("current"), text.rfind("current")) << text;
}

} // namespace
