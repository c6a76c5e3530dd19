// The platform statistics of the campaign: the achievement monitor's spotted-ships map and its counters at
// room end, the ship spotter's sighting inside view 0, and the runner's secure map files and open text
// files that they lean on.
#include "tests/game/campaign/CampaignFixture.h"

#include <fstream>
#include <set>

TEST_F(CampaignTest, MonitorAddsItsCountersAtRoomEndOnlyWithThePlatform)
{
    Map();
    SpyOn("steam_set_stat_int");
    double fresh = -1, keptOff = -1, resetOn = -1;
    std::vector<std::vector<std::string>> sets;
    Steps([&](int step) {
        if (step != 1) return;
        WITH(obj_Achievement_Monitor) { instance_destroy(); }
        Value monitor = instance_create(28, 400, obj_Achievement_Monitor);
        fresh = Real(ds_map_size(of(monitor)[ship_spotter]));
        of(monitor)[pods_killed] = 3;
        global.STEAM_ON = 0;
        Perform(monitor, ev_other, ev_room_end);
        keptOff = Real(of(monitor)[pods_killed]);
        global.STEAM_ON = 1;
        Perform(monitor, ev_other, ev_room_end);
        resetOn = Real(of(monitor)[pods_killed]);
        ds_map_replace(of(monitor)[ship_spotter], 4, 1);
        ds_map_replace(of(monitor)[ship_spotter], 29, 1);
        User(monitor, 0);
        global.STEAM_ON = 0;
    });
    RunCatalogue(2);
    EXPECT_EQ(fresh, 30);
    EXPECT_EQ(keptOff, 3);
    EXPECT_EQ(resetOn, 0);
    std::vector<std::vector<std::string>> calls = CallsOf("steam_set_stat_int");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].at(0), "pod_killed"); // the platform's total plus the 3
    EXPECT_EQ(calls[1].at(0), "bullets_fired_num");
    EXPECT_EQ(calls[2].at(0), "player_death_num");
    EXPECT_EQ(calls[3], std::vector<std::string>({"ships_found", "2"}));
}

TEST_F(CampaignTest, SpotterFiresOnceWhenItsWholeBoxIsInsideTheView)
{
    Map();
    struct Case {
        int x, y;
        double steam;
        bool spotted;
    };
    // View 0 at (100, 100), 400 x 300; the marker is 64 x 64.
    const Case cases[] = {
        {200, 200, 1, true}, {80, 200, 1, false}, {101, 101, 1, true}, {100, 200, 1, false},
        {200, 380, 1, false}, {200, 337, 1, false}, {200, 200, 0, false},
    };
    std::vector<double> active;
    std::vector<double> marked;
    Steps([&](int step) {
        if (step == 1) {
            view_xview[0] = 100;
            view_yview[0] = 100;
            view_wview[0] = 400;
            view_hview[0] = 300;
            for (size_t i = 0; i < std::size(cases); ++i) {
                Value spotter = instance_create(cases[i].x, cases[i].y, obj_Achieve_Ship_Spotter);
                of(spotter)[ship_num] = double(i) + 1;
            }
            if (!instance_exists(obj_Achievement_Monitor)) instance_create(28, 400, obj_Achievement_Monitor);
            global.STEAM_ON = 0; // the spotters' own steps do nothing; each one is run below
        }
        if (step == 2) {
            // One spotter runs at a time, each with its own platform setting.
            for (size_t i = 0; i < std::size(cases); ++i) {
                Value spotter = instance_find(obj_Achieve_Ship_Spotter, int(i));
                global.STEAM_ON = cases[i].steam;
                Perform(spotter, ev_step, ev_step_normal);
                active.push_back(Real(of(spotter)[ACTIVE]));
                marked.push_back(Real(ds_map_find_value(of(obj_Achievement_Monitor)[ship_spotter], double(i) + 1)));
            }
            global.STEAM_ON = 0;
        }
    });
    RunCatalogue(2);
    ASSERT_EQ(active.size(), std::size(cases));
    for (size_t i = 0; i < active.size(); ++i) {
        EXPECT_EQ(active[i], cases[i].spotted ? 0 : 1) << i;
        EXPECT_EQ(marked[i], cases[i].spotted ? 1 : 0) << i;
    }
    size_t lines = 0;
    for (size_t at = console.find("Thar she blows. Ship spotted"); at != std::string::npos;
         at = console.find("Thar she blows. Ship spotted", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
}

TEST_F(CampaignTest, SecureMapFilesLoadOnlyOnTheMachineThatWroteThem)
{
    Map();
    double loadedValue = -1, foreign = 0, monitorSize = -1;
    Steps([&](int step) {
        if (step != 1) return;
        std::filesystem::create_directories(dir / "Campaign");
        // The same JSON text under another machine's key is refused, and the monitor starts a fresh map.
        std::string key(80, 'a');
        std::ofstream(dir / "Campaign" / "shpspt.dat", std::ios::binary) << key << "eyI3IjoxfQ==";
        foreign = Real(ds_map_secure_load(working_directory + "Campaign/shpspt.dat"));
        WITH(obj_Achievement_Monitor) { instance_destroy(); }
        Value monitor = instance_create(28, 400, obj_Achievement_Monitor);
        monitorSize = Real(ds_map_size(of(monitor)[ship_spotter]));
        // A map this machine wrote loads back.
        Value map = ds_map_create();
        ds_map_add(map, 7, 1);
        ds_map_secure_save(map, "shpspt.dat");
        Value loaded = ds_map_secure_load("shpspt.dat");
        loadedValue = Real(ds_map_find_value(loaded, "7")); // keys come back as the JSON text's
    });
    RunCatalogue(2);
    EXPECT_EQ(loadedValue, 1);
    EXPECT_EQ(foreign, -1);
    EXPECT_EQ(monitorSize, 30);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}

// A ship spotted for the first time is written to the spotted-ships file at once; a second sighting of it
// writes nothing; the next run's monitor finds it spotted under its number and counts it.
TEST_F(CampaignTest, SpottedShipsSurviveARestart)
{
    Map();
    SpyOn("ds_map_secure_save");
    SpyOn("steam_set_stat_int");
    bool writtenAtOnce = false, writtenBefore = true;
    double kept = -1, other = -1, size = -1;
    size_t savesAfterFirst = 0, savesAfterRepeat = 0;
    auto spottedSaves = [&] {
        size_t n = 0;
        for (const auto& call : CallsOf("ds_map_secure_save"))
            if (call.size() > 1 && call[1].find("shpspt.dat") != std::string::npos) ++n;
        return n;
    };
    Steps([&](int step) {
        if (step != 1) return;
        Value file = working_directory + "Campaign/shpspt.dat";
        file_delete(file);
        WITH(obj_Achievement_Monitor) { instance_destroy(); }
        global.STEAM_ON = 1;
        Value monitor = instance_create(28, 400, obj_Achievement_Monitor);
        writtenBefore = Real(file_exists(file)) > 0.5;
        ds_map_replace(of(monitor)[ship_spotter], 3, 1); // as the spotter reports a sighting
        User(monitor, 0);
        writtenAtOnce = Real(file_exists(file)) > 0.5;
        savesAfterFirst = spottedSaves();
        ds_map_replace(of(monitor)[ship_spotter], 3, 1);
        User(monitor, 0);
        savesAfterRepeat = spottedSaves();
        // The next run.
        WITH(monitor) { instance_destroy(); }
        monitor = instance_create(28, 400, obj_Achievement_Monitor);
        kept = Real(ds_map_find_value(of(monitor)[ship_spotter], 3));
        other = Real(ds_map_find_value(of(monitor)[ship_spotter], 4));
        size = Real(ds_map_size(of(monitor)[ship_spotter]));
        User(monitor, 0);
        global.STEAM_ON = 0;
    });
    RunCatalogue(2);
    EXPECT_FALSE(writtenBefore);
    EXPECT_TRUE(writtenAtOnce);
    EXPECT_EQ(savesAfterFirst, 1u);
    EXPECT_EQ(savesAfterRepeat, 1u);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(size, 30);
    std::vector<std::vector<std::string>> calls = CallsOf("steam_set_stat_int");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::vector<std::string>({"ships_found", "1"}));
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}

TEST_F(CampaignTest, ThirtyOneTextFilesOpenAtOnce)
{
    Map();
    std::set<double> handles;
    double reopened = -1;
    Steps([&](int step) {
        if (step != 1) return;
        std::vector<Value> open;
        for (int i = 0; i < 31; ++i) {
            WriteFile("t" + std::to_string(i) + ".txt", "line\n");
            open.push_back(file_text_open_read(working_directory + "t" + std::to_string(i) + ".txt"));
            handles.insert(Real(open.back()));
        }
        file_text_close(open[4]);
        reopened = Real(file_text_open_read(working_directory + "t0.txt"));
        for (size_t i = 0; i < open.size(); ++i)
            if (i != 4) file_text_close(open[i]);
        file_text_close(reopened);
    });
    RunCatalogue(2);
    EXPECT_EQ(handles.size(), 31u);
    EXPECT_EQ(*handles.begin(), 1);
    EXPECT_EQ(*handles.rbegin(), 31);
    EXPECT_EQ(reopened, 5); // the handle freed is the one given again
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}
