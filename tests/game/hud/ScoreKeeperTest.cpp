// The secrets keeper: its record file made on the first run and loaded after, the merge of a mission's
// finds (a false value never overwrites), the discard, the retry count, and the save at game end; the
// debriefing round-up's counts.
#include "tests/game/hud/HudFixture.h"

#include "runner/files/FilesState.h"

#include <filesystem>
#include <fstream>
#include <map>

class ScoreKeeperTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        save = dir / "save";
        std::filesystem::create_directories(save);
    }
    // The harness Create: the save area and the save slot as the objective controller leaves it.
    void Create(std::function<void()> code = {})
    {
        OnCreate([this, code] {
            Files_SetFolders(save.string().c_str(), g_Files.gameFolder.c_str());
            global.save_slot = 16;
            if (code) code();
        });
    }
    // Inside a callback: the map's values by key.
    static std::map<std::string, double> Entries(const Value& map)
    {
        std::map<std::string, double> out;
        Value key = ds_map_find_first(map);
        for (Value i = 0; i < ds_map_size(map); i += 1) {
            out[Value(key).Text()] = Value(ds_map_find_value(map, key)).Real();
            key = ds_map_find_next(map, key);
        }
        return out;
    }
    std::filesystem::path save;
};

TEST_F(ScoreKeeperTest, TheFirstRunWritesAFreshRecordThatLaterRunsLoad)
{
    size_t keys = 0;
    double allZero = -1, alarm3 = -1, loadedFive = -1, rebuiltSize = -1;
    std::string file;
    Create();
    Steps([&](int step) {
        if (step != 1) return;
        Value keeper = instance_create(0, 0, obj_Score_Keeper);
        file = Value(of(keeper)[hn::secret_file]).Text();
        alarm3 = Value(of(keeper)[kit::vars::alarm][3]).Real();
        Value loaded = ds_map_secure_load("sec_test16.dat");
        std::map<std::string, double> entries = Entries(loaded);
        keys = entries.size();
        allZero = 1;
        for (int i = 0; i < 1000; ++i)
            if (!entries.count(std::to_string(i)) || entries[std::to_string(i)] != 0) allZero = 0;
        // A later run loads what the file holds.
        ds_map_replace(loaded, "5", 1);
        ds_map_secure_save(loaded, "sec_test16.dat");
        WITH(keeper) { instance_destroy(); }
        keeper = instance_create(0, 0, obj_Score_Keeper);
        loadedFive = Value(ds_map_find_value(of(keeper)[secret_map], "5")).Real();
        WITH(keeper) { instance_destroy(); }
        // A file the keeper cannot read is made again, the damaged one kept as a backup.
        std::ofstream(save / "sec_test16.dat") << "not a map";
        keeper = instance_create(0, 0, obj_Score_Keeper);
        rebuiltSize = Value(ds_map_size(of(keeper)[secret_map])).Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(file, "sec_test16");
    EXPECT_EQ(keys, 1000u);
    EXPECT_EQ(allZero, 1);
    EXPECT_EQ(alarm3, 10);
    EXPECT_EQ(loadedFive, 1);
    EXPECT_EQ(rebuiltSize, 1000);
    // The damaged file is kept beside its name, so the fresh record saved later never loses it.
    std::ifstream kept(save / "sec_test16.dat.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a map");
}

// Secret 5 found and 7 not, over a record holding 7 as found, and a secret 1200 the record lacks; two
// retries before the debriefing's round-up asks for the merge.
TEST_F(ScoreKeeperTest, TheMergeKeepsEveryFindAndTheRoundUpReadsTheRetries)
{
    std::map<std::string, double> record;
    double missionSize = -1, retries = -1, roundUpRetries = -1, roundUpTotals = -1;
    Value keeper, roundUp;
    Create();
    Steps([&](int step) {
        if (step == 1) {
            keeper = instance_create(0, 0, obj_Score_Keeper);
            roundUp = instance_create(0, 0, obj_Debrief_Round_Up);
            ds_map_replace(of(keeper)[secret_map], "7", 1);
            Value mission = of(keeper)[mission_secrets_map];
            ds_map_add(mission, "5", 1);
            ds_map_add(mission, "7", 0);
            ds_map_add(mission, "1200", 1);
            of(keeper)[hn::retry_count] = 2;
            of(roundUp)[kit::vars::alarm][0] = 1;
        } else if (step == 2) {
            // The round-up ran in this step's alarm pass; the keeper merges in the next.
            roundUpRetries = Value(of(roundUp)[hn::total_retries]).Real();
            roundUpTotals = Value(of(roundUp)[hn::total_secrets]).Real() + Value(of(roundUp)[hn::found_secrets]).Real() +
                            Value(of(roundUp)[hn::prefound_secrets]).Real();
        } else if (step == 3) {
            record = Entries(of(keeper)[secret_map]);
            missionSize = Value(ds_map_size(of(keeper)[mission_secrets_map])).Real();
            retries = Value(of(keeper)[hn::retry_count]).Real();
        }
    });
    RunCatalogue(3);
    EXPECT_EQ(roundUpRetries, 2);
    EXPECT_EQ(roundUpTotals, 0);
    EXPECT_EQ(record["5"], 1);
    EXPECT_EQ(record["7"], 1);
    EXPECT_EQ(record["1200"], 1);
    EXPECT_EQ(record.size(), 1001u);
    EXPECT_EQ(missionSize, 0);
    EXPECT_EQ(retries, 0);
}

// A retry and then a give-up leave the record as it was; finds merged in two missions reach the file only
// at game end.
TEST_F(ScoreKeeperTest, TheDiscardLeavesTheRecordAndOnlyTheGameEndWritesTheFile)
{
    double discardedSize = -1, discardedRetries = -1, recordNine = -1, fileBeforeEnd = -1, fileAfterEnd = -1;
    double fileSecond = -1;
    Value keeper;
    Create();
    Steps([&](int step) {
        if (step == 1) {
            keeper = instance_create(0, 0, obj_Score_Keeper);
            ds_map_add(of(keeper)[mission_secrets_map], "9", 1);
            of(keeper)[hn::retry_count] = 1;
            of(keeper)[kit::vars::alarm][1] = 1;
        } else if (step == 2) {
            discardedSize = Value(ds_map_size(of(keeper)[mission_secrets_map])).Real();
            discardedRetries = Value(of(keeper)[hn::retry_count]).Real();
            recordNine = Value(ds_map_find_value(of(keeper)[secret_map], "9")).Real();
            ds_map_add(of(keeper)[mission_secrets_map], "9", 1);
            of(keeper)[kit::vars::alarm][0] = 1;
        } else if (step == 3) {
            ds_map_add(of(keeper)[mission_secrets_map], "11", 1);
            of(keeper)[kit::vars::alarm][0] = 1;
        } else if (step == 4) {
            Value before = ds_map_secure_load("sec_test16.dat");
            fileBeforeEnd = Value(ds_map_find_value(before, "9")).Real();
            WITH(keeper) { event_perform(ev_other, ev_game_end); }
            Value after = ds_map_secure_load("sec_test16.dat");
            fileAfterEnd = Value(ds_map_find_value(after, "9")).Real();
            fileSecond = Value(ds_map_find_value(after, "11")).Real();
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(discardedSize, 0);
    EXPECT_EQ(discardedRetries, 0);
    EXPECT_EQ(recordNine, 0);
    EXPECT_EQ(fileBeforeEnd, 0);
    EXPECT_EQ(fileAfterEnd, 1);
    EXPECT_EQ(fileSecond, 1);
}
