// The mission controller's creation in the front end: the handle, control scheme and pad, the tables of a
// fresh campaign, the record and medal maps (made empty, or read back from the save area), and no second
// creation when the front end is entered again.
#include "tests/game/controlpanel/ControlPanelFixture.h"

#include <ctime>

namespace {

// Reads elements 0 to count - 1 and does not look at the array's length, so entries past count go
// unnoticed; the campaign test checks some lengths separately.
std::vector<double> Elements(const Value& array, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(Value(array[i]).Real());
    return values;
}

// Every key 0..last of the map holds 0, and nothing else is in it.
bool ZeroKeys(const Value& map, int last)
{
    // With the size fixed at last + 1, finding each key 0..last leaves no room for another one:
    // for last 29 the map must have exactly 30 entries. The keys are looked up as numbers, which
    // suits a freshly made map but not one read back from a file.
    if (ds_map_size(map) != last + 1) return false;
    for (int key = 0; key <= last; ++key)
        if (!ds_map_exists(map, key) || Value(ds_map_find_value(map, key)) != 0) return false;
    return true;
}

} // namespace

// Step 1 notes the fresh controller's state and marks it, room 1 is then visited, and the first
// step back in room 0 notes the state again for comparison.
TEST_F(ControlPanelTest, FrontEndCreateLeavesTheHandleSchemeAndEmptyMapsAndIsNotRepeated)
{
    FrontEnd(2);
    // Most defaults differ from the expected values (mouse -1 against 1, gamepad 0 against -1), so
    // a callback that did not run cannot pass for a correct creation.
    struct Seen {
        double handle = 0, panel = 0, mouse = -1, gamepad = 0, imageSpeed = 0, movieLength = 0;
        bool ceresZero = false, marsZero = false, medalsZero = false;
        double again = 0, panels = 0, mark = 0, records = 0, recordsAgain = -1;
        std::vector<double> views;
    } seen;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int in) {
        Value p = Panel();
        if (step == 1) {
            seen.handle = Value(global.control_panel).Real();
            seen.panel = p.Real();
            seen.mouse = Value(global.MOUSE_CONTROLS).Real();
            seen.gamepad = Value(global.GAMEPAD).Real();
            seen.imageSpeed = Value(of(p)[image_speed]).Real();
            seen.movieLength = Value(of(p)[movie_Length]).Real();
            seen.ceresZero = ZeroKeys(of(p)[ceres_records], 29);
            seen.marsZero = ZeroKeys(of(p)[mars_records], 29);
            seen.medalsZero = ZeroKeys(of(p)[medals], 129);
            // The map's handle, not its contents: it is compared after the return to see that the
            // controller still holds the same map.
            seen.records = Value(of(p)[ceres_records]).Real();
            // The game starts in this room on Windows: eight views of 800 x 480, the last one shown.
            seen.views = {Value(view_wview[1]).Real(), Value(view_hview[7]).Real(), Value(view_hborder[3]).Real(),
                          Value(view_vborder[0]).Real(), Value(view_visible[7]).Real(), Value(of(p)[set_view]).Real()};
            // A mark written over whatever Create left here; it is still 77 later only if neither
            // a new controller nor a second Create has replaced it.
            of(p)[resource_points] = 77;
            room_goto(1);
        } else if (in == 1) {
            room_goto(0);
        } else if (step > 2 && in == 0 && seen.panels == 0) {
            // The condition on panels makes this branch run once, on the first step back in room
            // 0, because the count it stores is no longer 0 afterwards.
            seen.panels = Value(instance_number(obj_ControlPanel)).Real();
            seen.again = Value(global.control_panel).Real();
            seen.mark = Value(of(p)[resource_points]).Real();
            seen.recordsAgain = Value(of(p)[ceres_records]).Real();
        }
    });
    // Six steps cover both room changes, which take effect only after the step that asks for them,
    // with some to spare.
    RunCatalogue(6);
    // Instance ids start at 100000, so this rules out noone and an object index before the handle
    // is compared.
    EXPECT_GE(seen.panel, 100000);
    EXPECT_EQ(seen.handle, seen.panel);
    EXPECT_EQ(seen.mouse, 1);
    EXPECT_EQ(seen.gamepad, -1);
    EXPECT_DOUBLE_EQ(seen.imageSpeed, 0.5);
    EXPECT_EQ(seen.movieLength, 180);
    EXPECT_TRUE(seen.ceresZero);
    EXPECT_TRUE(seen.marsZero);
    EXPECT_TRUE(seen.medalsZero);
    EXPECT_EQ(seen.views, (std::vector<double>{800, 480, 200, 370, 1, 7}));
    EXPECT_EQ(seen.panels, 1);
    EXPECT_EQ(seen.again, seen.panel);
    EXPECT_EQ(seen.mark, 77) << "the carried controller ran its Create again";
    EXPECT_EQ(seen.recordsAgain, seen.records);
    EXPECT_TRUE(ConsoleHasNoErrors()) << console.substr(0, 3000);
}

TEST_F(ControlPanelTest, CreateSetsTheCampaignTablesOfAFreshSlot)
{
    FrontEnd();
    // Mismatches are collected by name inside the callback and reported after the run, so one
    // wrong table does not hide the others.
    std::vector<std::string> failures;
    std::string shot, expectedShot, movie, expectedMovie;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        auto expect = [&](const char* what, const std::vector<double>& got, const std::vector<double>& want) {
            if (got != want) failures.push_back(what);
        };
        expect("ship_unlocked", Elements(of(p)[ship_unlocked], 8), {1, 0, 0, 0, 0, 0, 0, 0});
        expect("primary_weapon_unlocked", Elements(of(p)[primary_weapon_unlocked], 16),
               {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        expect("secondary_weapon_unlocked", Elements(of(p)[secondary_weapon_unlocked], 15),
               {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        expect("equipment_unlocked", Elements(of(p)[equipment_unlocked], 16),
               {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        expect("region_resources_ceres", Elements(of(p)[region_resources_ceres], 24), std::vector<double>(24, 100));
        expect("region_owned_ceres", Elements(of(p)[region_owned_ceres], 24), std::vector<double>(24, 0));
        expect("IM_MONITOR", Elements(global.IM_MONITOR, 13), std::vector<double>(13, 1));
        expect("CAMP_TUT_FIRST_TIME", Elements(global.CAMP_TUT_FIRST_TIME, 8), {1, 1, 1, 1, 1, 0, 1, 1});
        expect("HANGAR_TUT_MONITOR", Elements(global.HANGAR_TUT_MONITOR, 6), {1, 0, 0, 0, 0, 0});
        // Elements would accept a longer table, so the exact lengths are checked here; 1001 means
        // indices 0 to 1000.
        if (array_length_1d(of(p)[resource_found]) != 1001) failures.push_back("resource_found length");
        if (array_length_1d(of(p)[region_resources_ceres]) != 24) failures.push_back("region count");
        if (array_length_1d(of(p)[secondary_weapon_unlocked]) != 15) failures.push_back("secondary length");
        if (Value(of(p)[ship_name][7]) != "Raptor" || Value(of(p)[primary_weapon_name][6]) != "60mm Cannon" ||
            Value(of(p)[secondary_weapon_name][6]) != "Seeker Swarm" || Value(of(p)[equipment_name][8]) != "Repair Kit")
            failures.push_back("name tables");
        if (Value(of(p)[objective_text][50]) != "xxx") failures.push_back("objective_text");
        if (Value(of(p)[zuvaz_health]) != 6 || Value(of(p)[CAMPAIGN_PERFECT]) != 1) failures.push_back("campaign");
        for (const Value& hud : {Value(of(p)[hud_Turret]), Value(of(p)[hud_Flight]), Value(of(p)[hud_Menu]),
                                 Value(of(p)[hud_Live]), Value(of(p)[hud_GunSwitch]), Value(of(p)[hud_Radar]),
                                 Value(of(p)[pause_menu])})
            if (hud != noone) failures.push_back("HUD ids");
        if (Value(global.SHADERS_ON) != 1 || Value(global.MOBILE_CONTROLS) != 0 || Value(global.GAMEPAD_CONTROLS) != 0)
            failures.push_back("scheme");
        if (Value(global.nearest_objective_id) != noone || Value(global.IN_MISSION) != 0) failures.push_back("globals");
        if (Value(of(obj_Player_Info)[player_pad]) != -1) failures.push_back("profile pad");
        // A bare number proves nothing, since list ids count from 0; each one must name a list
        // that exists.
        for (const Value& list : {Value(global.red_list), Value(global.yellow_list), Value(global.blue_list),
                                  Value(global.radar_door_list), Value(global.radar_spawn_list)})
            if (!ds_exists(list, ds_type_list)) failures.push_back("radar lists");
        // The parts are joined without leading zeros, as in the controller's names: 12:01:00 gives
        // "1210".
        std::string clock = Value(string(current_hour)).Text() + Value(string(current_minute)).Text() +
                            Value(string(current_second)).Text();
        shot = Value(of(p)[screen_Name]).Text();
        movie = Value(of(p)[movie_Name]).Text();
        // Create named them a frame or two ago: the clock may have moved on a second since.
        std::time_t now = std::time(nullptr) - 1;
        std::tm before{};
        localtime_r(&now, &before);
        // Taking a second off the whole time carries over minutes, hours and midnight. For a check
        // at 12:01:00 this gives "12059", from 12:00:59.
        std::string earlier = std::to_string(before.tm_hour) + std::to_string(before.tm_min) +
                              std::to_string(before.tm_sec);
        // The earlier second is accepted only if the screenshot's name really carries it. The
        // movie's name is then held to the same clock, so both names must come from one second.
        if (shot == "SS_" + earlier + "_") clock = earlier;
        expectedShot = "SS_" + clock + "_";
        expectedMovie = "MM_" + clock + "_";
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(shot, expectedShot);
    EXPECT_EQ(movie, expectedMovie);
}

// Records written to the program folder's name land in the save area and are what the next creation
// reads; user event 5 writes both record maps back under the same names. A saved map comes back with
// its keys as texts (the map file's text form keeps every key as a text).
TEST_F(ControlPanelTest, RecordFilesAreReadFromAndWrittenToTheSaveArea)
{
    FrontEnd();
    double loaded = 0, size = 0, marsBack = 0, ceresBack = 0;
    // The file has to be there before the controller's own Create looks for it, so it is saved in
    // the harness Create.
    OnCreate([] {
        FrontEndSettings();
        Value map = ds_map_create();
        ds_map_add(map, 5, 1234);
        ds_map_secure_save(map, working_directory + "Objectives/ceres_records.dat");
        ds_map_destroy(map);
    });
    Steps([&](int step, int) {
        Value p = Panel();
        if (step == 1) {
            // Saved under the number 5, looked up as the text "5".
            loaded = Value(ds_map_find_value(of(p)[ceres_records], "5")).Real();
            size = Value(ds_map_size(of(p)[ceres_records])).Real();
            ds_map_replace(of(p)[mars_records], 7, 4321);
            // The loaded map has this record under the text "5", but it is replaced under the
            // number 5. After saving and loading, "5" must give 99 and not the old 1234.
            ds_map_replace(of(p)[ceres_records], 5, 99);
            WITH(p) { event_user(5); }
        } else if (step == 2) {
            // Both files are loaded into new maps, so the values checked come from the disk and
            // not from the controller's live maps.
            Value mars = ds_map_secure_load(working_directory + "Objectives/mars_records.dat");
            Value ceres = ds_map_secure_load(working_directory + "Objectives/ceres_records.dat");
            marsBack = Value(ds_map_find_value(mars, "7")).Real();
            ceresBack = Value(ds_map_find_value(ceres, "5")).Real();
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(loaded, 1234);
    // A fresh map would have 30 keys; the loaded one keeps its single entry and is not filled up
    // with zeros.
    EXPECT_EQ(size, 1) << "a file that exists is taken as it is";
    EXPECT_EQ(marsBack, 4321);
    EXPECT_EQ(ceresBack, 99);
    // The name passed for saving points into the program folder, yet no file may appear there.
    EXPECT_FALSE(std::filesystem::exists(dir / "Objectives" / "mars_records.dat")) << "written outside the save area";
    bool inSaveArea = false;
    // The search goes by file name through all subfolders, so it does not depend on the save
    // area's layout. The mars file is the telling one, because the test itself saves only the
    // ceres file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "data"))
        if (entry.path().filename() == "mars_records.dat") inSaveArea = true;
    EXPECT_TRUE(inSaveArea);
}
