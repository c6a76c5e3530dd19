// The campaign console: the offered languages and the flag keys' wrap, Enter on the start screen without
// a language, the options' switch from the settings default, and the cut-scene entry of the campaign list.
#include "tests/game/frontend/consoles/ConsolesFixture.h"

TEST_F(ConsolesTest, CampaignConsoleWalksLanguagesOptionsAndTheCutScene)
{
    EmptyRooms({rm_Cutscene});
    std::filesystem::create_directories(dir / "Localisation/EN");
    WriteFile("Localisation/EN/mainmenu.txt", "Continue\nCampaigns\nBriefing\nOptions\nQuit\nExtra\n");
    kit::Value camp;
    double limit = -1, modeAfterEnter = -1, cutRoom = -1, live = -1, startFlag = -1;
    std::string cut, firstText, lastText, language;
    std::vector<double> flags, modes;
    std::vector<double> fullscreen;
    SpyOn("room_goto", [&] {
        cut = Value(of(obj_ControlPanel)[con::current_cutscene]).String();
        cutRoom = Value(of(obj_ControlPanel)[con::campaign_room]).Real();
        live = Value(global.CAMPAIGN_LIVE).Real();
        startFlag = Value(fe::g_CAMPAIGN_START).Real();
    });
    Console(kMouse, 720, [&] {
        const char* langs[9] = {"EN", "FR", "DH", "SP", "IT", "XX", "XX", "XX", "XX"};
        for (int i = 0; i < 9; ++i) global.lang_list[i] = langs[i];
        global.LANG = "EN";
        global.LANGUAGE_SET = 0;
        global.FULLSCREEN = -1;
        global.CAMPAIGN_LIVE = 0;
        global.db_filenum = 1; // the save slot, whose campaign file does not exist
        fe::g_CAMPAIGN_START = 0;
        instance_create(0, 0, obj_ControlPanel);
        camp = instance_create(0, 0, obj_Start_Console_Campaign);
    });
    // The flag moves: from, key, expected.
    struct FlagMove {
        double from;
        int key;
        double to;
    };
    const std::vector<FlagMove> moves = {{2, vk_down, 0}, {1, vk_up, 4}, {4, vk_right, 0}, {0, vk_left, 4}, {0, vk_right, 1}};
    // Then: Enter picks the language and opens the menu; three downs and Enter open the options; Enter
    // switches full screen; down, Enter cancels; down, Enter opens the campaigns; two downs and Enter.
    const std::vector<int> after = {vk_enter, vk_down, vk_down, vk_down, vk_enter, vk_enter, vk_down, vk_enter,
                                    vk_down, vk_enter, vk_down, vk_down, vk_enter};
    Steps([&](int step) {
        if (step == 4) {
            limit = Real(camp, flag_limit);
            firstText = Value(of(camp)[commas][0]).String();
            lastText = Value(of(camp)[commas][4]).String();
            Press(vk_enter);
        }
        if (step == 5) modeAfterEnter = Real(camp, SCREENMODE);
        int m = step - 5;
        if (m >= 0 && m < 2 * int(moves.size())) {
            if (m % 2 == 0) {
                of(camp)[flag_select] = moves[size_t(m / 2)].from;
                Press(moves[size_t(m / 2)].key);
            } else {
                flags.push_back(Real(camp, flag_select));
            }
        }
        int a = step - 5 - 2 * int(moves.size());
        if (a == 1) language = Value(global.LANG).String();
        if (a >= 1 && a <= int(after.size())) {
            modes.push_back(Real(camp, SCREENMODE));
            fullscreen.push_back(Value(global.FULLSCREEN).Real());
        }
        if (a >= 0 && a < int(after.size())) Press(after[size_t(a)]);
    });
    RunCatalogue(5 + 2 * int(moves.size()) + int(after.size()) + 1);
    EXPECT_EQ(limit, 5);
    EXPECT_EQ(firstText, "Continue");
    EXPECT_EQ(lastText, "Quit");
    EXPECT_EQ(modeAfterEnter, 1); // no language yet: the language screen
    std::vector<double> expected;
    for (const FlagMove& move : moves) expected.push_back(move.to);
    EXPECT_EQ(flags, expected);
    ASSERT_EQ(modes.size(), after.size() - 1);
    // Language chosen (flag 1 stays highlighted from the last move): the menu, then the options.
    EXPECT_EQ(modes[0], 2);
    EXPECT_EQ(modes[4], 4);
    EXPECT_EQ(fullscreen[5], 1); // from the settings default -1 to on
    EXPECT_EQ(modes[7], 2);      // cancelled
    EXPECT_EQ(fullscreen[7], -1);
    EXPECT_EQ(modes[9], 3);
    EXPECT_EQ(language, "FR");
    EXPECT_EQ(cut, "cut_ceres");
    EXPECT_EQ(cutRoom, rm_Camp_Ceres);
    EXPECT_EQ(live, 0); // the cut-scene alone starts no campaign
    EXPECT_EQ(startFlag, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// The main menu's entries act by their place: a text that lost lines (or none at all) cannot say which went,
// so all five show the console's own labels, said once for the file; a whole or longer text stands.
TEST_F(ConsolesTest, CampaignConsoleMainMenuTextThatLostLinesShowsItsOwnLabels)
{
    std::filesystem::create_directories(dir / "Localisation/EN");
    const std::vector<std::string> own = {"Continue", "Campaigns", "Briefing", "Options", "Quit"};
    struct Case {
        const char* text; // nullptr: no file
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"Go on\nCampaigns\nBriefing\nOptions\nQuit\nExtra\n", {"Go on", "Campaigns", "Briefing", "Options", "Quit"}},
        {"Go on\nBriefing\nOptions\nQuit\n", own}, // "Campaigns" lost
        {"Go on\n", own},
        {"", own},
        {nullptr, own},
    };
    std::vector<std::vector<std::string>> shown;
    Console(kMouse, 720, [] {
        global.LANG = "EN";
        global.db_filenum = 1; // the save slot, whose campaign file does not exist
        instance_create(0, 0, obj_ControlPanel);
    });
    Steps([&](int step) {
        if (step < 1 || step > int(cases.size())) return;
        const Case& c = cases[size_t(step - 1)];
        if (c.text) WriteFile("Localisation/EN/mainmenu.txt", c.text);
        else std::filesystem::remove(dir / "Localisation/EN/mainmenu.txt");
        Value camp = instance_create(0, 0, obj_Start_Console_Campaign);
        shown.emplace_back();
        for (int i = 0; i < 5; ++i) shown.back().push_back(Value(of(camp)[commas][i]).String());
        WITH(camp) { instance_destroy(); }
    });
    RunCatalogue(int(cases.size()) + 1);
    ASSERT_EQ(shown.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(shown[i], cases[i].shown) << i;
    EXPECT_EQ(Said("mainmenu.txt has 4 of the 5 lines it is read for: the console's own labels are shown"), 1u) << console;
    EXPECT_EQ(Said("the console's own labels are shown"), 1u) << console;
    EXPECT_TRUE(NoErrors()) << console;
}
