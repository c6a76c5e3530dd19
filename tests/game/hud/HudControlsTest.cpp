// The thumb sticks and the menu button: their places and looks at creation, the four-animation state
// machine, a stick switched on and off by its alarms with its screen lit in between and its bone measured
// for the mission controller, and their drawing in the GUI layer.
#include "tests/game/hud/HudFixture.h"

using namespace kit;

TEST_F(HudTest, TheControlsStartOffInTheirCorners)
{
    struct Seen {
        double x = -1, y = -1, scale = -1, state = -1;
        std::string look, second, screen;
    };
    Seen flight, turret, menu, touchMenu;
    double w = 0, h = 0;
    OnCreate([&] {
        MissionSettings();
        w = Value(window_get_width()).Real();
        h = Value(window_get_height()).Real();
        auto seen = [](const Value& c) {
            return Seen{Value(of(c)[x]).Real(), Value(of(c)[y]).Real(), Value(of(c)[image_xscale]).Real(),
                        Value(of(c)[STATE]).Real(), Animation(c), Animation(c, 1), Attachment(c, "Screen")};
        };
        flight = seen(instance_create(5, 5, obj_Hud_Thumb_Flight));
        turret = seen(instance_create(5, 5, obj_Hud_Thumb_Turret));
        menu = seen(instance_create(5, 5, obj_Hud_Menu));
        global.MOBILE_CONTROLS = 1;
        touchMenu = seen(instance_create(5, 5, obj_Hud_Menu));
    });
    RunCatalogue(1);
    EXPECT_EQ(flight.x, 0);
    EXPECT_EQ(flight.y, h);
    EXPECT_EQ(turret.x, w);
    EXPECT_EQ(turret.y, h);
    EXPECT_EQ(menu.x, w);
    EXPECT_EQ(menu.y, 0);
    for (const Seen* s : {&flight, &turret, &menu}) {
        EXPECT_EQ(s->state, 0);
        EXPECT_EQ(s->look, "off_idle");
    }
    EXPECT_EQ(flight.screen, ""); // dark
    EXPECT_EQ(turret.screen, "");
    EXPECT_EQ(flight.scale, 1);
    EXPECT_NEAR(menu.scale, 1.3, 1e-6); // mouse and keyboard
    EXPECT_EQ(touchMenu.scale, 1);
    EXPECT_EQ(menu.second, "aft_off");
    EXPECT_EQ(touchMenu.second, "aft_off");
}

// The animation that ended and STATE choose the next; a STATE other than 0 or 1 starts nothing new.
TEST_F(HudTest, TheEndOfEachAnimationPicksTheNextByState)
{
    struct Case {
        const char* ended;
        int state;
        const char* next;
    };
    const Case cases[] = {
        {"off", 0, "off_idle"},     {"off", 1, "on"},         {"on", 0, "off"},        {"on", 1, "on_idle"},
        {"off_idle", 0, "off_idle"}, {"off_idle", 1, "on"},    {"on_idle", 0, "off"},   {"on_idle", 1, "on_idle"},
        {"on", 2, "on"},            {"on_idle", -1, "on_idle"},
    };
    std::vector<std::string> failures;
    OnCreate([&] {
        MissionSettings();
        Value menu = instance_create(0, 0, obj_Hud_Menu);
        for (const Case& c : cases) {
            WITH(menu) { skeleton_animation_set(c.ended); }
            of(menu)[STATE] = c.state;
            Perform(menu, ev_other, ev_animation_end);
            std::string next = Animation(menu);
            if (next != c.next)
                failures.push_back(std::string(c.ended) + " with " + std::to_string(c.state) + " gave " + next);
        }
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// At 30 steps a second every animation is a second long here: alarm 0 waits for the idle loop's end,
// "on" plays once and lights the screen, and the bone is measured for the controller in the same step;
// alarm 1 plays "off" at the next loop's end and darkens the screen when "off" ends.
TEST_F(HudTest, AStickSwitchedOnLightsItsScreenAndHandsItsBoneToTheController)
{
    StandIn(obj_ControlPanel, {});
    struct Seen {
        std::string look, screen;
        double x = 0, y = 0, zone = 0;
    };
    std::vector<Seen> seen{{}};
    Value stick, panel;
    double bx = 0, by = 0;
    OnCreate([&] {
        MissionSettings();
        panel = instance_create(0, 0, obj_ControlPanel);
        of(panel)[thumb_X] = -1;
        of(panel)[thumb_Y] = -1;
        of(panel)[collisionZone] = -1;
        stick = instance_create(0, 0, obj_Hud_Thumb_Flight);
        of(stick)[x] = 100;
        of(stick)[y] = 600;
        of(stick)[kit::vars::alarm][0] = 10;
    });
    int step = 0;
    OnStep([&] {
        ++step;
        if (step == 100) of(stick)[kit::vars::alarm][1] = 1;
        if (step == 62) {
            Value m = ds_map_create();
            WITH(stick) { skeleton_bone_state_get("Stick", m); }
            bx = Value(of(stick)[x]).Real() + Value(ds_map_find_value(m, "worldX")).Real();
            by = Value(of(stick)[y]).Real() + Value(ds_map_find_value(m, "worldY")).Real();
            ds_map_destroy(m);
        }
        seen.push_back({Animation(stick), Attachment(stick, "Screen"), Value(of(panel)[thumb_X]).Real(),
                        Value(of(panel)[thumb_Y]).Real(), Value(of(panel)[collisionZone]).Real()});
    });
    RunCatalogue(160);
    // On at step 10; the idle loop started at creation ends at step 30, "on" at step 60.
    EXPECT_EQ(seen[29].look, "off_idle");
    EXPECT_EQ(seen[30].look, "on");
    EXPECT_EQ(seen[30].screen, "");
    EXPECT_EQ(seen[59].look, "on");
    EXPECT_EQ(seen[60].look, "on_idle");
    EXPECT_EQ(seen[60].screen, "Screen1");
    EXPECT_EQ(seen[59].x, -1);
    EXPECT_DOUBLE_EQ(seen[60].x, bx); // the animation ends before the step's alarm pass
    EXPECT_DOUBLE_EQ(seen[60].y, by);
    EXPECT_DOUBLE_EQ(seen[60].zone, bx);
    EXPECT_GE(bx, 100);
    // Off at step 100: the loop that began at 90 ends at 120, "off" at 150, when the screen goes dark.
    EXPECT_EQ(seen[119].look, "on_idle");
    EXPECT_EQ(seen[120].look, "off");
    EXPECT_EQ(seen[149].screen, "Screen1");
    EXPECT_EQ(seen[150].look, "off_idle");
    EXPECT_EQ(seen[150].screen, "");
    EXPECT_TRUE(ConsoleHasNoErrors()) << console;
}

// The turret stick's warning is mirrored, the flight stick's not; the touch feedback is drawn while its
// alpha is above 0 and fades by 0.1 a drawing; while a video is recorded the sticks are drawn, the menu
// button is not.
TEST_F(HudTest, TheControlsDrawTheirWarningAndFadingTouchFeedback)
{
    SpyOn("draw_sprite_ext");
    SpyOn("draw_self");
    std::vector<std::vector<std::string>> flightWarning, turretWarning;
    std::vector<double> alphas;
    size_t selvesWhileRecording = 0;
    OnCreate([&] {
        MissionSettings();
        global.EDGE_WARNING_LEFT = 1;
        global.EDGE_WARNING_RIGHT = 1;
        global.Touch_Alpha_Right = 0.05;
        global.Touch_Alpha_Left = 0;
        global.TOUCH_RIGHT_X = 900;
        global.TOUCH_RIGHT_Y = 500;
        Value flight = instance_create(0, 0, obj_Hud_Thumb_Flight);
        Value turret = instance_create(0, 0, obj_Hud_Thumb_Turret);
        Value menu = instance_create(0, 0, obj_Hud_Menu);
        Perform(flight, ev_draw, ev_gui);
        flightWarning = CallsOf("draw_sprite_ext");
        Perform(turret, ev_draw, ev_gui);
        alphas.push_back(Value(global.Touch_Alpha_Right).Real());
        Perform(turret, ev_draw, ev_gui);
        alphas.push_back(Value(global.Touch_Alpha_Right).Real());
        turretWarning = CallsOf("draw_sprite_ext");
        global.RECORD_VIDEO = 1;
        size_t before = CallsOf("draw_self").size();
        for (const Value& c : {flight, turret, menu}) Perform(c, ev_draw, ev_gui);
        selvesWhileRecording = CallsOf("draw_self").size() - before;
    });
    RunCatalogue(1);
    const std::string warning = std::to_string(spr_Warning_Highlight), touch = std::to_string(spr_Thumb_Highlight);
    ASSERT_EQ(flightWarning.size(), 1u); // no feedback at alpha 0
    EXPECT_EQ(flightWarning[0][0], warning);
    EXPECT_EQ(flightWarning[0][4], "1");
    // The turret's two drawings: warning and feedback, then the warning alone.
    ASSERT_EQ(turretWarning.size(), 4u);
    EXPECT_EQ(turretWarning[1][0], warning);
    EXPECT_EQ(turretWarning[1][4], "-1");
    EXPECT_EQ(turretWarning[2][0], touch);
    EXPECT_EQ(turretWarning[2][2], "900");
    EXPECT_EQ(turretWarning[2][3], "500");
    EXPECT_EQ(turretWarning[2][8], "0.05");
    EXPECT_EQ(turretWarning[3][0], warning);
    EXPECT_NEAR(alphas[0], -0.05, 1e-9);
    EXPECT_NEAR(alphas[1], -0.05, 1e-9);
    EXPECT_EQ(selvesWhileRecording, 2u);
}
