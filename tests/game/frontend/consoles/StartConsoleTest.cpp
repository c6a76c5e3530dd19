// The story title console: straight to the menu when the title was passed, the story selector paged by
// keys with the lock art of an unavailable story, a start that records the story, and a press on the one
// empty area before the bones are read.
#include "tests/game/frontend/consoles/ConsolesFixture.h"

TEST_F(ConsolesTest, StoryConsolePagesTheCoversAndStartsAnAvailableStory)
{
    SpyOn("skeleton_attachment_set");
    EmptyRooms({rm_Hub});
    kit::Value story;
    double recorded = -1, storyMenuAt8 = -1, menuAction = -1, coverAt = -1;
    std::vector<double> covers;
    std::vector<std::string> selectArt;
    SpyOn("room_goto", [&] { recorded = Value(global.num_Story).Real(); });
    Console(kMouse, 720, [&] {
        global.START_MENU_ON = 1;
        global.num_Story = 0;
        global.story_available[0] = 1;
        global.story_available[1] = 0;
        global.story_available[2] = 1;
        story = instance_create(0, 0, obj_Start_Console);
    });
    // Keys by step, each seen in the next step; the alarm it arms acts a step later.
    const std::map<int, int> keys = {{4, vk_down}, {5, vk_enter}, {8, vk_right}, {10, vk_enter},
                                     {12, vk_right}, {14, vk_right}, {16, vk_enter}};
    Steps([&](int step) {
        if (step == 5) menuAction = Value(of(story)[active_action][0]).Real();
        if (step == 8) storyMenuAt8 = Real(story, STORY_MENU);
        if (step == 11 || step == 15 || step == 17) {
            covers.push_back(Real(story, cover));
            selectArt.push_back(Slot("select"));
        }
        if (step == 12) coverAt = Real(story, cover); // the unavailable story did not start
        auto key = keys.find(step);
        if (key != keys.end()) Press(key->second);
    });
    RunCatalogue(19);
    EXPECT_EQ(menuAction, 1);
    EXPECT_EQ(storyMenuAt8, 1);
    EXPECT_EQ(covers, (std::vector<double>{2, 3, 3}));
    EXPECT_EQ(selectArt, (std::vector<std::string>{"select_lock", "select_k", "select_k"}));
    EXPECT_EQ(coverAt, 2);
    EXPECT_EQ(recorded, 2);
    EXPECT_EQ(Visited(), (std::vector<std::string>{std::to_string(rm_Hub)}));
    EXPECT_EQ(Slot("Cover"), "Cover_3");
    EXPECT_TRUE(NoErrors()) << console;
}

// Before the bones are read the live set is one area of no size at (0, 0): a press exactly there opens the
// menu; "Continue Story" with no story to continue then does nothing.
TEST_F(ConsolesTest, StoryConsolePressOnTheEmptyAreaOpensTheMenu)
{
    Drawing();
    SpyOn("room_goto");
    kit::Value story;
    double opened = -1, storyMenu = -1;
    Console(kMouse, 720, [&] {
        global.START_MENU_ON = 0;
        global.num_Story = -1;
        story = instance_create(0, 0, obj_Start_Console);
    });
    Steps([&](int step) {
        if (step == 1) Click(0, 0);
        if (step == 3) {
            opened = Value(global.START_MENU_ON).Real();
            storyMenu = Real(story, STORY_MENU);
            Press(vk_enter); // entry 0, "Continue Story"
        }
    });
    RunCatalogue(7);
    if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(storyMenu, 0);
    EXPECT_TRUE(CallsOf("room_goto").empty());
    EXPECT_TRUE(NoErrors()) << console;
}
