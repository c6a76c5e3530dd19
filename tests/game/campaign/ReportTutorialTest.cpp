// The after-action report's line and state at creation and its animation steps, and the campaign
// tutorial's lessons: requested once, input held back at first, advanced to their end.
#include "tests/game/campaign/CampaignFixture.h"

// Checks the after-action report and the campaign tutorial by building them on the map inside the
// Steps callback and comparing what they did with hand-written values. The report tests make a
// fresh report for every table row and destroy it before the next; the tutorial tests keep one
// object alive and follow it from step to step. Globals and control panel fields are set before
// instance_create, because the objects act on them from then on. Results are copied into locals
// captured by reference, and the expectations on them run once RunCatalogue has returned.
TEST_F(CampaignTest, ReportPicksItsLineByTheMissionsOutcome)
{
    Map();
    TextFile("objectives/after_rep_ceres.txt", {"The campaign begins.", "won 1", "won 2", "won 3", "won 4", "won 5"});
    TextFile("objectives/fail_rep_ceres.txt", {"f0", "f1", "f2", "f3", "f4", "Lost at five."});
    struct Case {
        // The first four fields are the inputs set before the report is created; state, text and
        // alarm are what it must then hold.
        double start, give, win, node;
        double state;
        const char* text;
        double alarm;
    };
    // The node is the line number read: node 5 gives "won 5" after a win and "Lost at five." after
    // a loss. Nodes 8 and 9 lie past the six lines written above, numbered 0 to 5.
    const Case cases[] = {
        {1, 0, 0, 5, 0, "The campaign begins.", 10}, // a new campaign: line 0 of the success file
        {0, 1, 1, 5, 0, "won 5", 10},
        {0, 1, 0, 5, 0, "Lost at five.", 10},
        {0, 1, 1, 9, 0, "Error failed to load objective text data from file, whoops", 10}, // a line the file lacks: its error text, said once
        {0, 1, 1, 8, 0, "Error failed to load objective text data from file, whoops", 10},
        {0, 0, 1, 5, 2, "", -1}, // nothing to report
    };
    std::vector<std::vector<std::string>> got;
    double winAfterStart = -1, giveAfterStart = -1;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        for (const Case& c : cases) {
            global.CAMPAIGN_START = c.start;
            global.GIVE_REPORT = c.give;
            global.MISSION_WIN = c.win;
            of(obj_ControlPanel)[current_node] = c.node;
            Value report = instance_create(1280, 312, obj_Report);
            // This row sets MISSION_WIN and GIVE_REPORT to 0 and later expects 1 for both, so
            // creating the report at a campaign start must raise them. They are read here because
            // the next row overwrites them.
            if (c.start > 0.5) {
                winAfterStart = Real(global.MISSION_WIN);
                giveAfterStart = Real(global.GIVE_REPORT);
            }
            std::string text = c.state == 2 ? "" : Text(of(report)[objective_text]);
            Value armed;
            // alarm_get answers for the calling instance, hence the WITH block. A result of -1
            // means the alarm is not running.
            WITH(report) { armed = alarm_get(0); }
            // Numbers are kept as text so that a row compares as one vector; the expected numbers
            // go through Value's Text() as well, so both sides are formatted alike.
            got.push_back({Text(of(report)[STATE]), text, Text(armed)});
            WITH(report) { instance_destroy(); }
        }
    });
    RunCatalogue(2);
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], std::vector<std::string>({Value(cases[i].state).Text(), cases[i].text, Value(cases[i].alarm).Text()})) << i;
    EXPECT_EQ(winAfterStart, 1);
    EXPECT_EQ(giveAfterStart, 1);
    // Two rows ask for a line the file lacks, so a count of one also shows that the second did not
    // repeat the message.
    EXPECT_EQ(Said("after_rep_ceres.txt has 6 of the 10 lines it is read for: a report it lacks shows its error text"), 1u)
        << console;
}

TEST_F(CampaignTest, ReportAnimationFollowsItsState)
{
    Map();
    struct Case {
        const char* ended;
        double state;
        const char* next;
        double text, button; // -1: left as it was (0)
    };
    // State 1 leads idle_close through open to idle_open, and state 0 leads back through close to
    // idle_close. A change of state halfway turns the movement round: open in state 0 goes to
    // close, and close in state 1 goes to open. State 2 and the animation "Off" leave things as
    // they are.
    const Case cases[] = {
        {"idle_close", 0, "idle_close", 0, 0}, {"idle_close", 1, "open", 0, 0},     {"open", 0, "close", 0, 0},
        {"open", 1, "idle_open", 1, 1},        {"idle_open", 0, "close", 0, 0},     {"idle_open", 1, "idle_open", 0, 0},
        {"close", 0, "idle_close", 0, 1},      {"close", 1, "open", 1, 0},          {"idle_close", 2, "idle_close", 0, 0},
        {"Off", 1, "Off", 0, 0},
    };
    std::vector<std::vector<std::string>> got;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        global.GIVE_REPORT = 1;
        for (const Case& c : cases) {
            Value report = instance_create(1280, 312, obj_Report);
            std::string next;
            WITH(report)
            {
                skeleton_animation_set(c.ended);
                STATE = c.state;
                // Performing the event by hand takes one transition per row, with no need to play
                // an animation to its end.
                event_perform(ev_other, 7);
                next = Value(skeleton_animation_get()).Text();
            }
            got.push_back({next, Text(of(report)[TEXT_ON]), Text(of(report)[BUTTON_ON])});
            WITH(report) { instance_destroy(); }
        }
    });
    RunCatalogue(2);
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], std::vector<std::string>({cases[i].next, Value(cases[i].text).Text(), Value(cases[i].button).Text()}))
            << cases[i].ended << " in state " << cases[i].state;
}

TEST_F(CampaignTest, TutorialLessonWaitsForInputThenAdvancesToItsEnd)
{
    Map();
    struct Seen {
        double on, num, tutorial, map;
    };
    // One sample is stored per step, so step n is found at seen[n - 1].
    std::vector<Seen> seen;
    std::string lessonFour;
    double fourLength = -1, oneRequest = -1, fourAfterEnd = -1;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            of(obj_ControlPanel)[USE_TUTORIAL] = 1;
            // Requests left standing could open another lesson, so they are cleared before the one
            // under test is set.
            for (int i = 0; i < 7; ++i) global.CMP_MONITOR[i] = 0;
            global.CMP_MONITOR[0] = 1;
            instance_create(160, -32, obj_Camp_Tutorial);
        }
        Value tutorial = instance_find(obj_Camp_Tutorial, 0);
        // Pressing from the first step on is what tests the hold-back. The presses stop at 24, so
        // none can move the lesson requested at step 26.
        if (step >= 1 && step <= 24) Press(vk_space); // a release every step
        seen.push_back({Real(of(tutorial)[MSG_ON]), Real(of(tutorial)[msg_num]), Real(global.TUTORIAL_ACTIVE),
                        Real(global.CAMP_MAP_ACTIVE)});
        if (step == 26) {
            global.CMP_MONITOR[1] = 1;
            global.CMP_MONITOR[4] = 1;
        }
        if (step == 27) {
            lessonFour = Text(of(tutorial)[message][0]);
            fourLength = Real(array_length_1d(Value(of(tutorial)[message])));
            oneRequest = Real(global.CMP_MONITOR[1]);
            // Advances by hand past the lesson's single message, which must switch it off.
            User(tutorial, 0);
            fourAfterEnd = Real(of(tutorial)[MSG_ON]);
        }
    });
    RunCatalogue(27);
    ASSERT_GE(seen.size(), 27u);
    // The lesson starts at the second step's begin step; the space bar advances nothing for fifteen steps.
    EXPECT_EQ(seen[1].on, 1);
    EXPECT_EQ(seen[1].tutorial, 1);
    EXPECT_EQ(seen[1].map, 0);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(seen[size_t(i)].num, 0) << "step " << i + 1;
    // Then one message a step, and after the fourth the map is back.
    int ended = -1;
    // The first two samples are skipped: at step 1 the lesson has not opened yet, and its 0 would
    // pass for the end.
    for (size_t i = 0; i < seen.size(); ++i)
        if (i > 1 && seen[i].on == 0 && ended < 0) ended = int(i);
    ASSERT_GT(ended, 15);
    EXPECT_EQ(seen[size_t(ended) - 1].num, 3);
    EXPECT_EQ(seen[size_t(ended)].tutorial, 0);
    EXPECT_EQ(seen[size_t(ended)].map, 1);
    // Two requests in one step: the higher lesson shows, the other is spent; its one message ends it.
    EXPECT_EQ(lessonFour, "This region is a repair facility. You can spend resource points fixing the Zuvaz");
    EXPECT_EQ(fourLength, 1);
    EXPECT_EQ(oneRequest, 0);
    EXPECT_EQ(fourAfterEnd, 0);
}

TEST_F(CampaignTest, TutorialRequestsWaitWhileTheTutorialIsOff)
{
    Map();
    double shownOff = -1, pending = -1, shownOn = -1;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            of(obj_ControlPanel)[USE_TUTORIAL] = 0;
            for (int i = 0; i < 7; ++i) global.CMP_MONITOR[i] = 0;
            global.CMP_MONITOR[2] = 1;
            instance_create(160, -32, obj_Camp_Tutorial);
        }
        Value tutorial = instance_find(obj_Camp_Tutorial, 0);
        // The test above sees a lesson open by step 2, so at step 3 a closed lesson means it was
        // held back. The request must still be 1, since switching the tutorial on here has to show
        // it one step later.
        if (step == 3) {
            shownOff = Real(of(tutorial)[MSG_ON]);
            pending = Real(global.CMP_MONITOR[2]);
            of(obj_ControlPanel)[USE_TUTORIAL] = 1;
        }
        if (step == 4) shownOn = Real(of(tutorial)[MSG_ON]);
    });
    RunCatalogue(4);
    EXPECT_EQ(shownOff, 0);
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(shownOn, 1);
}
