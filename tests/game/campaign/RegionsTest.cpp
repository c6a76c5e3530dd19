// The region nodes: their state and texts at room start, the neighbours an owned region opens, the pop-up a
// selection opens with the tutorial's cues, the map's input gate, and the debug missions.
#include "tests/game/campaign/CampaignFixture.h"

TEST_F(CampaignTest, RoomStartLoadsStateCountsAndOpensNeighbours)
{
    Map();
    TextFile("campaign/names_ceres.txt", {"no region", "one", "Two's name"});
    TextFile("objectives/sit_rep_ceres.txt", {"zero", "one", "two", "three", "four"});
    struct Seen {
        double owned2 = -1, frame2 = -1, frame3 = -1, on3 = -1, on4 = -1, on5 = -1, level3 = -1, yield3 = -1;
        double total = -1, controlled = -1, header = -1, unlocked = -1, listed = -1, rpCheck = -1, defend = -1;
        double endedList = -1, keptList = -1; // the target lists of a region whose room ended, and of one still on
        std::string name2, name3, sitrep3, sitrep5, description3;
    } seen;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        of(obj_ControlPanel)[header_region_total] = 0;
        of(obj_ControlPanel)[region_owned_ceres][2] = 1;
        of(obj_ControlPanel)[region_exploit_ceres][3] = 2; // above its own 0: taken
        of(obj_ControlPanel)[region_resources_ceres][3] = 2; // below its own 5: taken
        Value console = instance_create(0, 0, obj_Camp_Exit);
        Value cer2 = instance_create(612, 324, obj_Reg_Cer_2);
        Value cer3 = instance_create(547, 311, obj_Reg_Cer_3);
        Value cer4 = instance_create(472, 333, obj_Reg_Cer_4);
        Value cer5 = instance_create(495, 232, obj_Reg_Cer_5);
        ds_queue_enqueue(of(cer2)[target_list], cer3);
        ds_queue_enqueue(of(cer3)[target_list], cer4);
        ds_queue_enqueue(of(cer3)[target_list], cer5);
        for (const Value& r : {cer2, cer3, cer4, cer5}) Perform(r, ev_other, ev_room_start);
        seen.owned2 = Real(of(cer2)[OWNED]);
        seen.frame2 = Real(of(cer2)[image_index]);
        seen.frame3 = Real(of(cer3)[image_index]);
        seen.on3 = Real(of(cer3)[AM_ON]);
        seen.on4 = Real(of(cer4)[AM_ON]);
        seen.on5 = Real(of(cer5)[AM_ON]);
        seen.level3 = Real(of(cer3)[exploit_level]);
        seen.yield3 = Real(of(cer3)[exploitable_resource]);
        seen.total = Real(of(console)[total_regions]);
        seen.controlled = Real(of(console)[controlled_regions]);
        seen.header = Real(of(obj_ControlPanel)[header_region_total]);
        seen.unlocked = Real(of(obj_ControlPanel)[header_region_unlocked]);
        seen.listed = Real(ds_queue_size(of(cer2)[target_list])); // the walk leaves the list as it was
        seen.rpCheck = Real(of(console)[RP_CHECK]); // region 3 is not owned: no resource check asked
        seen.name2 = Text(of(cer2)[txt_region_name]);
        seen.name3 = Text(of(cer3)[txt_region_name]);
        seen.sitrep3 = Text(of(cer3)[txt_mission_description]);
        seen.sitrep5 = Text(of(cer5)[txt_mission_description]);
        seen.description3 = Text(of(cer3)[txt_region_description]);
        // Leaving the map writes the level and the yield back.
        of(cer3)[exploit_level] = 3;
        Perform(cer3, ev_other, ev_room_end);
        seen.defend = Real(of(obj_ControlPanel)[region_exploit_ceres][3]);
        // The room change that follows removes the region without its Destroy: its list is freed already.
        seen.endedList = Real(of(cer3)[target_list]);
        seen.keptList = Real(ds_exists(of(cer2)[target_list], ds_type_queue));
    });
    RunCatalogue(2);
    EXPECT_EQ(seen.owned2, 1);
    EXPECT_EQ(seen.endedList, noone);
    EXPECT_EQ(seen.keptList, 1);
    EXPECT_EQ(seen.frame2, 0);
    EXPECT_EQ(seen.frame3, 1);
    EXPECT_EQ(seen.on3, 1);
    EXPECT_EQ(seen.on4, 0);
    EXPECT_EQ(seen.on5, 0);
    EXPECT_EQ(seen.level3, 2);
    EXPECT_EQ(seen.yield3, 2);
    EXPECT_EQ(seen.total, 4);
    EXPECT_EQ(seen.controlled, 1);
    EXPECT_EQ(seen.header, 4);
    EXPECT_EQ(seen.unlocked, 1);
    EXPECT_EQ(seen.listed, 1);
    EXPECT_EQ(seen.rpCheck, 0);
    EXPECT_EQ(seen.name2, "Two's name");
    EXPECT_EQ(seen.name3, "East Kerwan Deuterium Mine"); // the file has no line 3
    EXPECT_EQ(seen.sitrep3, "three");
    EXPECT_EQ(seen.sitrep5, ""); // the file has no line 5: no report rather than an error text
    EXPECT_EQ(seen.description3, "This place you are at."); // no region file
    // Each cut or missing file said once, though several regions lack their line.
    EXPECT_EQ(Said("names_ceres.txt has 3 of the 4 lines it is read for: a region it lacks keeps its own name"), 1u) << console;
    EXPECT_EQ(Said("region_ceres.txt is missing or cannot be read: a region it lacks keeps its own description"), 1u) << console;
    EXPECT_EQ(Said("sit_rep_ceres.txt has 5 of the 6 lines it is read for: a region it lacks shows no situation report"), 1u)
        << console;
    EXPECT_EQ(seen.defend, 3);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}

TEST_F(CampaignTest, SelectionOpensThePopUpOfTheRegionsStateWithTheTutorialCues)
{
    Map();
    struct Opened {
        double missions = 0, exploits = 0, repairs = 0, parentIsRegion = 0, mapActive = -1, secondary = -1, tutFirst = -1,
               monitor = -1;
    };
    std::vector<Opened> opened;
    double clickWhileClosed = -1, clickWhenOpen = -1, unreachable = -1;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        auto open = [&](int32_t object, double owned) {
            global.CAMP_MAP_ACTIVE = 1;
            Value region = instance_create(600, 300, object);
            of(region)[OWNED] = owned;
            of(obj_Player_Info)[secondary_num] = 5;
            User(region, 1);
            Opened o;
            o.missions = Real(instance_number(obj_Campaign_Message_Mission));
            o.exploits = Real(instance_number(obj_Campaign_Message_Exploit));
            o.repairs = Real(instance_number(obj_Campaign_Message_Repair));
            for (int32_t popup : {obj_Campaign_Message_Mission, obj_Campaign_Message_Exploit, obj_Campaign_Message_Repair})
                if (instance_exists(popup)) o.parentIsRegion = of(instance_find(popup, 0))[parent] == region ? 1 : 0;
            o.mapActive = Real(global.CAMP_MAP_ACTIVE);
            o.secondary = Real(of(obj_Player_Info)[secondary_num]);
            o.tutFirst = Real(global.CAMP_TUT_FIRST_TIME[4]);
            o.monitor = Real(global.CMP_MONITOR[1]);
            opened.push_back(o);
            WITH(obj_Campaign_Message_Mission) { instance_destroy(); }
            WITH(obj_Campaign_Message_Exploit) { instance_destroy(); }
            WITH(obj_Campaign_Message_Repair) { instance_destroy(); }
            WITH(region) { instance_destroy(); }
        };
        global.CAMP_TUT_FIRST_TIME[4] = 1;
        global.CMP_MONITOR[1] = 0;
        open(obj_Reg_Cer_2, 0); // mission, the secondary weapon taken, the lesson asked for once
        global.CMP_MONITOR[1] = 0;
        open(obj_Reg_Cer_2, 0); // again: the weapon taken again, the tutorial left alone
        open(obj_Reg_Cer_2, 1); // owned repair region
        open(obj_Reg_Cer_6, 1); // owned: exploit
        global.CAMP_TUT_FIRST_TIME[4] = 1;
        open(obj_Reg_Cer_6, 0); // a region without the tutorial hook
        // The click: only while the region is reachable and the map takes input.
        Value region = instance_create(600, 300, obj_Reg_Cer_6);
        of(region)[AM_ON] = 1;
        global.CAMP_MAP_ACTIVE = 0;
        Perform(region, ev_mouse, ev_left_press);
        clickWhileClosed = Real(instance_number(obj_Campaign_Message_Mission));
        of(region)[AM_ON] = 0;
        global.CAMP_MAP_ACTIVE = 1;
        Perform(region, ev_mouse, ev_left_press);
        unreachable = Real(instance_number(obj_Campaign_Message_Mission));
        of(region)[AM_ON] = 1;
        Perform(region, ev_mouse, ev_left_press);
        clickWhenOpen = Real(instance_number(obj_Campaign_Message_Mission));
    });
    RunCatalogue(2);
    ASSERT_EQ(opened.size(), 5u);
    const double expected[5][8] = {
        // missions, exploits, repairs, parent, map active, secondary, tutorial entry 4, lesson request 1
        {1, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 5, 0, 0},
        {0, 1, 0, 1, 0, 5, 0, 0}, {1, 0, 0, 1, 0, 5, 1, 0},
    };
    for (size_t i = 0; i < opened.size(); ++i) {
        const Opened& o = opened[i];
        const double got[8] = {o.missions, o.exploits, o.repairs, o.parentIsRegion, o.mapActive, o.secondary, o.tutFirst, o.monitor};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], expected[i][k]) << "case " << i << " field " << k;
    }
    EXPECT_EQ(clickWhileClosed, 0);
    EXPECT_EQ(unreachable, 0);
    EXPECT_EQ(clickWhenOpen, 1);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}

TEST_F(CampaignTest, DebugSwitchGivesEachRegionItsTestMission)
{
    Map();
    struct Case {
        int32_t object;
        double debugMission, ownMission;
    };
    const Case cases[] = {
        {obj_Reg_Cer_2, rm_Test_Combat, rm_Mar_2_a}, {obj_Reg_Cer_3, rm_Track, rm_Cer_9_a}, {obj_Reg_Cer_4, rm_Test_Ai, rm_Cer_3_a},
        {obj_Reg_Cer_5, rm_Test_Bed, rm_Cer_4_a},    {obj_Reg_Cer_6, rm_Test_Short, rm_Cer_11_a}, {obj_Reg_Cer_14, rm_CPho_1, rm_Cer_7_b},
        {obj_Reg_Cer_16, rm_CPho_3, rm_Cer_5_a},     {obj_Reg_Mar_7, rm_Test_Short, rm_CMar_1},
    };
    std::vector<std::pair<double, double>> got;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        Value console = instance_create(0, 0, obj_Camp_Exit);
        for (const Case& c : cases) {
            std::pair<double, double> missions;
            for (int debug : {1, 0}) {
                global.CAMP_DEBUG = debug;
                Value region = Started(c.object, 600, 300);
                (debug ? missions.first : missions.second) = Real(of(region)[mission]);
                WITH(region) { instance_destroy(); }
            }
            got.push_back(missions);
        }
        global.CAMP_DEBUG = 0;
    });
    RunCatalogue(2);
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, cases[i].debugMission) << i;
        EXPECT_EQ(got[i].second, cases[i].ownMission) << i;
    }
}

TEST_F(CampaignTest, TheProcessingPlantTakesAPressBesideTheOpenReportOnlyLeftOfAndAboveItsPanel)
{
    Map();
    struct Press {
        double state;
        int32_t x, y;
        double opens;
    };
    // Where the mouse is, read as the mouse: a press up and to the left of (870, 532) opens the pop-up while
    // the report is open; past either edge it is the report's.
    const Press presses[] = {{1, 850, 470, 1}, {1, 880, 470, 0}, {1, 850, 540, 0}, {0, 900, 560, 1}};
    std::vector<double> opened;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        Value report = instance_create(0, 0, obj_Report);
        for (const Press& press : presses) {
            of(report)[STATE] = press.state;
            Value region = instance_create(799, 397, obj_Reg_Cer_19);
            of(region)[AM_ON] = 1;
            global.CAMP_MAP_ACTIVE = 1;
            PressAt(region, press.x, press.y);
            opened.push_back(Real(instance_number(obj_Campaign_Message_Mission)));
            WITH(obj_Campaign_Message_Mission) { instance_destroy(); }
            WITH(region) { instance_destroy(); }
        }
    });
    RunCatalogue(2);
    ASSERT_EQ(opened.size(), std::size(presses));
    for (size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(opened[i], presses[i].opens) << "press at " << presses[i].x << "," << presses[i].y << " report " << presses[i].state;
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}
