// The hub computer: the default choice handed to the controller in the first step, the planet of the
// story's mission, pad and key navigation with its delay, presses on hotspots, rows and the confirm button,
// the room change, and the drawing of texts, menu and pointer.
#include "tests/game/frontend/hubs/HubsFixture.h"

TEST_F(HubsTest, EnteringTheHubHandsOverTheCurrentMissionAndItsPlanet)
{
    struct Case {
        double story, current, cap;
        std::string planet;
    };
    const std::vector<Case> cases = {
        {0, 9, 9, "2"},  // past the row's end: its last column
        {0, -1, 8, "0"}, // below 0: column 0
        {0, 5, 2, "1"},  // past the cap: the cap's column
        {1, 9, 11, "3"},
    };
    SpyOn("skeleton_attachment_set");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.story << " " << c.current);
        size_t before = SlotWrites("Planet").size();
        kit::Value pc;
        double briefing = -1, flag = -1, target = -1;
        std::string title, description;
        Setting(kMouse, c.story, c.current, c.cap);
        more = [&] { pc = instance_create(640, 328, obj_Hub_PC); };
        Steps([&](int step) {
            if (step != 1) return;
            briefing = Real(controller, hub::current_briefing);
            flag = Real(controller, hub::BRIEFING);
            target = Real(pc, hub::target_room);
            title = Text(pc, hub::display_text);
            description = Text(pc, hub::description_text);
        });
        RunCatalogue(1);
        std::vector<std::string> planets = SlotWrites("Planet");
        ASSERT_EQ(planets.size(), before + 1);
        EXPECT_EQ(planets.back(), c.planet);
        EXPECT_EQ(briefing, c.current);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(target, rm_Briefing);
        EXPECT_EQ(title, "Briefing Room");
        EXPECT_EQ(description, "Recieve mission briefing and blast into action.");
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Keys step through the four entries with wrap-around and take a press only every sixth step (the first
// refresh reloads the delay); the pad does the same with buttons held.
TEST_F(HubsTest, PadAndKeysStepThroughTheMenuEverySixSteps)
{
    for (int scheme : {int(kMouse), int(kPad)}) {
        SCOPED_TRACE(scheme);
        kit::Value pc;
        std::vector<double> seen;
        Setting(scheme);
        more = [&] { pc = instance_create(640, 328, obj_Hub_PC); };
        Steps([&](int step) {
            seen.push_back(Real(pc, hub::selected));
            if (scheme == kMouse) {
                Press(step < 12 ? vk_down : vk_up); // pressed anew every step
            } else {
                if (step == 1) of(pc)[hub::selected] = 3;
                Pad({step < 6 ? gp_padd : gp_padu}); // held
            }
        });
        RunCatalogue(18);
        ASSERT_EQ(seen.size(), 18u);
        // seen[k] is step k + 1; the first press is taken in step 6, then every sixth step.
        if (scheme == kMouse) {
            EXPECT_EQ(seen[4], 0);
            EXPECT_EQ(seen[5], 1);
            EXPECT_EQ(seen[10], 1);
            EXPECT_EQ(seen[11], 2);
            EXPECT_EQ(seen[17], 1); // up from 2
        } else {
            EXPECT_EQ(seen[4], 3);
            EXPECT_EQ(seen[5], 0);  // down from 3 wraps to 0
            EXPECT_EQ(seen[11], 3); // up from 0 wraps to 3
        }
    }
}

// Alarm 11 lays six menu rows 130 wide under the "Menu" bone, 27 apart (47 under touch).
TEST_F(HubsTest, MenuRowsLieUnderTheMenuBone)
{
    for (int scheme : {int(kMouse), int(kTouch)}) {
        kit::Value pc;
        std::vector<double> tops, widths;
        double menuY = 0, drawText = -1, before = -1;
        Setting(scheme);
        more = [&] { pc = instance_create(640, 328, obj_Hub_PC); };
        Steps([&](int step) {
            if (step == 2) before = Real(pc, hub::DRAW_TEXT);
            if (step != 3) return;
            drawText = Real(pc, hub::DRAW_TEXT);
            menuY = Real(pc, hub::menu_y);
            for (int i = 0; i < 6; ++i) {
                tops.push_back(Value(of(pc)[hub::but_ly][i]).Real() - menuY);
                widths.push_back(Value(of(pc)[hub::but_rx][i]).Real() - Value(of(pc)[hub::but_lx][i]).Real());
            }
        });
        RunCatalogue(3);
        double gap = scheme == kTouch ? 47 : 27;
        EXPECT_EQ(before, 0);
        EXPECT_EQ(drawText, 1);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(tops[size_t(i)], i * gap);
            EXPECT_EQ(widths[size_t(i)], 130);
        }
    }
}

// Presses: before the hit areas one near the origin picks the bar; outside every hotspot the choice becomes
// -1 and the texts stay; on menu row 4 the shop, which goes nowhere; the confirm button leaves for the
// destination last shown, but a finished mission's briefing is not entered.
TEST_F(HubsTest, PressesChooseHotspotsRowsAndConfirm)
{
    Drawing(); // clicks in window pixels, the window open (ClickRoom)
    SpyOn("room_goto");
    SpyOn("skeleton_attachment_set");
    EmptyRooms({rm_Logs, rm_Briefing});
    kit::Value pc;
    std::vector<double> chosen;
    std::vector<std::string> titles;
    Setting(kMouse, 0, 1, 8, 1); // the story's mission is finished
    more = [&] { pc = instance_create(640, 328, obj_Hub_PC); };
    Steps([&](int step) {
        if (!instance_exists(pc)) return;
        chosen.push_back(Real(pc, hub::selected));
        titles.push_back(Text(pc, hub::display_text));
        if (step == 1) ClickRoom(12, 12);   // seen in step 2: all six hotspots still at the origin
        if (step == 3) LayOut(pc);      // after Alarm 11 of this step
        if (step == 4) ClickRoom(150, 200); // outside everything
        if (step == 6) ClickRoom(710, 400 + 27 * 4 + 3); // menu row 4
        if (step == 8) ClickRoom(180, 340); // the confirm button: the shop goes nowhere
        if (step == 10) ClickRoom(100, 100); // the briefing room's hotspot
        if (step == 16) Press(vk_enter); // confirmed once the key delay is over: the mission is finished
        if (step == 19) ClickRoom(300, 100); // the cabin
        if (step == 21) ClickRoom(180, 300); // confirmed at the button's top edge
    });
    RunCatalogue(24);
    ASSERT_GE(chosen.size(), 22u);
    EXPECT_EQ(chosen[1], 5);  // step 2
    EXPECT_EQ(chosen[4], -1); // step 5
    EXPECT_EQ(titles[5], "Bar"); // the texts stay
    EXPECT_EQ(chosen[6], 4);  // step 7
    EXPECT_EQ(titles[7], "Shop");
    EXPECT_EQ(chosen[10], 0);
    EXPECT_EQ(titles[11], "Briefing Room");
    EXPECT_EQ(chosen[19], 2);
    EXPECT_EQ(Rooms(), (std::vector<std::string>{std::to_string(rm_Logs)}));
    std::vector<std::string> bar = SlotWrites("room5");
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), "5_On"); // only the five others are turned off again
    EXPECT_TRUE(NoErrors()) << console;
}

// Drawing: with a pad, the pointer at row 2 and the pad's glyph 16 to its right; a finished mission's
// "Briefing" in green; under touch no menu at all.
TEST_F(HubsTest, TheMenuShowsThePointerAndTheGlyphs)
{
    struct Case {
        int scheme;
        double done;
        size_t pointers, glyphsA, glyphsE;
        bool green;
    };
    const std::vector<Case> cases = {{kPad, 0, 1, 1, 0, false}, {kPad | kMouse, 1, 1, 1, 1, true}, {kTouch, 0, 0, 0, 0, false}};
    Drawing();
    SpyOn("draw_sprite");
    SpyOn("draw_set_colour");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        size_t before = CallsOf("draw_sprite").size(), coloursBefore = CallsOf("draw_set_colour").size();
        kit::Value pc;
        double mx = 0, my = 0;
        Setting(c.scheme, 0, 1, 8, c.done);
        more = [&] { pc = instance_create(640, 328, obj_Hub_PC); };
        Steps([&](int step) {
            if (step == 3) {
                of(pc)[hub::selected] = 2;
                mx = Real(pc, hub::menu_x);
                my = Real(pc, hub::menu_y);
            }
        });
        RunCatalogue(4);
        std::vector<std::vector<std::string>> sprites = CallsOf("draw_sprite");
        std::vector<std::vector<std::string>> pointers, glyphsA, glyphsE;
        for (size_t i = before; i < sprites.size(); ++i) {
            if (sprites[i][0] == std::to_string(spr_Menu_Pointer)) pointers.push_back(sprites[i]);
            if (sprites[i][0] == std::to_string(spr_Menu_A)) glyphsA.push_back(sprites[i]);
            if (sprites[i][0] == std::to_string(spr_Menu_E)) glyphsE.push_back(sprites[i]);
        }
        // Drawn in the frame after the choice was set (step 3's frame already shows it).
        EXPECT_EQ(pointers.empty() ? 0 : 1, c.pointers ? 1 : 0);
        EXPECT_EQ(glyphsA.empty() ? 0 : 1, c.glyphsA ? 1 : 0);
        EXPECT_EQ(glyphsE.empty() ? 0 : 1, c.glyphsE ? 1 : 0);
        if (!pointers.empty()) {
            EXPECT_EQ(std::stod(pointers.back()[2]), mx + 100);
            EXPECT_EQ(std::stod(pointers.back()[3]), my + 6 + 2 * 27);
        }
        if (!glyphsA.empty()) {
            EXPECT_EQ(std::stod(glyphsA.back()[2]), mx + 116);
        }
        if (!glyphsE.empty()) {
            EXPECT_EQ(std::stod(glyphsE.back()[2]), mx + 132);
        }
        bool green = false;
        std::vector<std::vector<std::string>> colours = CallsOf("draw_set_colour");
        for (size_t i = coloursBefore; i < colours.size(); ++i) green = green || colours[i][0] == std::to_string(c_green);
        EXPECT_EQ(green, c.green);
    }
}
