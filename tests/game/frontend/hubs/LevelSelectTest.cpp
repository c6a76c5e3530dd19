// The level select: buttons unlocked at room start by the level reached, a click on an unlocked one hands
// its level to the controller and goes to its room, a locked one is dimmed under a padlock.
#include "tests/game/frontend/hubs/HubsFixture.h"

TEST_F(HubsTest, LevelButtonsUnlockByTheLevelReached)
{
    struct Case {
        double unlocked, debug;
        std::vector<double> open; // for the levels below
    };
    const std::vector<double> levels = {1, 2, 3, 4, -1, 0};
    const std::vector<Case> cases = {
        {3, 0, {1, 1, 1, 0, 1, 1}},
        {-1, 0, {0, 0, 0, 0, 1, 0}},
        {0, 1, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        std::vector<kit::Value> buttons;
        std::vector<double> open;
        Setting(kMouse);
        more = [&] {
            hub::g_unlocked_level = c.unlocked;
            hub::g_DEBUG_LEVEL_UNLOCK = c.debug;
            buttons.clear();
            for (double level : levels) {
                kit::Value b = instance_create(100, 100, obj_Level_Select);
                of(b)[hub::level_num] = level;
                buttons.push_back(b);
            }
        };
        Steps([&](int step) {
            if (step != 1) return;
            for (const kit::Value& b : buttons) open.push_back(Real(b, hub::UNLOCKED));
        });
        RunCatalogue(1);
        EXPECT_EQ(open, c.open);
    }
}

// With level 3 reached, a click on level 4 does nothing; on level 2 it plays the sound, names briefing 2
// and goes to the briefing room.
TEST_F(HubsTest, AClickOnAnUnlockedLevelGoesToItsBriefing)
{
    Drawing(); // clicks in window pixels, the window open (ClickRoom)
    SpyOn("room_goto");
    SpyOn("audio_play_sound");
    EmptyRooms({rm_Briefing});
    PersistentHarness();
    double briefing = -1, flag = -1, lockedBriefing = -1;
    Setting(kMouse);
    more = [&] {
        hub::g_unlocked_level = 3;
        hub::g_DEBUG_LEVEL_UNLOCK = 0;
        for (auto [level, x] : {std::pair{2.0, 144}, std::pair{4.0, 304}}) {
            kit::Value b = instance_create(x, 112, obj_Level_Select);
            of(b)[hub::level_num] = level;
            of(b)[hub::target_room] = rm_Briefing;
        }
    };
    Steps([&](int step) {
        if (step == 2) ClickRoom(304, 112);
        if (step == 3) {
            lockedBriefing = Real(controller, hub::current_briefing);
            ClickRoom(144, 112);
        }
        if (step == 4) {
            briefing = Real(controller, hub::current_briefing);
            flag = Real(controller, hub::BRIEFING);
        }
    });
    RunCatalogue(5);
    EXPECT_EQ(lockedBriefing, -1);
    EXPECT_EQ(briefing, 2);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Rooms(), (std::vector<std::string>{std::to_string(rm_Briefing)}));
    EXPECT_EQ(Sounds(snd_Menu_1), 1);
    EXPECT_TRUE(NoErrors()) << console;
}

// Drawing: the number in lime (the test level's label in aqua), and over a locked button the dimming
// rectangle and the padlock; a banner draws its text at 5, 5 from its corner.
TEST_F(HubsTest, LockedButtonsAreDimmedUnderAPadlock)
{
    Drawing();
    SpyOn("draw_text");
    SpyOn("draw_sprite");
    SpyOn("draw_rectangle_colour");
    Setting(kMouse);
    more = [&] {
        hub::g_unlocked_level = 1;
        hub::g_DEBUG_LEVEL_UNLOCK = 0;
        for (auto [level, x] : {std::pair{1.0, 100}, std::pair{5.0, 300}, std::pair{0.0, 500}, std::pair{-1.0, 700}}) {
            kit::Value b = instance_create(x, 200, obj_Level_Select);
            of(b)[hub::level_num] = level;
        }
        kit::Value banner = instance_create(32, 16, obj_Chapter);
        of(banner)[hub::draw_String] = "Prologue";
    };
    RunCatalogue(2);
    std::set<std::vector<std::string>> texts;
    for (const auto& args : CallsOf("draw_text")) texts.insert(args);
    EXPECT_TRUE(texts.count({"100", "205", "1"}));
    EXPECT_TRUE(texts.count({"300", "205", "5"}));
    EXPECT_TRUE(texts.count({"485", "215", "Test Level"}));
    EXPECT_TRUE(texts.count({"700", "205", "-1"}));
    EXPECT_TRUE(texts.count({"37", "21", "Prologue"}));
    std::vector<std::vector<std::string>> rects = CallsOf("draw_rectangle_colour");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0][0], "268"); // the locked level 5's box
    EXPECT_EQ(rects[0][4], std::to_string(65 + 60 * 256 + 95 * 65536));
    size_t padlocks = 0;
    for (const auto& args : CallsOf("draw_sprite"))
        if (args[0] == std::to_string(spr_Level_Padlock)) ++padlocks;
    EXPECT_EQ(padlocks, rects.size());
}
