// The hangar tutorial: the first visit's sequence with its input delay and the objective list opened at its
// end, the loadout's sequence, both pending at once, a campaign without tutorials, and the message box, the
// prompt and the blinking highlight it draws.
#include "tests/game/hangar/HangarFixture.h"

namespace {
// Snapshot of the tutorial, the objective list and the globals they share. The -1 defaults match
// no value expected of these fields, so a snapshot whose step never ran fails instead of passing
// by luck.
struct Flags {
    double msgOn = -1, focus = -1, tutorial = -1, messages = -1, listState = -1, pending0 = -1, pending1 = -1;
    double listFlag = -1;
};

// Takes both instances because the end of the sequence shows in two places: the tutorial's own
// message flag and the list's state. It has to run inside a callback, while the instances exist.
Flags Read(const kit::Value& tutorial, const kit::Value& list)
{
    using namespace kit;
    Flags f;
    f.msgOn = Value(of(tutorial)[MSG_ON]).Real();
    f.focus = Value(global.MAIN_SCREEN_ON).Real();
    f.tutorial = Value(global.TUTORIAL_ACTIVE).Real();
    // The length alone does not tell that a sequence runs: with nothing pending the array still
    // holds one entry while MSG_ON is 0.
    f.messages = Value(array_length_1d(of(tutorial)[message])).Real();
    f.listState = Value(of(list)[STATE]).Real();
    f.pending0 = Value(global.HANGAR_TUT_MONITOR[0]).Real();
    f.pending1 = Value(global.HANGAR_TUT_MONITOR[1]).Real();
    f.listFlag = Value(global.OBJECTIVE_LIST_ON).Real();
    return f;
}
} // namespace

// Times the inputs around the delay: one press at step 10 that must not count, then five from step
// 20 on, one for each of the five messages.
TEST_F(HangarTest, HangarTutorialWaitsHalfASecondThenFiveInputsEndItAndOpenTheObjectiveList)
{
    StandInControllers();
    PlaceObject(obj_Hangar_Tutorial, 0, 0);
    PlaceObject(obj_Objective_List, 630, -1);
    Flags started, early, fourth, ended;
    // Starts at -2 because -1, an idle alarm, is the expected reading; a default of -1 would pass
    // without being read.
    double listAlarm = -2, shownEarly = -1;
    std::vector<std::string> texts;
    // The flags are set here because this runs before the room's placed instances are made, so the
    // tutorial and the list already find them when they are created.
    OnCreate([] {
        StartSettings();
        MakeControllers();
        of(obj_ControlPanel)[USE_TUTORIAL] = 1;
        global.HANGAR_TUT_MONITOR[0] = 1;
        global.OBJECTIVE_LIST_ON = 1;
        global.MAIN_SCREEN_ON = 1;
    });
    Steps([&](int step) {
        Value tutorial = First(obj_Hangar_Tutorial), list = First(obj_Objective_List);
        if (step == 1) {
            started = Read(tutorial, list);
            listAlarm = Value(of(list)[kit::vars::alarm][0]).Real();
            for (int i = 0; i < 5; ++i) texts.push_back(Value(of(tutorial)[message][i]).Text());
        }
        if (step == 10) Press(vk_space); // before the input delay ends: lost
        if (step == 11) {
            early = Read(tutorial, list);
            shownEarly = Value(of(tutorial)[msg_num]).Real();
        }
        // Four counted presses, a step apart from each other, leave the last of the five messages
        // showing at step 27. Had the press of step 10 counted too, the one at step 26 would have
        // been the fifth and MSG_ON would already be 0.
        if (step == 20 || step == 22 || step == 24 || step == 26) Press(vk_space);
        if (step == 27) fourth = Read(tutorial, list);
        if (step == 28) Press(vk_space);
        // The effect of a press is read one step later, so the run needs step 29 after the press
        // of step 28.
        if (step == 29) ended = Read(tutorial, list);
    });
    RunCatalogue(29);
    EXPECT_EQ(started.msgOn, 1);
    EXPECT_EQ(started.focus, 0);
    EXPECT_EQ(started.tutorial, 1);
    EXPECT_EQ(started.messages, 5);
    EXPECT_EQ(started.pending0, 0);
    EXPECT_EQ(started.listFlag, 0);
    EXPECT_EQ(listAlarm, -1); // the list did not set itself to open
    EXPECT_EQ(texts[0], "This is the hangar where you can prepare your gunship.");
    EXPECT_EQ(texts[4], "Check out your missions objectives from the panel at the top.");
    EXPECT_EQ(shownEarly, 0);
    EXPECT_EQ(early.msgOn, 1);
    EXPECT_EQ(fourth.msgOn, 1);
    EXPECT_EQ(fourth.listState, 0);
    // The end gives back the focus that the start took: MAIN_SCREEN_ON goes from 1 to 0 while the
    // messages show, and to 1 again here.
    EXPECT_EQ(ended.msgOn, 0);
    EXPECT_EQ(ended.focus, 1);
    EXPECT_EQ(ended.tutorial, 0);
    EXPECT_EQ(ended.listState, 1);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, HangarTutorialSequencesByTheirPendingFlags)
{
    StandInControllers();
    // One row per combination of flags: what is set before the tutorial is made, what holds
    // shortly after, and what one click leads to.
    struct Case {
        double useTutorial, pending0, pending1;
        double messages, listFlag, msgOnAtStart;
        double listAfter; // the objective list's state after one accepted input
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 1, 0, 0, 0}, // no tutorials: no sequence, yet the list is kept shut
        {1, 0, 1, 1, 1, 1, 0}, // the loadout's one message: its end opens nothing
        {1, 1, 1, 1, 0, 1, 1}, // both at once: the loadout's replaces the hangar's, whose end still opens the list
        {1, 0, 0, 1, 1, 0, 0}, // nothing pending
    };
    std::vector<Flags> atStart, after;
    std::vector<std::string> firstTexts;
    OnCreate([] {
        StartSettings();
        MakeControllers();
    });
    // Kept outside the callback since a case makes them in phase 0 and reads them again in phases
    // 2 and 22.
    Value tutorial, list;
    Steps([&](int step) {
        // Each case owns 24 steps. Step 45, for example, gives k = 44 / 24 = 1 and phase 20, the
        // click of case 1.
        size_t k = size_t((step - 1) / 24);
        int phase = (step - 1) % 24;
        if (k >= cases.size()) return;
        const Case& c = cases[k];
        if (phase == 0) {
            // The previous case's instances go first, so that the reads and the click concern this
            // case's pair alone; in case 0 there are none and the loops do nothing. The flags must
            // be set before the new instances are made.
            WITH(obj_Hangar_Tutorial) { instance_destroy(); }
            WITH(obj_Objective_List) { instance_destroy(); }
            of(obj_ControlPanel)[USE_TUTORIAL] = c.useTutorial;
            global.HANGAR_TUT_MONITOR[0] = c.pending0;
            global.HANGAR_TUT_MONITOR[1] = c.pending1;
            global.OBJECTIVE_LIST_ON = 1;
            global.MAIN_SCREEN_ON = 1;
            tutorial = instance_create(0, 0, obj_Hangar_Tutorial);
            list = instance_create(630, -1, obj_Objective_List);
            of(list)[kit::vars::alarm][0] = -1; // only the tutorial opens it here
        }
        if (phase == 2) {
            atStart.push_back(Read(tutorial, list));
            firstTexts.push_back(Value(of(tutorial)[message][0]).Text());
        }
        // Twenty steps after creation the input delay is over, and one click is enough because
        // each case has a single message.
        if (phase == 20) Click(10, 10);
        if (phase == 22) after.push_back(Read(tutorial, list));
    });
    RunCatalogue(24 * int(cases.size()));
    ASSERT_EQ(after.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(atStart[i].messages, cases[i].messages) << "case " << i;
        EXPECT_EQ(atStart[i].listFlag, cases[i].listFlag) << "case " << i;
        EXPECT_EQ(atStart[i].msgOn, cases[i].msgOnAtStart) << "case " << i;
        EXPECT_EQ(after[i].msgOn, 0) << "case " << i;
        EXPECT_EQ(after[i].listState, cases[i].listAfter) << "case " << i;
        // Pending flags are used up only when the campaign has tutorials; case 0 is checked apart,
        // below.
        if (cases[i].useTutorial > 0.5) {
            EXPECT_EQ(atStart[i].pending0, 0) << "case " << i;
            EXPECT_EQ(atStart[i].pending1, 0) << "case " << i;
        }
    }
    EXPECT_EQ(atStart[0].pending0, 1); // without tutorials the flag stays pending
    EXPECT_EQ(firstTexts[1], "This is the loadout computer. From here you can select from your available weapons and equipment.");
    EXPECT_EQ(firstTexts[2], firstTexts[1]);
    EXPECT_TRUE(NoErrors()) << console;
}

// Checks recorded draw calls, not pixels: the arguments come back as text and are compared with
// positions computed from the scale the tutorial itself holds.
TEST_F(HangarTest, HangarTutorialDrawsItsBoxPromptAndBlinkingHighlightScaledByTheWindow)
{
    Drawing();
    StandInControllers();
    // The hangar's view 0 is 1280 x 720 (not shown: the room has no views).
    Rooms(1, [](int, datafile::RoomDef& room) {
        room.views[0].width = 1280;
        room.views[0].height = 720;
    });
    PlaceObject(obj_Hangar_Tutorial, 0, 0);
    SpyOn("draw_sprite");
    SpyOn("draw_line_width");
    SpyOn("draw_text_ext");
    double k = -1;
    std::vector<size_t> linesPerFrame;
    size_t lastLines = 0;
    std::vector<std::string> firstLine;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        of(obj_ControlPanel)[USE_TUTORIAL] = 1;
        global.HANGAR_TUT_MONITOR[0] = 1;
        global.FULLSCREEN = 0;
    });
    Steps([&](int step) {
        Value tutorial = First(obj_Hangar_Tutorial);
        if (step == 1) {
            k = Value(of(tutorial)[win_scale_factor]).Real();
            // Set by hand to reach the framed message without waiting for the input delay.
            of(tutorial)[msg_num] = 1; // the ship's details, framed
        }
        // The spy's list grows over the whole run, so the difference from the last count gives the
        // lines drawn since the previous step: totals 0, 4, 8 become 0, 4, 4.
        size_t lines = CallsOf("draw_line_width").size();
        linesPerFrame.push_back(lines - lastLines);
        lastLines = lines;
        if (firstLine.empty() && lines > 0) firstLine = CallsOf("draw_line_width")[0];
    });
    RunCatalogue(25);
    ASSERT_GT(k, 0);
    std::vector<std::vector<std::string>> sprites = CallsOf("draw_sprite");
    ASSERT_GE(sprites.size(), 2u);
    EXPECT_EQ(sprites[0][0], std::to_string(spr_IM_But_K));
    EXPECT_EQ(sprites[0][2], "622");
    // Arguments 2 and 3 are x and y. The prompt's position is expected unscaled, while the box
    // keeps its x and scales only its y.
    EXPECT_EQ(sprites[0][3], "100");
    EXPECT_EQ(sprites[1][0], std::to_string(spr_IM_Tut_Message));
    EXPECT_EQ(sprites[1][2], "64");
    EXPECT_NEAR(std::stod(sprites[1][3]), 52 * k, 1e-4);
    EXPECT_NEAR(std::stod(CallsOf("draw_text_ext")[0][1]), 54 * k, 1e-4);
    // Ten frames without the highlight, then ten with its four edges.
    size_t frames = 0, lit = 0;
    // Only entries of exactly four lines count as lit. After ten dark and ten lit frames the 25
    // steps end within the next dark stretch; a longer run would reach a second lit one and break
    // the exact count of 10.
    for (size_t n : linesPerFrame) frames += 1, lit += n == 4 ? 1 : 0;
    EXPECT_GE(frames, 20u);
    EXPECT_EQ(lit, 10u);
    ASSERT_EQ(firstLine.size(), 5u);
    // The frame's size scales but its centre (680, 556) does not. With k = 1 the first line, the
    // top edge, runs from x 428 to 932 at y 444.
    double w = 504 * k, h = 224 * k;
    EXPECT_NEAR(std::stod(firstLine[0]), 680 - w * 0.5, 1e-3);
    EXPECT_NEAR(std::stod(firstLine[1]), 556 - h * 0.5, 1e-3);
    EXPECT_NEAR(std::stod(firstLine[2]), 680 + w * 0.5, 1e-3);
    EXPECT_EQ(firstLine[4], "3");
    EXPECT_TRUE(NoErrors()) << console;
}
