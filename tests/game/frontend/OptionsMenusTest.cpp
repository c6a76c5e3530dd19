// The two options menus and the in-game menu: each switch shown with its state and flipped at once (-1
// reads as off), the control scheme gated by a found pad, the settings written on the way out; the pause
// list's resume, abandon and save-and-quit.
#include "tests/game/frontend/FrontEndFixture.h"

// Raises the menu's user events directly: the event number is the row's index, so 0 is full
// screen, 1 the controls, 4 rumble and 5 Back. The two reads of the labels bracket the switching.
TEST_F(FrontEndTest, OptionsMenuShowsAndSwitchesEachSettingAndSavesOnTheWayOut)
{
    Controllers();
    ShippedMenus();
    // The labels carry their own colon and space, and the menu appends the state: "Shake: "
    // becomes "Shake: ON". "Back" has no state and stays as it is.
    MenuFile("options", {"Full screen: ", "Controls: ", "Shake: ", "Restrict: ", "Rumble: ", "Back"});
    SpyOn("window_set_fullscreen");
    SpyOn("ini_write_real");
    std::vector<std::string> start, later;
    double parentOn = -1, left = -1, gamepad = -1, mouse = -1, hadPad = -1, backNum = -1;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        // After the control panel's Create, which sets the scheme flags of its own.
        global.FULLSCREEN = -1;
        // Rumble starts at 0 and full screen at -1, so both spellings of off must give the label
        // OFF.
        global.RUMBLE_ON = 0;
        global.CAN_GAMEPAD = 1;
        global.GAMEPAD_CONTROLS = 0;
        global.MOUSE_CONTROLS = 1;
        Value owner = instance_create(405, 167, obj_Main_Menu);
        Value menu = instance_create(405, 167, obj_Menu_Options);
        of(menu)[parent] = owner;
        // The owner is put to sleep by hand, as an opener would be, so the 1 read at the end shows
        // that leaving the menu woke it.
        of(owner)[AM_ON] = 0;
        backNum = Value(of(menu)[fe::back_num]).Real();
        for (int i = 0; i < 6; ++i) start.push_back(Value(of(menu)[fe::commas][i]).Text());
        // Full screen is switched twice, from -1 to 1 and then to 0, which gives the two window
        // calls checked below; the controls go over to the pad and rumble goes on.
        for (int e : {0, 1, 4, 0}) User(menu, e);
        gamepad = Value(global.GAMEPAD_CONTROLS).Real();
        mouse = Value(global.MOUSE_CONTROLS).Real();
        // The scheme flags were sampled while the pad was in force; this second switch returns to
        // mouse and keyboard, which is why the later label reads the same as the first.
        User(menu, 1);
        hadPad = Value(of(instance_find(obj_ControlPanel, 0))[HAD_GAMEPAD]).Real();
        for (int i = 0; i < 6; ++i) later.push_back(Value(of(menu)[fe::commas][i]).Text());
        User(menu, 5);
        parentOn = Value(of(owner)[AM_ON]).Real();
        left = Value(instance_number(obj_Menu_Options)).Real();
    });
    RunCatalogue(3);
    EXPECT_EQ(backNum, 5);
    EXPECT_EQ(start, (std::vector<std::string>{"Full screen: OFF", "Controls: MOUSE/KEYBOARD", "Shake: ON", "Restrict: ON",
                                               "Rumble: OFF", "Back"}));
    EXPECT_EQ(gamepad, 1);
    EXPECT_EQ(mouse, 0);
    EXPECT_EQ(hadPad, 0);
    EXPECT_EQ(later, (std::vector<std::string>{"Full screen: OFF", "Controls: MOUSE/KEYBOARD", "Shake: ON", "Restrict: ON",
                                               "Rumble: ON", "Back"}));
    std::vector<std::vector<std::string>> full = CallsOf("window_set_fullscreen");
    // The spy covers the whole run, so exactly two calls also means that nothing but the two
    // switches touched the window mode.
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0][0], "1");
    EXPECT_EQ(full[1][0], "0");
    bool rumbleSaved = false, fullSaved = false;
    // Each flag takes the result of the last matching write, so it is the final value in the file
    // that counts; with no matching write it stays false.
    for (const auto& args : CallsOf("ini_write_real")) {
        if (args.size() == 3 && args[0] == "controls" && args[1] == "rumble") rumbleSaved = args[2] == "1";
        if (args.size() == 3 && args[0] == "settings" && args[1] == "fullscreen") fullSaved = args[2] == "0";
    }
    EXPECT_TRUE(rumbleSaved);
    EXPECT_TRUE(fullSaved);
    EXPECT_EQ(parentOn, 1);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// This menu has no full screen row, so its indices sit one lower than in the other options menu:
// controls 0, rumble 3, Back 4.
TEST_F(FrontEndTest, InGameOptionsKeepTheSchemeWithoutAPadAndSurviveAShortFile)
{
    Controllers();
    ShippedMenus();
    MenuFile("ig_options", {"Controls: "});
    SpyOn("ini_open");
    std::vector<std::string> start;
    double gamepad = -1, mouse = -1, rumble = -1, parentGone = -1, menus = -1, back = -1;
    std::string rumbleText;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        global.RUMBLE_ON = -1;
        // With no pad found, event 0 must leave both scheme flags alone, although the same switch
        // changes them in the test above.
        global.CAN_GAMEPAD = 0;
        global.GAMEPAD_CONTROLS = 0;
        global.MOUSE_CONTROLS = 1;
        Value menu = instance_create(0, 0, obj_Menu_IG_Options);
        back = Value(of(menu)[fe::back_num]).Real();
        for (int i = 0; i < 4; ++i) start.push_back(Value(of(menu)[fe::commas][i]).Text());
        User(menu, 0);
        gamepad = Value(global.GAMEPAD_CONTROLS).Real();
        mouse = Value(global.MOUSE_CONTROLS).Real();
        User(menu, 3);
        // Rumble goes from -1 to 1: an off state of -1 is switched on like 0, not negated or
        // counted up.
        rumble = Value(global.RUMBLE_ON).Real();
        rumbleText = Value(of(menu)[fe::commas][3]).Text();
        // No parent: leaving still writes the settings and ends the menu.
        User(menu, 4);
        menus = Value(instance_number(obj_Menu_IG_Options)).Real();
        // Set only after the leaving event has returned, so 1 means that the step got to its end
        // without a parent to wake.
        parentGone = 1;
    });
    RunCatalogue(3);
    EXPECT_EQ(back, 4);
    // The file lost the other labels: the menu's own stand in for all of them, each before its state.
    EXPECT_EQ(start, (std::vector<std::string>{"Controls: MOUSE/KEYBOARD", "Camera shake: ON", "Keep mouse in window: ON",
                                               "Rumble: OFF"}));
    EXPECT_EQ(gamepad, 0);
    EXPECT_EQ(mouse, 1);
    EXPECT_EQ(rumble, 1);
    EXPECT_EQ(rumbleText, "Rumble: ON");
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(parentGone, 1);
    EXPECT_TRUE(Called("ini_open", "settings/cv_settings.ini"));
    EXPECT_TRUE(NoErrors()) << console;
}

// Drives the rows by their user events: 0 resumes, 1 abandons, 3 saves and quits. Each starting
// value is set to the opposite of what the event should leave, so an event that does nothing is
// noticed.
TEST_F(FrontEndTest, InGameMenuResumesAbandonsAndSavesAndQuits)
{
    Controllers();
    ShippedMenus();
    PhysicsWorld(); // as a mission room has: the pause stops it
    // The pause menu is replaced by a double that answers one event and notes its number, so the
    // list shows how often the in-game menu called it. It still carries the ERROR and error_msg
    // variables that resuming clears.
    StandIn(obj_Pause_Menu, {{7, 10}});
    std::vector<int> pauseEvents;
    OnStandIn([&] { pauseEvents.push_back(int(Value(event_number).Real())); });
    double cursor = -1, padCursor = -1, pmenu = -1, error = -1, lost = -1, alarm0 = -1, success = -1, health = -1;
    double healthOutside = -1, defend = -1, back = -1;
    std::string message;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        Value panel = instance_find(obj_ControlPanel, 0);
        Value controller = instance_find(obj_Objective_Controller, 0);
        if (step == 2) {
            global.GAMEPAD_CONTROLS = 0;
            global.MOUSE_CONTROLS = 1;
            of(panel)[save_slot] = 0; // the slot the save-slot menu picked
            Value pause = instance_create(0, 0, obj_Pause_Menu);
            Value menu = instance_create(100, 100, obj_InGame_Menu);
            back = Value(of(menu)[fe::back_num]).Real();
            of(pause)[kit::vars::ERROR] = 1;
            of(pause)[error_msg] = "pad lost";
            cursor_sprite = -1;
            global.PMENU = 1;
            User(menu, 0);
            cursor = Value(cursor_sprite).Real();
            pmenu = Value(global.PMENU).Real();
            error = Value(of(pause)[kit::vars::ERROR]).Real();
            message = Value(of(pause)[error_msg]).Text();
            // The second resume differs only in the control scheme: with the mouse the green
            // cursor comes back, with the pad cursor_sprite stays at the -1 set here.
            global.GAMEPAD_CONTROLS = 1;
            cursor_sprite = -1;
            User(menu, 0);
            padCursor = Value(cursor_sprite).Real();
            // Abandoning must take back a success already recorded, so the flag is raised first;
            // player_lost and the alarm are read at once, before the alarm of 2 can count down.
            of(controller)[SUCCESS] = 1;
            User(menu, 1);
            lost = Value(of(controller)[player_lost]).Real();
            alarm0 = Value(of(controller)[kit::vars::alarm][0]).Real();
            success = Value(of(controller)[SUCCESS]).Real();
            of(panel)[zuvaz_health] = 5;
            fe::g_DEFEND_ZUVAZ = 0;
            of(panel)[campaign_current] = 0;
        }
        if (step == 3) {
            // Read before the save-and-quit event, this shows that the step in between left the
            // health at 5 while no defence was on.
            healthOutside = Value(of(panel)[zuvaz_health]).Real();
            // Quitting in the middle of a defence costs one point of health, 5 to 4, and clears
            // the defence flag.
            fe::g_DEFEND_ZUVAZ = 1;
            User(instance_find(obj_InGame_Menu, 0), 3);
            health = Value(of(panel)[zuvaz_health]).Real();
            defend = Value(fe::g_DEFEND_ZUVAZ).Real();
        }
    });
    // Steps 4 to 10 add no input; they give the alarm set at step 2 time to run out.
    RunCatalogue(10);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(cursor, spr_green_cursor);
    EXPECT_EQ(padCursor, -1);
    EXPECT_EQ(pmenu, 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(pauseEvents, (std::vector<int>{10, 10})); // resume only, once each time
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(alarm0, 2);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(healthOutside, 5);
    EXPECT_EQ(health, 4);
    EXPECT_EQ(defend, 0);
    EXPECT_NE(console.find("###### Saving Game #######"), std::string::npos);
}

// The menu is created at (100, 100) and then held at (400, 300), and the same row is clicked at
// both places. Only the second click may abandon the mission.
TEST_F(FrontEndTest, InGameMenuRowsAnswerClicksWhereThePauseScreenMovedThem)
{
    Controllers();
    ShippedMenus();
    PhysicsWorld();
    double lost = -1, lostBefore = -1;
    Value menu;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        Value controller = instance_find(obj_Objective_Controller, 0);
        if (step == 2) {
            global.GAMEPAD_CONTROLS = 0;
            global.MOUSE_CONTROLS = 1;
            menu = instance_create(100, 100, obj_InGame_Menu);
            // A menu with AM_ON at 0 ignores input, so without this both clicks would miss and the
            // first check would prove nothing.
            of(menu)[AM_ON] = 1;
            of(controller)[player_lost] = 0;
        }
        if (step >= 2) {
            // As the pause screen keeps it: at its own place plus (100, 52).
            of(menu)[kit::vars::x] = 400;
            of(menu)[kit::vars::y] = 300;
        }
        // The distance between rows is text_step plus 5, so row i starts at y + i * h, and the
        // extra 3 in the clicks lands just inside the row. It can be read only once the menu
        // exists, from step 2 on.
        double h = step >= 2 ? Value(of(menu)[fe::text_step]).Real() + 5 : 0;
        if (step == 3) Click(150, int(100 + h + 3)); // where the rows were laid out at creation: nothing
        if (step == 4) {
            // A click takes effect after the step's callback, so the outcome of step 3 is read
            // here, before the next click is sent.
            lostBefore = Value(of(controller)[player_lost]).Real();
            Click(450, int(300 + h + 3)); // the second row where it is drawn: abandon
        }
        if (step == 5) lost = Value(of(controller)[player_lost]).Real();
    });
    RunCatalogue(6);
    EXPECT_EQ(lostBefore, 0);
    EXPECT_EQ(lost, 1);
}

// The in-flight options sit where the in-game menu was; their rows take clicks where they are drawn, not
// where they were laid out at creation.
TEST_F(FrontEndTest, InGameOptionsRowsAnswerClicksWhereThePauseScreenMovedThem)
{
    Controllers();
    ShippedMenus();
    double before = -1, missed = -1, after = -1;
    Value menu;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step == 2) {
            global.GAMEPAD_CONTROLS = 0;
            global.MOUSE_CONTROLS = 1;
            // Starts from a plain 0, so a single hit gives 1. Reading between the two clicks
            // matters, since two hits would switch rumble on and off again.
            global.RUMBLE_ON = 0;
            menu = instance_create(100, 100, obj_Menu_IG_Options);
            of(menu)[AM_ON] = 1; // as the in-game menu hands it over
        }
        if (step >= 2) {
            of(menu)[kit::vars::x] = 400;
            of(menu)[kit::vars::y] = 300;
        }
        // Rumble is row 3, so its top is three row distances below the menu's y: 100 + 3h at
        // creation, 300 + 3h where it is drawn.
        double h = step >= 2 ? Value(of(menu)[fe::text_step]).Real() + 5 : 0;
        if (step == 3) {
            before = Value(global.RUMBLE_ON).Real();
            Click(150, int(100 + 3 * h + 3)); // the rumble row where it was laid out at creation: nothing
        }
        if (step == 4) {
            missed = Value(global.RUMBLE_ON).Real();
            Click(450, int(300 + 3 * h + 3)); // the rumble row where it is drawn
        }
        if (step == 5) after = Value(global.RUMBLE_ON).Real();
    });
    RunCatalogue(6);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(NoErrors()) << console;
}
