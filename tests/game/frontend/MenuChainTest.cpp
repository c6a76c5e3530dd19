// The front end's menu chain on the title room's controllers: a new campaign from the mainMenu menu through
// the campaign, difficulty and slot choices; the slots' lines from their headers and the continue of a
// used slot; the mainMenu menu's continue entry; the campaign choice's Mars lock and debug switch.
#include "tests/game/frontend/FrontEndFixture.h"

// Raises the menus' user events directly, so an event number stands for the entry chosen: on the
// slot list 0 to 5 are slots and 6 is Return. Setup comes before RunCatalogue, whose steps run the
// callbacks; these copy instance and global variables into locals, and the checks read the locals
// once the run is over. A menu opened by an event is looked up only after that event, since it
// does not exist before. The first test walks the whole new-campaign chain, and the later ones
// take single links of it, creating some menus directly.
TEST_F(FrontEndTest, NewCampaignChainStartsTheCeresCampaignInTheChosenSlot)
{
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Cutscene});
    SpyOn("room_goto");
    SpyOn("audio_play_sound");
    Value mainMenu, select, difficulty, slots;
    double mainOn = -1, selectOn = -1, diffOn = -1, easy = -1, slotDiff = -1, slotMode = -1, slotRoom = -1, diffRoom = -1;
    double campaignRoom = -1, campaign = -1, tutorial = -1, live = -1, started = -1, total = -1, unlocked = -1, count = -1;
    std::string cutscene, firstLine;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step == 1) {
            mainMenu = instance_create(405, 167, obj_Main_Menu);
            of(mainMenu)[AM_ON] = 1;
        }
        if (step != 2) return;
        User(mainMenu, 1);
        select = instance_find(obj_Menu_Campaign_Select, 0);
        mainOn = Value(of(mainMenu)[AM_ON]).Real();
        User(select, 0);
        tutorial = Value(of(instance_find(obj_ControlPanel, 0))[USE_TUTORIAL]).Real();
        difficulty = instance_find(obj_Menu_Difficulty, 0);
        selectOn = Value(of(select)[AM_ON]).Real();
        diffRoom = Value(of(difficulty)[fe::camp_room]).Real();
        User(difficulty, 0);
        slots = instance_find(obj_Menu_Save_Slot_Select, 0);
        diffOn = Value(of(difficulty)[AM_ON]).Real();
        slotDiff = Value(of(slots)[fe::DIFF]).Real();
        slotMode = Value(of(slots)[fe::MODE]).Real();
        slotRoom = Value(of(slots)[fe::camp_room]).Real();
        firstLine = Value(of(slots)[fe::commas][0]).Text();
        count = Value(of(slots)[fe::menu_size]).Real();
        User(slots, 0);
        easy = Value(global.EASY_DIFF).Real();
        Value panel = instance_find(obj_ControlPanel, 0);
        campaignRoom = Value(of(panel)[fe::campaign_room]).Real();
        campaign = Value(of(panel)[campaign_current]).Real();
        cutscene = Value(of(panel)[fe::current_cutscene]).Text();
        total = Value(of(panel)[header_region_total]).Real();
        unlocked = Value(of(panel)[header_region_unlocked]).Real();
        live = Value(global.CAMPAIGN_LIVE).Real();
        started = Value(fe::g_CAMPAIGN_START).Real();
    });
    RunCatalogue(3);
    EXPECT_EQ(mainOn, 0);
    EXPECT_EQ(selectOn, 0);
    EXPECT_EQ(diffOn, 0);
    EXPECT_EQ(diffRoom, rm_Cutscene);
    EXPECT_EQ(slotDiff, 1);
    EXPECT_EQ(slotMode, 0);
    EXPECT_EQ(slotRoom, rm_Cutscene);
    EXPECT_EQ(firstLine, "Slot 0 - Empty");
    EXPECT_EQ(count, 7);
    EXPECT_NE(console.find("#### Starting campaign. ####"), std::string::npos);
    EXPECT_NE(console.find("Starting normal campaign"), std::string::npos);
    EXPECT_EQ(easy, 1);
    EXPECT_EQ(campaignRoom, rm_Camp_Ceres);
    EXPECT_EQ(campaign, 0);
    EXPECT_EQ(cutscene, "cut_ceres");
    EXPECT_EQ(tutorial, 0);
    EXPECT_EQ(total, 22);
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(CallsOf("room_goto").size(), 1u);
    EXPECT_EQ(CallsOf("room_goto")[0][0], std::to_string(rm_Cutscene));
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 0); // events raised directly: no press sounds
    EXPECT_TRUE(NoErrors()) << console;
}

// The slot list is opened through the main menu's continue entry here, not created directly, so
// its continue mode comes from the game's own event. The empty slot is tried before the used one,
// because choosing the used one starts the campaign.
TEST_F(FrontEndTest, SaveSlotsShowTheirHeadersAndContinueOnlyAUsedSlot)
{
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Camp_Mars});
    // Written before the run because the menus look at the slots when they are created. The bytes
    // are 1, 9, 22, 40: campaign 1 gives "Mars" and the last number gives "40%", so the list shows
    // "Slot 2 - Mars - 40%".
    SlotHeader(2, 1, 9, 22, 40);
    SpyOn("room_goto");
    Value mainMenu, slots;
    std::vector<std::string> lines;
    std::vector<double> colours, available;
    double green = 0, dark = 0, large = -1, diff = -1, kept = -1, mainActive = -1, mainOn = -1, goneAfterEmpty = -1;
    double emptyGoto = -1, live = -1, started = -1;
    std::string fileName;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        Value panel = instance_find(obj_ControlPanel, 0);
        of(panel)[campaign_current] = 0;
        // A marker that no code here writes again: if continuing the slot set a file name, the
        // comparison at the end would show it.
        of(panel)[file_name] = "untouched";
        mainMenu = instance_create(405, 167, obj_Main_Menu);
        // Entry 0 is active as soon as the menu exists, because one slot has a header; with no
        // used slot it would be 0.
        mainActive = Value(of(mainMenu)[fe::active][0]).Real();
        of(mainMenu)[AM_ON] = 1;
        User(mainMenu, 0);
        slots = instance_find(obj_Menu_Save_Slot_Select, 0);
        mainOn = Value(of(mainMenu)[AM_ON]).Real();
        kept = Value(of(panel)[campaign_current]).Real();
        // Seven lines are read but only six availabilities below, since the last line is Return
        // and has no slot behind it.
        for (int i = 0; i < 7; ++i) {
            lines.push_back(Value(of(slots)[fe::commas][i]).Text());
            colours.push_back(Value(of(slots)[fe::entry_col][i]).Real());
        }
        for (int i = 0; i < 6; ++i) available.push_back(Value(of(slots)[fe::slot_available][i]).Real());
        green = Value(of(slots)[fe::fnt_col_green]).Real();
        dark = Value(of(slots)[fe::fnt_col_green_dk]).Real();
        large = Value(of(slots)[fe::MENU_LARGE]).Real();
        diff = Value(of(slots)[fe::menu_diff]).Real();
        User(slots, 0); // an empty slot in continue mode: nothing
        // Both values must be taken before slot 2 is chosen: they show that the empty slot neither
        // closed the list nor asked for a room.
        goneAfterEmpty = Value(instance_exists(slots)).Real();
        emptyGoto = CallsOf("room_goto").size();
        User(slots, 2);
        live = Value(global.CAMPAIGN_LIVE).Real();
        started = Value(fe::g_CAMPAIGN_START).Real();
        fileName = Value(of(panel)[file_name]).Text();
    });
    RunCatalogue(3);
    EXPECT_EQ(mainActive, 1);
    EXPECT_EQ(mainOn, 0);
    EXPECT_EQ(kept, 0);
    std::vector<std::string> expected = {"Slot 0 - Empty", "Slot 1 - Empty", "Slot 2 - Mars - 40%", "Slot 3 - Empty",
                                         "Slot 4 - Empty", "Slot 5 - Empty", "Return"};
    EXPECT_EQ(lines, expected);
    // Empty slots are dark; the used slot 2 and Return, which can always be chosen here, are
    // green.
    std::vector<double> expectedColours = {dark, dark, green, dark, dark, dark, green};
    EXPECT_EQ(colours, expectedColours);
    EXPECT_EQ(available, (std::vector<double>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(large, 1);
    EXPECT_EQ(diff, 1);
    EXPECT_EQ(goneAfterEmpty, 1);
    EXPECT_EQ(emptyGoto, 0);
    EXPECT_EQ(live, 1);
    // Continuing leaves the start flag at 0 while the campaign is live; a new campaign sets both
    // to 1.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(fileName, "untouched"); // a Mars campaign loads no Ceres objectives
    ASSERT_EQ(CallsOf("room_goto").size(), 1u);
    EXPECT_EQ(CallsOf("room_goto")[0][0], std::to_string(rm_Camp_Mars));
    EXPECT_TRUE(NoErrors()) << console;
}

// No header is written, so every slot is empty. The second half reuses the main menu as the opener
// of a slot list, to check what Return gives back.
TEST_F(FrontEndTest, WithNoSavedCampaignTheContinueEntryIsDarkAndInert)
{
    Controllers();
    ShippedMenus();
    Value mainMenu;
    double colour = 0, dark = 0, active0 = -1, menus = -1, back = -1, slotsAfterReturn = -1, mainOnAfterReturn = -1;
    double campaignAfterReturn = -1;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        mainMenu = instance_create(405, 167, obj_Main_Menu);
        of(mainMenu)[AM_ON] = 1;
        colour = Value(of(mainMenu)[fe::entry_col][0]).Real();
        dark = Value(of(mainMenu)[fe::fnt_col_green_dk]).Real();
        active0 = Value(of(mainMenu)[fe::active][0]).Real();
        back = Value(of(mainMenu)[fe::back_num]).Real();
        // Raised although the entry is inactive: the event itself must refuse, which shows as no
        // slot list being created.
        User(mainMenu, 0);
        menus = Value(instance_number(obj_Menu_Save_Slot_Select)).Real();
        // The new-campaign chain's slot menu returns to its opener with the campaign number cleared.
        Value slots = instance_create(405, 167, obj_Menu_Save_Slot_Select);
        // The chain would normally set this link; the list is created by hand here, so Return
        // needs it to find the menu to switch on again.
        of(slots)[parent] = mainMenu;
        // Opener off and campaign 1 are set so that the results expected after Return, 1 and 0,
        // can only come from the Return event.
        of(mainMenu)[AM_ON] = 0;
        of(instance_find(obj_ControlPanel, 0))[campaign_current] = 1;
        User(slots, 6);
        slotsAfterReturn = Value(instance_number(obj_Menu_Save_Slot_Select)).Real();
        mainOnAfterReturn = Value(of(mainMenu)[AM_ON]).Real();
        campaignAfterReturn = Value(of(instance_find(obj_ControlPanel, 0))[campaign_current]).Real();
    });
    RunCatalogue(3);
    EXPECT_EQ(colour, dark);
    EXPECT_EQ(active0, 0);
    // Return to the game's last entry: five entries are numbered from 0, so the last one is 4.
    EXPECT_EQ(back, 4);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(slotsAfterReturn, 0);
    EXPECT_EQ(mainOnAfterReturn, 1);
    EXPECT_EQ(campaignAfterReturn, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(FrontEndTest, CampaignChoiceLocksMarsUntilOpenAndSwitchesTheDebugCampaign)
{
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Cutscene});
    SpyOn("room_goto");
    // The debug switch's value before, after one press and after two.
    struct Debug {
        double from, once, twice;
    };
    std::vector<Debug> debug;
    double lockedDifficulties = -1, openDifficulties = -1, marsRoom = -1, marsCampaign = -1, cutsceneCampaign = -1;
    std::string marsCutscene;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        Value mainMenu = instance_create(405, 167, obj_Main_Menu);
        Value select = instance_create(405, 167, obj_Menu_Campaign_Select);
        of(select)[parent] = mainMenu;
        Value panel = instance_find(obj_ControlPanel, 0);
        // Values above 0.5 count as on: 0.5 goes to 1 and then 0, while 0.7 goes to 0 and then 1.
        // The last round starts from 1, so the switch is left on for the Mars checks below.
        for (double from : {-1.0, 0.0, 0.5, 0.7, 1.0}) {
            fe::g_CAMP_DEBUG = from;
            User(select, 3);
            double once = Value(fe::g_CAMP_DEBUG).Real();
            User(select, 3);
            debug.push_back({from, once, Value(fe::g_CAMP_DEBUG).Real()});
        }
        // The locked try comes first because the check counts difficulty menus: 0 after it, then 1
        // once Mars is open. In the other order the count could not tell the two apart.
        global.CAN_MARS = -1;
        User(select, 1);
        lockedDifficulties = Value(instance_number(obj_Menu_Difficulty)).Real();
        global.CAN_MARS = 1;
        User(select, 1);
        openDifficulties = Value(instance_number(obj_Menu_Difficulty)).Real();
        marsRoom = Value(of(panel)[fe::campaign_room]).Real();
        marsCampaign = Value(of(panel)[campaign_current]).Real();
        marsCutscene = Value(of(panel)[fe::current_cutscene]).Text();
        // Neither campaign's number (0 or 1), so a cutscene entry that set either would be
        // noticed.
        of(panel)[campaign_current] = 5;
        User(select, 5);
        cutsceneCampaign = Value(of(panel)[campaign_current]).Real();
    });
    RunCatalogue(3);
    for (const Debug& d : debug) {
        EXPECT_EQ(d.once, d.from > 0.5 ? 0 : 1) << d.from;
        EXPECT_EQ(d.twice, d.from > 0.5 ? 1 : 0) << d.from;
    }
    EXPECT_EQ(lockedDifficulties, 0);
    EXPECT_EQ(openDifficulties, 1);
    EXPECT_EQ(marsRoom, rm_Camp_Mars);
    EXPECT_EQ(marsCampaign, 1);
    // The cutscene name is the same as for Ceres, so only the room and the campaign number tell
    // the two choices apart.
    EXPECT_EQ(marsCutscene, "cut_ceres");
    EXPECT_EQ(cutsceneCampaign, 5); // the intro cutscene leaves the campaign as it was
    ASSERT_EQ(CallsOf("room_goto").size(), 1u);
    EXPECT_EQ(CallsOf("room_goto")[0][0], std::to_string(rm_Cutscene));
    EXPECT_TRUE(NoErrors()) << console;
}

// A main-menu text that lost lines cannot say which went: the menu then shows its own labels, each beside its
// own action (no "Options" that starts a campaign, no Quit gone), and says so once on the console; a whole
// text, or a longer one, is shown as it stands.
TEST_F(FrontEndTest, AMainMenuTextThatLostLinesShowsTheMenusOwnLabels)
{
    Controllers();
    ShippedMenus();
    // In the order of the entries' events: index 0 is continue, index 1 the new campaign.
    const std::vector<std::string> own = {"Continue", "New campaign", "Options", "Credits", "Quit"};
    struct Case {
        const char* name;
        bool present;
        std::vector<std::string> lines, shown;
    };
    // Five lines is the limit: 4, 1 or 0 lines, or no file, give the menu's own labels, while 6
    // lines are all shown. The first short text must stay the one with 4 lines, as the console
    // check names that count.
    const std::vector<Case> cases = {
        {"whole", true, Labels(5), Labels(5)},
        {"longer", true, Labels(6), Labels(6)},
        {"Options lost", true, {"Continue", "New campaign", "Credits", "Quit"}, own},
        {"one line", true, {"Continue"}, own},
        {"empty", true, {}, own},
        {"missing", false, {}, own},
    };
    std::vector<std::vector<std::string>> shown(cases.size());
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        // Steps count from 1 and cases from 0, so step 1 runs case 0. The run lasts one step
        // longer than there are cases, and this keeps that step from reading past the end.
        if (step < 1 || step > int(cases.size())) return;
        const Case& c = cases[size_t(step - 1)];
        // The file must be changed before the menu is created, as the labels are read straight
        // after creation. An empty case still writes a file, of no bytes; only the missing one
        // removes it.
        if (c.present) MenuFile("mainmenu", c.lines);
        else std::filesystem::remove(dir / "Localisation/EN/Menu/mainmenu.txt");
        Value menu = instance_create(405, 167, obj_Main_Menu);
        for (int i = 0; i < int(c.shown.size()); ++i) shown[size_t(step - 1)].push_back(Value(of(menu)[fe::commas][i]).Text());
        // Leaves no menu behind, so each case starts with a new one that reads the file again.
        WITH(menu) { instance_destroy(); }
    });
    RunCatalogue(int(cases.size()) + 1);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(shown[i], cases[i].shown) << cases[i].name;
    // Said once for the file, though four of its cuts were read.
    EXPECT_EQ(Said("the menu's own labels are shown"), 1u) << console;
    // The count comes from the first short text met, "Options lost"; the later ones with 1 and 0
    // lines add no message of their own.
    EXPECT_EQ(Said("mainmenu.txt has 4 of the 5 lines it is read for: the menu's own labels are shown"), 1u) << console;
    EXPECT_TRUE(NoErrors()) << console;
}
