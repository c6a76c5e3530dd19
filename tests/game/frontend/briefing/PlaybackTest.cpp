// The briefing screen plays its timeline line by line: the opening one step after the set-up, each Next
// two steps after the press, the closing frame's writes, the way out, and the timeline pass it leans on.
#include "tests/game/frontend/briefing/BriefingFixture.h"

// The first trial's briefing: the opening moment in the 4th step, every Space brings the next line exactly
// two steps after the screen sees it, and after the closing moment the tutorial is asked for first.
TEST_F(BriefingTest, FirstTrialPlaysLineByLineAndAsksForTheTutorial)
{
    PersistentHarness();
    EmptyRooms({rm_Tutorial});
    SpyOn("room_goto");
    Screen({});
    std::vector<Seen> seen;
    std::vector<int> lineSteps, pressSteps;
    double tutRoom = -1, tutNum = -1, tutorial = -1, tutorialAtStart = -1, briefingAfter = -1;
    double roomAfter = -1;
    Steps([&](int step) {
        if (step == 1) tutorialAtStart = Value(of(controller)[br::TUTORIAL]).Real();
        if (!instance_exists(screen)) {
            if (roomAfter < 0) {
                roomAfter = Value(room).Real();
                briefingAfter = Value(of(controller)[br::BRIEFING]).Real();
            }
            return;
        }
        Seen now = Look();
        if (!seen.empty() && now.line != seen.back().line) lineSteps.push_back(step);
        seen.push_back(now);
        // Space in the step after each line appeared (seen by the screen one step later), and once more
        // on the closing frame.
        if (!lineSteps.empty() && lineSteps.back() == step) {
            Press(vk_space);
            pressSteps.push_back(step + 1);
        }
        if (now.finished > 0.5 && tutRoom < 0) {
            tutRoom = Value(of(controller)[br::tut_next_room]).Real();
            tutNum = Value(of(controller)[br::tut_num]).Real();
            tutorial = Value(of(controller)[br::TUTORIAL]).Real();
            Press(vk_space);
        }
    });
    RunCatalogue(40);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[2].line, "");                       // step 3: the set-up has just started the timeline
    EXPECT_EQ(seen[2].index, tl_Brief_Ast_1);
    EXPECT_EQ(seen[3].line.rfind("Good morning Cadets, I am Commander", 0), 0u) << seen[3].line;
    ASSERT_GE(lineSteps.size(), 5u);
    EXPECT_EQ(lineSteps[0], 4);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(lineSteps[i], pressSteps[i - 1] + 2) << i;
    EXPECT_EQ(tutorialAtStart, 0); // the room start cleared it
    EXPECT_EQ(tutRoom, rm_Ast_1_a);
    EXPECT_EQ(tutNum, 1);
    EXPECT_EQ(tutorial, 1);
    EXPECT_EQ(roomAfter, rm_Tutorial);
    EXPECT_EQ(briefingAfter, 0); // the room end: the next visit is a debriefing
    std::vector<std::string> button = SlotWrites("button_sprite");
    ASSERT_FALSE(button.empty());
    EXPECT_EQ(button.front(), "Next_k");
    EXPECT_EQ(button.back(), "Deploy_k");
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 6); // five lines on, and the deploy
    EXPECT_TRUE(Clean()) << console;
}

// The Ceres flight's line at 140 does not hold: the next line comes 70 steps later by itself, or two steps
// after a Next pressed while it runs on.
TEST_F(BriefingTest, ALineThatDoesNotHoldRunsOnByTime)
{
    for (bool press : {false, true}) {
        SCOPED_TRACE(press);
        Screen({.mission = 2});
        int at140 = -1, at210 = -1, pressedAt = -1;
        Steps([&](int step) {
            Seen now = Look();
            if (step == 4) {
                of(screen)[kit::vars::timeline_position] = 139; // the line at 140 comes in the next pass
                of(screen)[kit::vars::timeline_running] = 1;
            }
            if (at140 < 0 && now.line.rfind("The planet has been heavily mined", 0) == 0) {
                at140 = step;
                if (press) {
                    Press(vk_enter);
                    pressedAt = step + 11; // pressed again ten steps into the wait
                }
            }
            if (press && step == pressedAt - 1) Press(vk_space);
            if (at210 < 0 && now.line.rfind("You will negotiate a series checkpoints", 0) == 0) at210 = step;
        });
        RunCatalogue(press ? 20 : 80);
        ASSERT_GT(at140, 0);
        // Enter in the step after the line showed lands one step later: the wait skips to the next line.
        if (press) EXPECT_EQ(at210, at140 + 1 + 2);
        else EXPECT_EQ(at210, at140 + 70);
        EXPECT_TRUE(Clean()) << console;
    }
}

// Presses before the set-up are ignored; one in the set-up step sets the position to -1, so the opening
// comes one pass later; a click on Next with Space in the same step advances one line, not two.
TEST_F(BriefingTest, EarlyAndDoublePressesNeverSkipALine)
{
    Screen({.draw = true});
    std::vector<std::string> lines;
    int openedAt = -1;
    double positionAfterEarly = 0;
    Steps([&](int step) {
        Seen now = Look();
        if (lines.empty() || lines.back() != now.line) lines.push_back(now.line);
        if (step == 1) Press(vk_space);        // seen in step 2: input still off
        if (step == 2) Press(vk_space);        // seen in step 3, after the set-up turned input on
        if (step == 3) positionAfterEarly = now.position;
        if (openedAt < 0 && !now.line.empty()) {
            openedAt = step;
            double nx = Value(of(screen)[br::next_xl]).Real() + 5, ny = Value(of(screen)[br::next_yl]).Real() + 5;
            ClickRoom(int(nx), int(ny));
            Press(vk_space);
        }
    });
    RunCatalogue(12);
    EXPECT_EQ(positionAfterEarly, -1);
    EXPECT_EQ(openedAt, 5);
    ASSERT_EQ(lines.size(), 3u); // empty, the opening, the second line
    EXPECT_EQ(lines[2].rfind("For the first trial you will race", 0), 0u) << lines[2];
    EXPECT_EQ(Sounds(snd_FE_Button_Press), 3); // the early one in the set-up step, then the click and Space
}

// The Exit action leaves at any point for the hub, or the front end in the Lite flow; with Next on a
// finished briefing in the same step, the room given last wins.
TEST_F(BriefingTest, ExitLeavesForTheHubOrTheFrontEnd)
{
    struct Case {
        bool lite, finished;
        std::vector<std::string> rooms;
    };
    const std::vector<Case> cases = {
        {false, false, {std::to_string(rm_Hub)}},
        {true, false, {std::to_string(FrontEnd)}},
        {false, true, {std::to_string(rm_Test_Bed), std::to_string(rm_Hub)}},
        {true, true, {std::to_string(rm_Test_Bed), std::to_string(FrontEnd)}},
    };
    SpyOn("room_goto");
    EmptyRooms({rm_Hub, FrontEnd, rm_Test_Bed});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lite << c.finished);
        size_t before = CallsOf("room_goto").size();
        Screen({.mission = 0, .lite = c.lite});
        Steps([&](int step) {
            if (step == 5 && c.finished) Press(vk_enter); // the test briefing's closing moment at 30
            if (step == 9) {
                Press(vk_backspace);
                if (c.finished) Press(vk_enter);
            }
        });
        RunCatalogue(12);
        std::vector<std::string> rooms;
        std::vector<std::vector<std::string>> calls = CallsOf("room_goto");
        for (size_t i = before; i < calls.size(); ++i) rooms.push_back(calls[i][0]);
        EXPECT_EQ(rooms, c.rooms);
    }
}

// The runner's timeline pass as the screen uses it: the moments from the position up to the position plus
// the speed, in time order, the position advanced unless a moment moved it; a stopped timeline stays put.
TEST_F(BriefingTest, TimelinePassRunsTheMomentsItPassesInOrder)
{
    Screen({.story = 1, .mission = 4});
    std::vector<std::string> afterPass;
    double positionAfter = -1, stoppedAt = -1;
    Steps([&](int step) {
        if (step == 5) {
            // One pass over the whole briefing: every moment runs, in time order, the closing one last.
            of(screen)[kit::vars::timeline_position] = 0;
            of(screen)[kit::vars::timeline_speed] = 1000;
            of(screen)[kit::vars::timeline_running] = 1;
            ds_list_clear(of(screen)[br::bullet_point_list]);
        }
        if (step == 6) {
            positionAfter = Look().position;
            for (Value i = 0; i < ds_list_size(of(screen)[br::bullet_point_list]); i += 1)
                afterPass.push_back(Value(ds_list_find_value(of(screen)[br::bullet_point_list], i)).String());
            of(screen)[kit::vars::timeline_speed] = 1;
        }
        if (step == 8) stoppedAt = Look().position;
    });
    RunCatalogue(8);
    EXPECT_EQ(afterPass, (std::vector<std::string>{"Collect Marine APCs", "Carry them to the landing sites",
                                                   "Collect energy cells",
                                                   "Deploy them to base plates to close the doors"}));
    EXPECT_EQ(positionAfter, 1000);
    EXPECT_EQ(stoppedAt, 1000); // the closing moment stopped it
    std::vector<std::string> display = SlotWrites("Display");
    // Created empty; the opening's picture; then each line's own, the power dispenser's by its odd name.
    EXPECT_EQ(display, (std::vector<std::string>{"-1", "display/colony", "display/colony", "display/marine_apc",
                                                 "Flare", "display/door_power", "display_power_dispenser", "-1"}));
}
