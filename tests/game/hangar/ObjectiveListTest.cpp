// The hangar's objective list: the node's line of the campaign's objectives file (either line end), the
// opening by itself at room start, its toggles by button and pad, its animation chain, and the logs panel's
// chain and close area.
#include "tests/game/hangar/HangarFixture.h"

// Each case sets a campaign and a node, creates a list and reads its three texts straight away, so
// the whole lookup has to happen in the creation. The two files differ in their line ends, and the
// exact comparison of the Mars texts would show a carriage return left on a line.
TEST_F(HangarTest, ObjectiveListShowsTheIntroductionAndTheNodesLineOfTheCampaignsFile)
{
    StandInControllers();
    std::filesystem::create_directories(dir / "Localisation/EN/objectives");
    // The space after "intro." is part of the line and has to survive the reading, since the
    // expected texts keep it.
    WriteFile("Localisation/EN/objectives/objective_ceres.txt", "Ceres intro. \nNode one\nNode two\nNode three\n");
    WriteFile("Localisation/EN/objectives/objective_mars.txt", "Mars intro. \r\nMars one\r\nMars two\r\nMars three\r\n");
    struct Case {
        double campaign, node;
        std::string intro, objective, file;
    };
    const std::string missing = "Error failed to load objective text data from file, whoops";
    const std::vector<Case> cases = {
        {0, 3, "Ceres intro. ", "Node three", "objective_ceres.txt"}, {0, 0, "Ceres intro. ", "", "objective_ceres.txt"},
        {0, 1, "Ceres intro. ", "Node one", "objective_ceres.txt"},   {0, 4, "Ceres intro. ", missing, "objective_ceres.txt"},
        {1, 3, "Mars intro. ", "Mars three", "objective_mars.txt"},   {1, 0, "Mars intro. ", "", "objective_mars.txt"},
        {2, 2, "Ceres intro. ", "Node two", "objective_ceres.txt"},
    };
    std::vector<std::string> intros, objectives, files;
    std::string missingIntro, missingText, backslashed;
    OnCreate([] {
        StartSettings();
        MakeControllers();
    });
    Steps([&](int step) {
        if (step != 2) return;
        for (const Case& c : cases) {
            of(obj_ControlPanel)[campaign_current] = c.campaign;
            of(obj_ControlPanel)[current_node] = c.node;
            Value list = instance_create(630, -1, obj_Objective_List);
            intros.push_back(Value(of(list)[intro_text]).Text());
            objectives.push_back(Value(of(list)[objective_text]).Text());
            files.push_back(Value(of(list)[obj_file]).Text());
            // Destroyed before the next case, so that one list exists at a time and no case reads
            // an earlier one's texts.
            WITH(list) { instance_destroy(); }
        }
        // No FR folder is made by this test, so the list has no file to open. Campaign and node
        // are still those of the last case, 2 and 2, which is why the message checked below names
        // objective_ceres.txt.
        global.LANG = "FR";
        Value list = instance_create(630, -1, obj_Objective_List);
        missingIntro = Value(of(list)[intro_text]).Text();
        missingText = Value(of(list)[objective_text]).Text();
        WITH(list) { instance_destroy(); }
        // The file service takes a backslash for a folder separator.
        Value file = file_text_open_read(working_directory + Value("Localisation\\EN\\objectives\\objective_ceres.txt"));
        backslashed = Value(file_text_read_string(file)).Text();
        file_text_close(file);
    });
    RunCatalogue(2);
    // The loop below indexes all three vectors by case, so a run that never reached step 2 has to
    // stop here.
    ASSERT_EQ(intros.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(intros[i], cases[i].intro) << "case " << i;
        EXPECT_EQ(objectives[i], cases[i].objective) << "case " << i;
        EXPECT_EQ(files[i], cases[i].file) << "case " << i;
    }
    // Lines the file lost, and a missing file, keep their error texts, each file said once.
    EXPECT_EQ(missingIntro, "Error with intro");
    EXPECT_EQ(missingText, missing);
    // Five lines are the introduction plus four nodes, which only the node 4 case asks for. The
    // Ceres file is opened by several cases, yet the message may come once.
    EXPECT_EQ(Said("objective_ceres.txt has 4 of the 5 lines it is read for: the panel shows their error texts"), 1u) << console;
    EXPECT_EQ(Said("FR/objectives/objective_ceres.txt is missing or cannot be read: the panel shows their error texts"), 1u)
        << console;
    EXPECT_EQ(backslashed, "Ceres intro. ");
    EXPECT_TRUE(NoErrors()) << console;
}

// The list is created in step 1 with its alarm at 10, so it is still closed when step 10 looks and
// open when step 11 does. The same run then checks the button's place, the dimmed colour and the
// drawn text.
TEST_F(HangarTest, ObjectiveListOpensByItselfTenStepsInAndItsButtonFollowsTheBone)
{
    Drawing();
    StandInControllers();
    SpyOn("draw_text_ext");
    double alarmAtStart = -1, stateAt10 = -1, stateAt11 = -1, buttonX = -1, boneX = -1, buttonY = -1, boneY = -1;
    double blendDim = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.OBJECTIVE_LIST_ON = 1;
        global.MAIN_SCREEN_ON = 1;
    });
    Steps([&](int step) {
        // Created inside the step instead of placed in the room, so that the alarm can be read
        // before anything has counted it down.
        if (step == 1) alarmAtStart = Value(of(instance_create(630, -1, obj_Objective_List))[kit::vars::alarm][0]).Real();
        Value list = First(obj_Objective_List);
        if (step == 10) stateAt10 = Value(of(list)[STATE]).Real();
        if (step == 11) {
            stateAt11 = Value(of(list)[STATE]).Real();
            buttonX = Value(of(list)[button_x]).Real();
            buttonY = Value(of(list)[button_y]).Real();
            // The bone's worldX and worldY are offsets from the instance, so x and y are added to
            // get room coordinates. The map has to be destroyed by hand, as data structures are
            // not freed with their last reference.
            Value map = ds_map_create();
            WITH(list)
            {
                skeleton_bone_state_get("Button", map);
                boneX = Value(x + Value(ds_map_find_value(map, "worldX"))).Real();
                boneY = Value(y + Value(ds_map_find_value(map, "worldY"))).Real();
            }
            ds_map_destroy(map);
            // The text is switched on by hand so that it is drawn without waiting for the opening
            // animation to end. Taking the main screen's focus away in the same step is what
            // should darken the list by step 13.
            of(list)[TEXT_ON] = 1;
            global.MAIN_SCREEN_ON = 0;
        }
        if (step == 13) blendDim = Value(of(list)[kit::vars::image_blend]).Real();
    });
    RunCatalogue(13);
    EXPECT_EQ(alarmAtStart, 10);
    EXPECT_EQ(stateAt10, 0);
    EXPECT_EQ(stateAt11, 1);
    EXPECT_EQ(buttonX, boneX); // the hit area follows the bone
    EXPECT_EQ(buttonY, boneY);
    EXPECT_EQ(blendDim, double(c_dkgray));
    std::vector<std::vector<std::string>> texts = CallsOf("draw_text_ext");
    ASSERT_FALSE(texts.empty());
    // The list stands at (630, -1), so the text starts 200 to its left and 126 below it.
    EXPECT_EQ(texts[0][0], "430");
    EXPECT_EQ(texts[0][1], "125");
    // This test writes no objectives file, so both error texts appear, drawn as one string with
    // nothing between introduction and objective.
    EXPECT_EQ(texts[0][2], "Error with introError failed to load objective text data from file, whoops");
    EXPECT_TRUE(NoErrors()) << console;
}

// Input is given in one step and its effect read in a later one. The results start at -1, which is
// no expected value, so a reading that never took place fails its check.
TEST_F(HangarTest, ObjectiveListTogglesByButtonAndPadAndItsChainFollowsTheWantedState)
{
    StandInControllers();
    PlaceObject(obj_Objective_List, 630, -1);
    double clicked = -1, clickedButton = -1, dimClick = -1, tutorialPad = -1, pad = -1, padButton = -1;
    std::vector<std::string> chain;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.MAIN_SCREEN_ON = 1;
        global.GAMEPAD_CONTROLS = 0;
    });
    Steps([&](int step) {
        Value list = First(obj_Objective_List);
        // An offset of (164, 30) from the list's origin, which still has to count as a hit.
        if (step == 1) Click(794, 29); // the far corner of the button at (630, -1)
        if (step == 2) {
            clicked = Value(of(list)[STATE]).Real();
            clickedButton = Value(of(list)[BUTTON_ON]).Real();
            // Put back to the closed state with the button showing, so that a toggle by the next
            // click could not go unseen. Without the main screen's focus that click has to leave
            // STATE at 0.
            of(list)[BUTTON_ON] = 1;
            of(list)[STATE] = 0;
            global.MAIN_SCREEN_ON = 0;
            Click(700, 10);
        }
        if (step == 3) {
            dimClick = Value(of(list)[STATE]).Real();
            global.GAMEPAD_CONTROLS = 1;
            // While the tutorial is active the pad's button must not toggle the list.
            global.TUTORIAL_ACTIVE = 1;
            Pad({gp_face4});
        }
        if (step == 4) {
            tutorialPad = Value(of(list)[STATE]).Real();
            global.TUTORIAL_ACTIVE = 0;
            // Released for a step, so that the button going down in step 5 is a new press and not
            // the same one held.
            Pad({});
        }
        if (step == 5) Pad({gp_face4});
        if (step == 6) {
            pad = Value(of(list)[STATE]).Real();
            padButton = Value(of(list)[BUTTON_ON]).Real();
            Pad({});
            global.GAMEPAD_CONTROLS = 0;
            // The chain by the animation that ended and the wanted state, on the mouse set.
            struct Link {
                const char* ended;
                double state;
            };
            for (Link l : {Link{"idle_close", 0}, {"idle_close", 1}, {"open", 0}, {"open", 1}, {"idle_open", 0},
                           {"idle_open", 1}, {"close", 0}, {"close", 1}, {"open_gp", 1}}) {
                of(list)[STATE] = l.state;
                // 7 is a marker that the chain itself never writes: a 7 in the result means that
                // this link left the flag alone, while 0 or 1 means that it set it.
                of(list)[TEXT_ON] = 7;
                of(list)[BUTTON_ON] = 7;
                EndAnimation(list, l.ended);
                chain.push_back(Animation(list) + " " + Value(of(list)[TEXT_ON]).Text() + " " + Value(of(list)[BUTTON_ON]).Text());
            }
        }
    });
    RunCatalogue(6);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(clickedButton, 0);
    EXPECT_EQ(dimClick, 0);
    EXPECT_EQ(tutorialPad, 0);
    EXPECT_EQ(pad, 1);
    EXPECT_EQ(padButton, 0);
    // An opening that ends while the list is wanted closed turns straight into "close" and hides
    // the text; one still wanted open goes to "idle_open" with text and button on. The last link
    // ends a pad animation while the mouse set is in use, and nothing may change.
    EXPECT_EQ(chain, (std::vector<std::string>{"idle_close 7 7", "open 7 7", "close 0 7", "idle_open 1 1", "close 7 7",
                                               "idle_open 7 7", "idle_close 0 1", "open 1 7", "open_gp 7 7"}));
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, LogsPanelSlidesOnWhenAskedAndOffAtAClickOnItsCloseArea)
{
    StandInControllers();
    PlaceObject(obj_Main_Screen_Logs, 188, 686);
    std::vector<std::string> chain;
    std::vector<double> closes;
    OnCreate([] {
        StartSettings();
        MakeControllers();
    });
    // Two pairs that straddle the side edges by one pixel: 87 is outside and 88 inside, 232 inside
    // and 233 outside. With the panel at x 188 the close area runs from 100 left of it to 44 right
    // of it.
    const std::vector<std::pair<int, int>> clicks = {{87, 504}, {88, 504}, {232, 600}, {233, 600}};
    Steps([&](int step) {
        Value logs = First(obj_Main_Screen_Logs);
        if (step == 1) {
            struct Link {
                const char* ended;
                int user; // the event raised first: 0 open, 1 close
            };
            for (Link l : {Link{"idle_off", 1}, {"idle_off", 0}, {"on", 1}, {"on", 0}, {"idle_on", 1}, {"idle_on", 0},
                           {"off", 1}, {"off", 0}}) {
                // The event comes before the two flags are cleared, so the values noted afterwards
                // are the work of the animation's end alone.
                Perform(logs, ev_other, ev_user0 + l.user);
                of(logs)[AM_ON] = 0;
                global.MAIN_SCREEN_ON = 0;
                EndAnimation(logs, l.ended);
                chain.push_back(Animation(logs) + " " + Value(of(logs)[AM_ON]).Text() + " " + Value(global.MAIN_SCREEN_ON).Text());
            }
        }
        // Each click with the panel open: inside closes it and clears AM_ON.
        int k = (step - 2) / 2;
        // Even steps click and odd steps read, so click k falls in step 2k + 2 and is judged in
        // step 2k + 3. The lower bound is needed because (1 - 2) / 2 is 0 in C++, which would make
        // step 1 count as the first click.
        if (step >= 2 && k < int(clicks.size())) {
            if ((step - 2) % 2 == 0) {
                // Opened again for each click, since an earlier one may have closed it.
                of(logs)[STATE] = 1;
                of(logs)[AM_ON] = 1;
                Click(clicks[size_t(k)].first, clicks[size_t(k)].second);
            } else {
                closes.push_back(Value(of(logs)[STATE]).Real() == 0 && Value(of(logs)[AM_ON]).Real() == 0 ? 1 : 0);
            }
        }
    });
    RunCatalogue(10);
    // AM_ON is raised when "on" ends, even if the panel is already asked to close. MAIN_SCREEN_ON
    // comes back when "off" ends, even if it is asked to open again.
    EXPECT_EQ(chain, (std::vector<std::string>{"idle_off 0 0", "on 0 0", "off 1 0", "idle_on 1 0", "off 0 0",
                                               "idle_on 0 0", "idle_off 0 1", "on 0 1"}));
    EXPECT_EQ(closes, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_TRUE(NoErrors()) << console;
}
