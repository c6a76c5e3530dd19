// The four-mission title console: its layout and tracks by control scheme and view, the loadout and the
// variant flag it sets, the keyboard walk through its screens to the full-screen option and to a mission,
// and a press on a mission line.
#include "tests/game/frontend/consoles/ConsolesFixture.h"

namespace {
struct LiteLook {
    int scheme;
    double startMenu;
    std::string screen, buttons, title, start, key;
    double scale, step, spacing;
};
} // namespace

// Created on a 720-high view: each scheme's tracks, letter and layout; the loadout and IS_LITE every time.
TEST_F(ConsolesTest, LiteConsoleLooksByControlScheme)
{
    SpyOn("skeleton_animation_set_ext");
    SpyOn("skeleton_attachment_set");
    const std::vector<LiteLook> cases = {
        {kTouch, 0, "screen0", "buttons0", "title0", "start3", "m", 1.45, 39.15, 24},
        {kMouse, 0, "screen1", "buttons0", "title0", "start1", "k", 1, 27, 0},
        {kPad | kTouch, 0, "screen0", "buttons1", "title0", "start3", "m", 1.45, 39.15, 24},
        {kPad, 1, "screen1", "buttons0", "title1", "start2", "g", 1, 27, 0},
    };
    std::vector<std::vector<std::string>> tracks;
    std::vector<std::vector<double>> layouts;
    std::vector<std::string> keys;
    double lite = -1, ship = -1, skin = -1, gun = -1, secondary = -1;
    Console(kMouse, 720, [] {});
    Steps([&](int step) {
        if (step != 1) return;
        for (const LiteLook& c : cases) {
            global.GAMEPAD_CONTROLS = (c.scheme & kPad) ? 1 : 0;
            global.MOUSE_CONTROLS = (c.scheme & kMouse) ? 1 : 0;
            global.MOBILE_CONTROLS = (c.scheme & kTouch) ? 1 : 0;
            global.START_MENU_ON = c.startMenu;
            global.IS_LITE = 0;
            Value console = instance_create(40, 50, obj_Start_Lite);
            tracks.push_back({Track(1), Track(2), Track(3), Track(4), Track(5), Track(6)});
            keys.push_back(Slot("back") + "/" + Slot("select"));
            layouts.push_back({Real(console, text_step), Real(console, button_spacing),
                               Value(of(console)[image_xscale]).Real(), Real(console, exit_x), Real(console, exit_y),
                               Value(of(console)[x]).Real()});
            lite = Value(global.IS_LITE).Real();
            WITH(console) { instance_destroy(); }
        }
        ship = Value(of(obj_Player_Info)[player_Ship]).Real();
        skin = Value(of(obj_Player_Info)[player_skin]).Real();
        gun = Value(of(obj_Player_Info)[turret_gun_num]).Real();
        secondary = Value(of(obj_Player_Info)[secondary_num]).Real();
    });
    RunCatalogue(1);
    ASSERT_EQ(tracks.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const LiteLook& c = cases[i];
        EXPECT_EQ(tracks[i], (std::vector<std::string>{c.screen, c.buttons, c.title, c.start, "lights", "story0"})) << i;
        EXPECT_EQ(keys[i], "back_" + c.key + "/select_" + c.key) << i;
        EXPECT_NEAR(layouts[i][0], c.step, 1e-9) << i;
        EXPECT_EQ(layouts[i][1], c.spacing) << i;
        EXPECT_NEAR(layouts[i][2], c.scale, 1e-6) << i;
        EXPECT_EQ(layouts[i][3], 40) << i; // the exit area starts where the console was made
        EXPECT_EQ(layouts[i][4], 50) << i;
        EXPECT_EQ(layouts[i][5], 640) << i; // moved to the view's top centre
    }
    EXPECT_EQ(lite, 1);
    EXPECT_EQ(ship, 2);
    EXPECT_EQ(skin, 2);
    EXPECT_EQ(gun, 0);
    EXPECT_EQ(secondary, 4);
    EXPECT_TRUE(NoErrors()) << console;
}

// A view exactly 500 high is not tall: touch keeps scale 1 and rows 27 high, 51 apart; the line areas
// follow the bone "Screen" three steps after creation.
TEST_F(ConsolesTest, LiteConsoleOnAShortViewLaysItsLinesFromTheScreenBone)
{
    Drawing(); // the skeleton posed, so that its bones have their places
    SpyOn("skeleton_animation_set_ext");
    kit::Value lite;
    std::vector<std::vector<double>> areas;
    double tx = -1, ty = -1, scale = -1, before = -1;
    std::string screen;
    Console(kTouch, 500, [&] { lite = instance_create(0, 0, obj_Start_Lite); });
    Steps([&](int step) {
        if (step == 1) {
            screen = Track(1);
            before = Real(lite, text_y);
        }
        if (step != 4) return;
        tx = Real(lite, text_x);
        ty = Real(lite, text_y);
        scale = Value(of(lite)[image_xscale]).Real();
        for (int i = 0; i < 6; ++i)
            areas.push_back({Value(of(lite)[con::but_lx][i]).Real(), Value(of(lite)[con::but_ly][i]).Real(),
                             Value(of(lite)[con::but_rx][i]).Real(), Value(of(lite)[con::but_ry][i]).Real()});
    });
    RunCatalogue(4);
    EXPECT_EQ(screen, "screen0");
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(before, 0);
    EXPECT_NE(ty, 0); // the bone has been read
    ASSERT_EQ(areas.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(areas[size_t(i)], (std::vector<double>{tx, ty + 51 * i, tx + 200, ty + 51 * i + 27})) << i;
    EXPECT_TRUE(NoErrors()) << console;
}

// The keyboard through the screens: title, instructions, the list; down to "Options", the full-screen
// line switched twice and once more, "Cancel" back to the setting of the opening; then up past the top to
// "Mission 4", which briefs mission 5 with its loadout.
TEST_F(ConsolesTest, LiteConsoleKeysReachTheFullScreenOptionAndAMission)
{
    double brief = -1, briefing = -1, ship = -1, gun = -1, secondary = -1, story = -1;
    // What the mission wrote, read as it asks for the briefing room.
    SpyOn("room_goto", [&] {
        brief = Value(of(obj_Objective_Controller)[current_briefing]).Real();
        briefing = Value(of(obj_Objective_Controller)[BRIEFING]).Real();
        ship = Value(of(obj_Player_Info)[player_Ship]).Real();
        gun = Value(of(obj_Player_Info)[turret_gun_num]).Real();
        secondary = Value(of(obj_Player_Info)[secondary_num]).Real();
        story = Value(global.num_Story).Real();
    });
    SpyOn("audio_play_sound");
    EmptyRooms({rm_Briefing});
    kit::Value lite;
    std::vector<double> modes;
    std::vector<std::string> lines;
    std::vector<double> fullscreen, windowFull;
    double selectedAfterCancel = -1;
    Console(kMouse, 720, [&] {
        global.FULLSCREEN = 0;
        lite = instance_create(0, 0, obj_Start_Lite);
    });
    // Keys by step (each seen in the next step), and what to read after it.
    const std::vector<int> keys = {vk_enter, vk_enter, vk_down, vk_down, vk_down, vk_down, vk_enter,
                                   vk_enter, vk_enter, vk_down, vk_enter, vk_up, vk_up, vk_up, vk_enter};
    Steps([&](int step) {
        int k = step - 4;
        if (k >= 1 && k < int(keys.size())) {
            modes.push_back(Real(lite, SCREENMODE));
            fullscreen.push_back(Value(global.FULLSCREEN).Real());
            windowFull.push_back(Value(window_get_fullscreen()).Real());
            lines.push_back(Value(of(lite)[options_list][0]).String());
        }
        if (k == 12) selectedAfterCancel = Real(lite, fe::selected);
        if (k >= 0 && k < int(keys.size())) Press(keys[size_t(k)]);
    });
    RunCatalogue(4 + int(keys.size()) + 1);
    // After each key: start, instructions, list (x4 downs), options, full screen on, off, on (after a down
    // the line is 1 "Cancel"), cancel back to the list, ups, the mission.
    EXPECT_EQ(modes, (std::vector<double>{1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2}));
    EXPECT_EQ(lines[7], "Fullscreen - ON");
    EXPECT_EQ(lines[8], "Fullscreen - OFF");
    EXPECT_EQ(fullscreen[7], 1);
    EXPECT_EQ(windowFull[7], 1); // the window asked for full screen
    EXPECT_EQ(fullscreen[8], 0);
    EXPECT_EQ(windowFull[8], 0);
    EXPECT_EQ(fullscreen[10], 0); // "Cancel" with the setting of the opening
    EXPECT_EQ(lines[10], "Fullscreen - OFF");
    EXPECT_EQ(selectedAfterCancel, 5); // back on "Mission 1", then up past the top to "Exit Game"
    EXPECT_EQ(brief, 5);
    EXPECT_EQ(briefing, 1);
    EXPECT_EQ(ship, 4);
    EXPECT_EQ(gun, 2);
    EXPECT_EQ(secondary, 2);
    EXPECT_EQ(story, 1);
    EXPECT_EQ(Visited(), (std::vector<std::string>{std::to_string(rm_Briefing)}));
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 7);
    EXPECT_EQ(Sounds(snd_FE_Menu_Tick), 8);
    EXPECT_TRUE(NoErrors()) << console;
}

// In the mission list a press outside every line does nothing, not even a sound; a press on line 1 briefs
// mission 3 with its loadout.
TEST_F(ConsolesTest, LiteConsolePressOnAMissionLine)
{
    Drawing();
    double brief = -1, ship = -1, gun = -1, secondary = -1;
    SpyOn("room_goto", [&] {
        brief = Value(of(obj_Objective_Controller)[current_briefing]).Real();
        ship = Value(of(obj_Player_Info)[player_Ship]).Real();
        gun = Value(of(obj_Player_Info)[turret_gun_num]).Real();
        secondary = Value(of(obj_Player_Info)[secondary_num]).Real();
    });
    SpyOn("audio_play_sound");
    EmptyRooms({rm_Briefing});
    kit::Value lite;
    int soundsBefore = -1, soundsAfterMiss = -1;
    double selectedAfterMiss = -1;
    Console(kMouse, 720, [&] { lite = instance_create(0, 0, obj_Start_Lite); });
    // The press in room pixels, scaled to the window (it may be held smaller than the room).
    auto press = [](double rx, double ry) {
        double w = Value(window_get_width()).Real(), h = Value(window_get_height()).Real();
        Click(int(std::lround(rx * (w > 0 ? w / 1280 : 1))), int(std::lround(ry * (h > 0 ? h / 720 : 1))));
    };
    Steps([&](int step) {
        if (step == 4 || step == 5) Press(vk_enter);
        if (step == 7) {
            soundsBefore = Sounds(snd_FE_Button_Press);
            press(Real(lite, text_x) + 100, Real(lite, text_y) + 6 * 27 + 40); // below the last line
        }
        if (step == 9) {
            soundsAfterMiss = Sounds(snd_FE_Button_Press);
            selectedAfterMiss = Real(lite, fe::selected);
            press(Real(lite, text_x) + 100, Real(lite, text_y) + 27 + 13); // the middle of line 1
        }
    });
    RunCatalogue(11);
    if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0);
    EXPECT_EQ(soundsBefore, 2);
    EXPECT_EQ(soundsAfterMiss, 2);
    EXPECT_EQ(selectedAfterMiss, 0);
    EXPECT_EQ(brief, 3);
    EXPECT_EQ(ship, 2);
    EXPECT_EQ(gun, 0);
    EXPECT_EQ(secondary, 4);
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 3);
}
