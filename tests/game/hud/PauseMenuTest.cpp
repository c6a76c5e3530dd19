// The pause menu frame: the line composed once per opening (tip, all tips done, error), the panel and its
// button menu kept in place, the pointer hidden, and each resumed pause added to the paused time.
#include "tests/game/hud/HudFixture.h"

TEST_F(HudTest, PauseMenuComposesItsLineOncePerOpeningAndKeepsTheButtonMenuOnThePanel)
{
    Controllers();
    PhysicsWorld(); // as a mission room has: the pause stops it
    struct Opening {
        std::string line;
        double visible = -1, buttonsOn = -1, cursor = 0;
    };
    std::vector<Opening> openings;
    std::string lineAfterTipChange;
    double closedVisible = -1, x = 0, y = 0, expectX = 1, expectY = 1, buttonX = 0, buttonY = 0, fullX = 0, fullY = 0;
    Value menu;
    InGameMenuFile();
    OnCreate([] {
        StartSettings(); // the language the in-game menu reads its labels in
        global.FULLSCREEN = 0;
        hn::g_PMENU = 0;
        CallScript("setup_Particle_Systems");
    });
    Steps([&](int step) {
        Value buttons = menu.IsUndefined() ? Value(noone) : Value(of(menu)[pause_menu]);
        auto seen = [&] {
            openings.push_back({Value(of(menu)[mission_tip]).Text(), Value(of(menu)[visible]).Real(),
                                Value(of(buttons)[hn::AM_ON]).Real(), Value(cursor_sprite).Real()});
        };
        switch (step) {
        case 1:
            {
                Value tips;
                for (int i = 0; i < 4; ++i) tips[i] = "tip " + std::to_string(i);
                of(obj_Objective_Controller)[mission_tip] = tips;
            }
            cursor_sprite = spr_green_cursor;
            menu = instance_create(0, 0, obj_Pause_Menu);
            of(menu)[current_tip] = 3;
            // The pause key: the game is paused, and the menu's events still run.
            hn::g_PMENU = 1;
            CallScript("game_pause", {1});
            break;
        case 3:
            seen();
            x = Value(of(menu)[kit::vars::x]).Real();
            y = Value(of(menu)[kit::vars::y]).Real();
            expectX = Value(window_get_width()).Real() * 0.5 - 256;
            expectY = Value(window_get_height()).Real() * 0.5 - 190;
            buttonX = Value(of(buttons)[kit::vars::x]).Real();
            buttonY = Value(of(buttons)[kit::vars::y]).Real();
            of(menu)[current_tip] = 4; // while open: shown at the next opening
            break;
        case 4:
            lineAfterTipChange = Value(of(menu)[mission_tip]).Text();
            hn::g_PMENU = 0;
            break;
        case 5:
            closedVisible = Value(of(menu)[visible]).Real();
            hn::g_PMENU = 1;
            break;
        case 7:
            seen();
            global.FULLSCREEN = 1;
            of(menu)[kit::vars::ERROR] = 1;
            of(menu)[error_msg] = "Gamepad has become disconnected.";
            hn::g_PMENU = 0;
            break;
        case 8:
            fullX = Value(of(menu)[kit::vars::x]).Real();
            fullY = Value(of(menu)[kit::vars::y]).Real();
            hn::g_PMENU = 1;
            break;
        case 10: seen(); break;
        default: break;
        }
    });
    RunCatalogue(10);
    ASSERT_EQ(openings.size(), 3u);
    EXPECT_EQ(openings[0].line, "MISSION: tip 3");
    EXPECT_EQ(openings[1].line, "MISSION COMPLETE!");
    EXPECT_EQ(openings[2].line, "ERROR: Gamepad has become disconnected.");
    for (const Opening& o : openings) {
        EXPECT_EQ(o.visible, 1);
        EXPECT_EQ(o.buttonsOn, 1);
        EXPECT_EQ(o.cursor, -4);
    }
    EXPECT_EQ(lineAfterTipChange, "MISSION: tip 3");
    EXPECT_EQ(closedVisible, 0);
    EXPECT_EQ(x, expectX);
    EXPECT_EQ(y, expectY);
    EXPECT_EQ(buttonX, x + 100);
    EXPECT_EQ(buttonY, y + 52);
    EXPECT_EQ(fullX, expectX - 320);
    EXPECT_EQ(fullY, expectY - 180);
    EXPECT_TRUE(NoErrors()) << console;
}

// Opened, then resumed through the in-game menu's user event 0: the pause's length goes into the
// controller's paused time, on top of what it held.
TEST_F(HudTest, PauseMenuAddsEachResumedPauseToThePausedTime)
{
    Controllers();
    double start = 0, stop = 0, total = 0;
    Value menu;
    InGameMenuFile();
    OnCreate([] {
        StartSettings(); // the language the in-game menu reads its labels in
        hn::g_PMENU = 0;
        global.FULLSCREEN = 0;
    });
    Steps([&](int step) {
        if (step == 1) {
            of(obj_ControlPanel)[pause_time] = 1000;
            Value tips;
            tips[0] = "the only tip";
            of(obj_Objective_Controller)[mission_tip] = tips;
            menu = instance_create(0, 0, obj_Pause_Menu);
            hn::g_PMENU = 1;
        } else if (step == 8) {
            hn::g_PMENU = 0;
            WITH(menu) { event_user(0); }
            start = Value(of(menu)[hn::pause_start_time]).Real();
            stop = Value(of(menu)[hn::pause_stop_time]).Real();
            total = Value(of(obj_ControlPanel)[pause_time]).Real();
        }
    });
    RunCatalogue(8);
    EXPECT_GT(start, 0);
    EXPECT_GT(stop, start);
    EXPECT_EQ(total, 1000 + stop - start);
}
