// The conversation box in the bar room: the first node's lines at their pace, the answers offered with the
// Goodbye button laid out on the band above them, Goodbye's line and room change, an answer that leads to
// a node played fast while the button is held, and Escape.
#include "tests/game/hubset/HubSetFixture.h"

namespace {
// The layout the bar tests give the box: a 1000 x 600 GUI.
constexpr int kBarW = 1000, kBarH = 600;

kit::Value OpenBar()
{
    HubSetTest::Settings();
    global.window_width = kBarW;
    global.window_height = kBarH;
    HubSetTest::RunRoomCode(rux_Room_rm_Bar_Create);
    return instance_find(obj_Dialogue, 0);
}
} // namespace

TEST_F(HubSetTest, BarRoomSpeaksTheFirstNodeAndGoodbyeLeavesForTheHub)
{
    Drawing();
    SpyOn("room_goto");
    EmptyRooms({rm_Hub});
    kit::Value box;
    std::map<int, std::string> shown; // step -> line, when it changes
    std::string last;
    double options = -1, goodbyeX = -1, goodbyeY = -1, answer0X = -1, answer1X = -1, answerY = -1;
    double registered = -1, afterGoodbye = -1;
    int optionsAt = -1, clickAt = -1;
    double roomAt = -1;
    std::string goodbyeLine;
    OnCreate([&] {
        box = OpenBar();
        registered = kit::Value(global.dialogue_object).Real();
    });
    Steps([&](int step) {
        if (step == 101) roomAt = double(CallsOf("room_goto").size()); // none yet, a step before the change
        if (!instance_exists(box)) return;
        std::string line = Text(box, display_text);
        if (line != last) shown[step] = line, last = line;
        if (optionsAt < 0 && Real(box, DISPLAY_OPTIONS) > 0.5 && Real(box, BUTTONS_ON) > 0.5) {
            optionsAt = step;
            options = Real(box, DISPLAY_OPTIONS);
            goodbyeX = Real(box, hit_box_gb_x);
            goodbyeY = Real(box, hit_box_gb_y);
            answer0X = Value(of(box)[hit_box_x][0]).Real();
            answer1X = Value(of(box)[hit_box_x][1]).Real();
            answerY = Value(of(box)[hit_box_y][0]).Real();
            clickAt = step;
            Click(int(goodbyeX) + 20, int(goodbyeY) + 20);
        }
        if (clickAt > 0 && step == clickAt + 1) {
            goodbyeLine = Text(box, display_text);
            afterGoodbye = Real(box, GOODBYE);
        }
    });
    RunCatalogue(102); // the answers are up in step 71; Goodbye, seen in step 72, leaves 30 steps later
    if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0);
    EXPECT_EQ(registered, box.Real());
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[2], "Hello, this is a test of the dialogue system.");
    EXPECT_EQ(shown[36], "You stand at a crossroads. Which way will you go?");
    EXPECT_EQ(shown[70], ""); // the lines are done: the answers come on
    EXPECT_EQ(options, 1);
    EXPECT_EQ(goodbyeX, kBarW - 218);
    EXPECT_EQ(goodbyeY, kBarH - 116 - 53);
    EXPECT_EQ(answer0X, 396); // the first answer in the right column, the second in the left
    EXPECT_EQ(answer1X, 0);
    EXPECT_EQ(answerY, kBarH - 116);
    EXPECT_EQ(goodbyeLine, "Goodbye.");
    EXPECT_EQ(afterGoodbye, 1);
    EXPECT_EQ(Rooms(), (std::vector<std::string>{std::to_string(rm_Hub)}));
    EXPECT_EQ(clickAt, 71);
    EXPECT_EQ(roomAt, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// An answer: a press on its bubble (not on an edge) fetches its node, whose lines then pass one a step
// while the button stays held; the node switches the box to the second conversation.
TEST_F(HubSetTest, AnswerFetchesItsNodeAndAHeldButtonHurriesTheLines)
{
    Drawing();
    kit::Value box;
    std::vector<std::string> lines;
    double edgePointer = -1, pointer = -1;
    int32_t timeline = -1;
    int clickAt = -1;
    OnCreate([&] { box = OpenBar(); });
    Steps([&](int step) {
        if (!instance_exists(box)) return;
        if (clickAt < 0 && Real(box, DISPLAY_OPTIONS) > 0.5 && Real(box, BUTTONS_ON) > 0.5) {
            clickAt = step;
            Click(396, kBarH - 60); // on the left edge of the right-hand bubble, the second bubble's right edge
        }
        if (clickAt > 0 && step == clickAt + 1) {
            edgePointer = Real(box, data_pointer);
            Click(100, kBarH - 60); // inside "Right."
        }
        if (clickAt > 0 && step == clickAt + 2) pointer = Real(box, data_pointer);
        if (clickAt > 0 && step > clickAt + 2 && step <= clickAt + 9) {
            std::string line = Text(box, display_text);
            if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
            timeline = Value(of(box)[timeline_index]).Int();
        }
    });
    RunCatalogue(85);
    if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0);
    EXPECT_EQ(edgePointer, 1); // an edge is no hit
    EXPECT_EQ(pointer, 3);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "I'll go right.");
    EXPECT_EQ(lines[1], "Wow, you're brave.");
    EXPECT_EQ(lines[2], "We're going to have to switch dialogue streams.");
    EXPECT_EQ(lines[3], "Are you ready? Here it comes.");
    EXPECT_EQ(timeline, tl_Dialogue_Test_2);
    EXPECT_TRUE(NoErrors()) << console;
}

// Escape leaves for the front end at once, whatever is shown; the second bar room makes the same box.
TEST_F(HubSetTest, EscapeLeavesForTheFrontEndAndTheSecondBarMakesTheSameBox)
{
    SpyOn("room_goto");
    SpyOn("action_another_room");
    EmptyRooms({FrontEnd});
    kit::Value box;
    double secondTimeline = -1;
    OnCreate([&] {
        box = OpenBar();
        RunRoomCode(rux_Room_rm_Bar2_Create);
        secondTimeline = Value(of(instance_find(obj_Dialogue, 1))[timeline_index]).Real();
    });
    Steps([&](int step) {
        if (step == 3) Press(vk_escape);
    });
    RunCatalogue(6);
    EXPECT_EQ(secondTimeline, tl_Dialogue_Test);
    ASSERT_FALSE(CallsOf("action_another_room").empty());
    EXPECT_EQ(CallsOf("action_another_room")[0], (std::vector<std::string>{std::to_string(FrontEnd)}));
}
