// The small screens: the result screens' way back to the campaign map, the fade-in, the credits roll, the
// stand-alone buttons, the window-size buttons, the key-binding list and the title screen on a later visit.
#include "tests/game/frontend/FrontEndFixture.h"

// Drives small front-end objects through the catalogue harness and checks what they change. Each
// test hands Steps a callback that runs inside the simulated game, where it creates the objects,
// performs their events by hand or clicks, and copies the results into locals captured by
// reference. RunCatalogue then plays the given number of steps, so the callbacks and spies must be
// set up before it and the locals mean something only after it. Spied calls are kept in order with
// their arguments as text, which is why numbers are compared as strings. Requested room changes
// are cleared between events where more events must follow.
TEST_F(FrontEndTest, ResultScreensReturnToTheMapOfTheCampaignInPlay)
{
    PlaceObject(obj_ControlPanel, 0, 0);
    StandIn(obj_ControlPanel, {});
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars});
    SpyOn("room_goto");
    struct Case {
        double campaign;
        int32_t room; // -1: none
    };
    // A fractional campaign is cut down to a whole one: 1.7 counts as 1 and leads to the Mars map.
    // 2 and -1 have no map, so neither screen may ask for a room.
    const std::vector<Case> cases = {{0, rm_Camp_Ceres}, {1, rm_Camp_Mars}, {1.7, rm_Camp_Mars}, {2, -1}, {-1, -1}};
    std::vector<std::string> gone;
    double failedAlarm = -1, buildings = -1, dead = -1, successAlarm = -1, padIgnored = -1;
    OnCreate([] {
        global.GAMEPAD_CONTROLS = 0;
        global.GAMEPAD = 0;
    });
    Steps([&](int step) {
        if (step != 2) return;
        Value panel = instance_find(obj_ControlPanel, 0);
        // Seeded with non-zero counts, so that the zeros read after the failed screen is created
        // show that its creation cleared them.
        of(panel)[fe::total_dest_buildings] = 7;
        of(panel)[fe::dead_dest_buildings] = 3;
        Value failed = instance_create(640, 320, obj_Mission_Failed);
        failedAlarm = Value(of(failed)[kit::vars::alarm][0]).Real();
        buildings = Value(of(panel)[fe::total_dest_buildings]).Real();
        dead = Value(of(panel)[fe::dead_dest_buildings]).Real();
        Value success = instance_create(640, 192, obj_Mission_Success);
        successAlarm = Value(of(success)[kit::vars::alarm][0]).Real();
        for (const Case& c : cases) {
            of(panel)[campaign_current] = c.campaign;
            size_t before = CallsOf("room_goto").size();
            Perform(failed, ev_alarm, 0);
            g_Core.pendingRoom = ROOM_NONE; // only looked at: a pending change stops further events
            Perform(success, ev_alarm, 0);
            g_Core.pendingRoom = ROOM_NONE;
            // Keeps only the latest request, the success screen's. The count below covers the
            // failed screen too: two more calls for a campaign with a map, none otherwise.
            gone.push_back(CallsOf("room_goto").size() == before ? "none" : CallsOf("room_goto").back()[0]);
            EXPECT_EQ(CallsOf("room_goto").size(), before + (c.room < 0 ? 0 : 2));
        }
        g_Core.pendingRoom = ROOM_NONE; // the cases' requests were only looked at
        Perform(failed, ev_mouse, 53);
        // Read from the success screen although the event went to the failed one: its alarm must
        // still be -1, which means not set.
        padIgnored = Value(of(success)[kit::vars::alarm][0]).Real();
    });
    RunCatalogue(3);
    EXPECT_EQ(failedAlarm, 90); // three seconds at 30 steps a second
    EXPECT_EQ(buildings, 0);
    EXPECT_EQ(dead, 0);
    EXPECT_EQ(successAlarm, -1);
    EXPECT_EQ(padIgnored, -1);
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.room < 0 ? "none" : std::to_string(c.room));
    EXPECT_EQ(gone, expected);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(FrontEndTest, FadeInDrawsSeventeenDarkeningFramesThenGoes)
{
    Drawing();
    PlaceObject(obj_Fade_In, 44, 84);
    SpyOn("draw_set_alpha");
    SpyOn("draw_rectangle");
    // The two widths start at different values, so their comparison cannot pass if step 1 was
    // never reached.
    double width = -1, windowWidth = -2, colour = -1, leftAfter = -1;
    Steps([&](int step) {
        if (step == 1) {
            width = Value(of(instance_find(obj_Fade_In, 0))[fe::back_w]).Real();
            windowWidth = Value(window_get_width()).Real();
        }
        if (step == 2) colour = Value(draw_get_colour()).Real();
        // Read a few steps after the seventeenth frame, when the fade must have removed its own
        // instance.
        if (step == 20) leftAfter = Value(instance_number(obj_Fade_In)).Real();
    });
    RunCatalogue(20);
    EXPECT_EQ(width, windowWidth);
    EXPECT_GT(width, 0);
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(CallsOf("draw_rectangle").size(), 17u);
    std::vector<std::vector<std::string>> alphas = CallsOf("draw_set_alpha");
    // Two alpha calls go with each rectangle, 17 x 2 = 34: the even places hold the fading value.
    // The length is asserted first because fixed places are read below.
    ASSERT_EQ(alphas.size(), 34u);
    EXPECT_EQ(alphas[0][0], "1");
    EXPECT_NEAR(std::stod(alphas[2][0]), 0.94, 1e-9);
    // The alpha falls by 0.06 a frame, so place 32, the seventeenth frame, has 1 - 16 x 0.06 =
    // 0.04. One more frame would take it below zero.
    EXPECT_NEAR(std::stod(alphas[32][0]), 0.04, 1e-9);
    // The last call puts the alpha back to full. The setting outlives the draw event, so anything
    // drawn later would otherwise stay faint.
    EXPECT_EQ(alphas[33][0], "1");
    EXPECT_EQ(leftAfter, 0);
}

TEST_F(FrontEndTest, CreditsRollToTheirEndOrCloseOnAClick)
{
    Drawing();
    Controllers();
    ShippedMenus();
    SpyOn("steam_set_achievement");
    SpyOn("draw_sprite_part");
    SpyOn("audio_play_sound");
    Value owner, roll, clicked;
    double ownerOn = -1, rolls = -1, clickedGone = -1, back = -1;
    OnCreate([] {
        TitleSettings();
        global.MOUSE_CONTROLS = 1;
        global.STEAM_ON = 0;
    });
    Steps([&](int step) {
        if (step == 1) {
            owner = instance_create(405, 167, obj_Main_Menu);
            roll = instance_create(405, 167, obj_Menu_Credits);
            back = Value(of(roll)[fe::back_num]).Real();
            // The roll needs its owner here: when it ends, it is the owner whose AM_ON must read 1
            // at step 8.
            of(roll)[parent] = owner;
            of(roll)[AM_ON] = 1;
            // Starting at 636 leaves four frames to the end at 640, so the roll is over well
            // before step 8 looks.
            of(roll)[fe::scroll_pos] = 636; // the last rows of the image
        }
        if (step == 8) {
            ownerOn = Value(of(owner)[AM_ON]).Real();
            // Counted before the second credits are created, since that instance would make the
            // number 1 even with the first one gone.
            rolls = Value(instance_number(obj_Menu_Credits)).Real();
            clicked = instance_create(405, 167, obj_Menu_Credits);
            of(clicked)[AM_ON] = 1;
        }
        // The click is made one step before the check, which gives the credits a step to see it
        // and close.
        if (step == 9) Click(10, 10);
        if (step == 10) clickedGone = Value(instance_exists(clicked)).Real();
    });
    RunCatalogue(10);
    EXPECT_EQ(back, 0);
    std::vector<std::vector<std::string>> parts = CallsOf("draw_sprite_part");
    // A lower bound only, because the second credits can draw parts as well. The first five belong
    // to the roll that starts at 636.
    ASSERT_GE(parts.size(), 5u);
    EXPECT_EQ(parts[0], (std::vector<std::string>{std::to_string(spr_Credit_Roll), "0", "0", "636", "480", "250", "405", "167"}));
    EXPECT_EQ(parts[4][3], "640"); // the roll ends in the frame in which it passes 640
    EXPECT_EQ(ownerOn, 1);
    EXPECT_EQ(rolls, 0);
    EXPECT_EQ(clickedGone, 0);
    // One press sound for the whole run, although two credits closed: one by reaching its end, one
    // by the click.
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 1);
    EXPECT_TRUE(CallsOf("steam_set_achievement").empty()); // no platform service
}

TEST_F(FrontEndTest, StandAloneButtonsDoTheirOneThing)
{
    PlaceObject(obj_Objective_Controller, 0, 0);
    StandIn(obj_Objective_Controller, {});
    EmptyRooms({rm_Hub, FrontEnd});
    SpyOn("room_goto");
    SpyOn("audio_play_sound");
    SpyOn("action_another_room");
    std::vector<double> debug;
    double lost = -1, scoreAfter = -1, startSprite = -1, startSpeed = -1, idleSprite = -1;
    Steps([&](int step) {
        if (step != 2) return;
        // Switched on beforehand, so that the 0 recorded next shows that creating the title turns
        // it off.
        global.debug_is_on = 1;
        Value title = instance_create(0, 0, obj_Title);
        debug.push_back(Value(global.debug_is_on).Real());
        // Two clicks from each start value show a toggle that gives only 0 or 1. From -1 the first
        // click gives 1, so a negative value counts as off, and the second gives 0.
        for (double from : {0.0, 1.0, -1.0}) {
            global.debug_is_on = from;
            Perform(title, ev_mouse, 4);
            debug.push_back(Value(global.debug_is_on).Real());
            Perform(title, ev_mouse, 4);
            debug.push_back(Value(global.debug_is_on).Real());
        }
        Value menu = instance_create(0, 0, obj_Menu);
        Perform(menu, ev_mouse, 4);
        lost = Value(of(instance_find(obj_Objective_Controller, 0))[player_lost]).Real();
        Value start = instance_create(0, 0, obj_StartButton);
        startSprite = Value(of(start)[sprite_index]).Real();
        startSpeed = Value(of(start)[image_speed]).Real();
        // The event is performed by hand instead of waiting for the opening animation to play
        // through at half speed.
        Perform(start, ev_other, ev_animation_end);
        idleSprite = Value(of(start)[sprite_index]).Real();
        score = 120;
        Value display = instance_create(384, 224, obj_DisplayScore);
        // Comes last because it asks for another room, and a pending change can stop the events
        // after it.
        Perform(display, ev_mouse, 4);
        scoreAfter = Value(score).Real();
    });
    RunCatalogue(3);
    // The first 0 is from the title's creation, then one pair for each start value: 0 gives 1, 0;
    // 1 gives 0, 1; -1 gives 1, 0.
    EXPECT_EQ(debug, (std::vector<double>{0, 1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(lost, 1);
    EXPECT_NE(console.find("Menu pressed"), std::string::npos);
    EXPECT_EQ(startSprite, spr_But_Start_Open);
    EXPECT_NEAR(startSpeed, 0.5, 1e-6);
    EXPECT_EQ(idleSprite, spr_But_Start);
    EXPECT_EQ(scoreAfter, 0);
    ASSERT_EQ(CallsOf("action_another_room").size(), 1u);
    EXPECT_EQ(CallsOf("action_another_room")[0][0], std::to_string(FrontEnd));
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(FrontEndTest, WindowSizeButtonsCentreOnTheChosenSizeAndStoreIt)
{
    PlaceObject(obj_Player_Info, 0, 0);
    StandIn(obj_Player_Info, {});
    EmptyRooms({FrontEnd});
    SpyOn("room_restart");
    std::vector<double> ys;
    // The native size starts at -2 and the window size at -1, so the comparisons at the end fail
    // if the callback never ran.
    double x = -1, w = -1, h = -1, set = -1, forcedW = -1, forcedH = -1, exitSet = -1, nativeW = -2, nativeH = -2;
    double windowW = -1, windowH = -1;
    OnCreate([] {
        global.window_width = 800;
        global.window_height = 480;
    });
    Steps([&](int step) {
        if (step != 2) return;
        Value info = instance_find(obj_Player_Info, 0);
        of(info)[fe::resolution_set] = 0;
        for (int32_t object : {obj_Setting_Native, obj_Setting_Original, obj_Force_Max, obj_Setting_Exit}) {
            // Placed well away from the expected spots, so the positions read back come from the
            // buttons' own creation code.
            Value button = instance_create(624, 464, object);
            ys.push_back(Value(of(button)[kit::vars::y]).Real());
            x = Value(of(button)[kit::vars::x]).Real();
        }
        Value exit = instance_find(obj_Setting_Exit, 0);
        // The exit button is clicked first, while resolution_set is still 0, to show that leaving
        // does not mark a size as chosen. The next click does set it.
        Perform(exit, ev_mouse, 4);
        exitSet = Value(of(info)[fe::resolution_set]).Real();
        g_Core.pendingRoom = ROOM_NONE;
        Perform(instance_find(obj_Setting_Original, 0), ev_mouse, 4);
        g_Core.pendingRoom = ROOM_NONE;
        w = Value(global.window_width).Real();
        h = Value(global.window_height).Real();
        set = Value(of(info)[fe::resolution_set]).Real();
        Perform(instance_find(obj_Force_Max, 0), ev_mouse, 4);
        g_Core.pendingRoom = ROOM_NONE;
        forcedW = Value(global.window_width).Real();
        forcedH = Value(global.window_height).Real();
        Perform(instance_find(obj_Setting_Native, 0), ev_mouse, 4);
        nativeW = Value(global.window_width).Real();
        nativeH = Value(global.window_height).Real();
        windowW = Value(window_get_width()).Real();
        windowH = Value(window_get_height()).Real();
        g_Core.pendingRoom = ROOM_NONE;
    });
    RunCatalogue(3);
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_EQ(x, 400);
    // The centre is half of the stored 800 x 480, that is 400, 240. The buttons sit evenly around
    // it, at 76, 190.8, 289.2 and 404 from top to bottom.
    EXPECT_NEAR(ys[0], 240 - 164, 1e-4);
    EXPECT_NEAR(ys[1], 240 - 49.2, 1e-4);
    EXPECT_NEAR(ys[2], 240 + 49.2, 1e-4);
    EXPECT_NEAR(ys[3], 240 + 164, 1e-4);
    EXPECT_EQ(exitSet, 0);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(forcedW, 1280);
    EXPECT_EQ(forcedH, 800);
    // The native choice takes the window's size but is capped at 1280 x 800: a 1920 x 1080 window
    // would store 1280 and 800, a 1024 x 600 one its own size.
    EXPECT_EQ(nativeW, std::min(windowW, 1280.0));
    EXPECT_EQ(nativeH, std::min(windowH, 800.0));
    // Four clicks but three restarts, as many as there are size buttons.
    EXPECT_EQ(CallsOf("room_restart").size(), 3u);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(FrontEndTest, KeyBindingListLaysOutARectanglePerLine)
{
    MenuFile("keybinding", Labels(9, "Key"));
    double rects = -1, entries = -1, top8 = -1, bottom8 = -1, step = -1, right = -1;
    OnCreate([] { StartSettings(); });
    // The parameter is called s because step is the outer local that receives the list's line
    // height.
    Steps([&](int s) {
        if (s != 2) return;
        Value list = instance_create(100, 40, obj_Menu_Key_Bindings);
        entries = Value(array_length_1d(of(list)[fe::commas])).Real();
        rects = Value(array_length_1d(of(list)[fe::active_lx])).Real();
        step = Value(of(list)[fe::text_step]).Real();
        top8 = Value(of(list)[fe::active_ly][8]).Real();
        bottom8 = Value(of(list)[fe::active_ry][8]).Real();
        right = Value(of(list)[fe::active_rx][0]).Real();
    });
    RunCatalogue(3);
    EXPECT_EQ(entries, 9);
    EXPECT_EQ(rects, 9);
    EXPECT_EQ(top8, 40 + 8 * step + 8 * 5);
    EXPECT_EQ(bottom8, top8 + step);
    EXPECT_EQ(right, 394);
}

TEST_F(FrontEndTest, TitleScreenOnALaterVisitConfirmsItselfAndSavesSettingsAtGameEnd)
{
    Controllers();
    ShippedMenus();
    SpyOn("audio_play_sound");
    SpyOn("ini_open");
    Value title, menu;
    double menuOnAt = -1, mainMenus = -1, hud = -1, released = -1;
    OnCreate([] {
        TitleSettings();
    });
    Steps([&](int step) {
        if (step == 2) {
            // Must be set before the title is created, as this is what makes the visit a later
            // one. HUD_CREATE is raised so that its clearing to 0 can be seen.
            fe::g_START_MENU_ON = 1;
            global.HUD_CREATE = 1;
            title = instance_create(0, 0, obj_Start_Menu);
            menu = Value(of(title)[fe::main_menu]);
            hud = Value(global.HUD_CREATE).Real();
            mainMenus = Value(instance_number(obj_Main_Menu)).Real();
        }
        // Keeps the first step at which the menu is on; the test for a negative value stops later
        // steps from overwriting it.
        if (step > 2 && menuOnAt < 0 && Value(of(menu)[AM_ON]) == 1) menuOnAt = step;
        if (step == 6) {
            Click(10, 10); // a release after the start changes nothing
            // Only records that the click step was reached. That the click had no effect shows in
            // the press sound count, which stays at 1.
            released = 1;
        }
        // Ends the game before the 12 steps are over, so that the settings are written by the
        // game-end path checked below.
        if (step == 8) game_end();
    });
    RunCatalogue(12);
    EXPECT_EQ(mainMenus, 1);
    EXPECT_EQ(hud, 0);
    EXPECT_EQ(menuOnAt, 4); // alarm 0 of two steps set in the Create of step 2 fires in step 4
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 1);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(Called("ini_open", "settings/cv_settings.ini"));
    EXPECT_NE(console.find("Window width: "), std::string::npos);
}
