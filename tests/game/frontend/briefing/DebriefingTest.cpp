// The debriefing: the story's progress, the held medals, the results text with its awards and money one
// step after the set-up, the score keeper's commit, and the short timelines that lead back to the hub.
#include "tests/game/frontend/briefing/BriefingFixture.h"

// The results of a debriefing, by what the mission brought and what was held before.
TEST_F(BriefingTest, DebriefingAwardsMedalsMoneyAndWritesTheResults)
{
    struct Case {
        const char* name;
        Visit visit;
        std::string text;
        double money;
        std::vector<std::string> medals; // slots 1, 2, 3 after the results
        std::array<double, 3> maps;      // bronze, silver, gold held afterwards
    };
    const std::string done = "#Congratulations on completing this mission, medal awarded#";
    const std::vector<Case> cases = {
        {"first success, 2 retries, 3 of 5 secrets",
         {.retries = 2, .secrets = {true, true, true, false, false}},
         "Mission Sucess.##You required 2 retries.##You found 3 of 5 secrets#" + done,
         1050, {"Medal11", "Medal20", "Medal30"}, {1, 0, 0}},
        {"first success, no retries, every secret",
         {.secrets = {true, true}},
         "Mission Sucess.##You required 0 retries.#Medal awarded.##You found 2 of 2 secrets#Medal awarded.#" + done,
         1225, {"Medal11", "Medal21", "Medal31"}, {1, 1, 1}},
        {"a mission without secrets, one retry",
         {.retries = 1},
         "Mission Sucess.##You required 1 retries.##You found 0 of 0 secrets#Medal awarded.#" + done,
         1150, {"Medal11", "Medal20", "Medal31"}, {1, 0, 1}},
        {"a replay with every medal held",
         {.secrets = {true}, .held = {true, true, true}},
         "Mission Sucess.##You required 0 retries.##You found 1 of 1 secrets#",
         1000, {"Medal12", "Medal22", "Medal32"}, {1, 1, 1}},
        {"a failed mission",
         {.success = false, .retries = 3, .secrets = {true}, .held = {false, true, false}},
         "Mission Failed.##", 1000, {"Medal10", "Medal22", "Medal30"}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit v = c.visit;
        v.briefing = false;
        size_t before = CallsOf("skeleton_attachment_set").size();
        int commitsBefore = keeperCommits;
        std::string atSetUp, text;
        double cash = -1, index = -1;
        std::array<double, 3> maps{};
        Screen(v);
        Steps([&](int step) {
            if (step == 3) atSetUp = Value(of(screen)[br::debrief_text]).String();
            if (step != 4) return;
            text = Value(of(screen)[br::debrief_text]).String();
            cash = Value(of(profile)[money]).Real();
            index = Look().index;
            Value tag = string(v.story) + "_" + string(v.mission - 1);
            const kit::InstanceVar* held[3] = {&br::bronze_Medal, &br::silver_Medal, &br::gold_Medal};
            for (int m = 0; m < 3; ++m)
                maps[size_t(m)] = Value(ds_map_find_value(of(controller)[*held[m]], tag)).Real();
        });
        RunCatalogue(5);
        EXPECT_EQ(atSetUp, "");
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(cash, c.money);
        EXPECT_EQ(maps, c.maps);
        EXPECT_EQ(index, v.success ? tl_Debrief_Ast_1 : tl_Failed);
        EXPECT_EQ(keeperCommits - commitsBefore, 1); // the keeper's alarm 0, one step after the results
        std::map<std::string, std::vector<std::string>> slots;
        std::vector<std::vector<std::string>> calls = CallsOf("skeleton_attachment_set");
        for (size_t i = before; i < calls.size(); ++i) slots[calls[i][0]].push_back(calls[i][1]);
        for (int m = 0; m < 3; ++m) {
            std::string slot = "Medal" + std::to_string(m + 1);
            ASSERT_GE(slots[slot].size(), 3u) << slot;
            // Emptied at creation, the held state at the set-up (3 or 0), then the results' state.
            bool heldBefore = v.held[size_t(m)];
            EXPECT_EQ(slots[slot][1], slot + (heldBefore ? "3" : "0")) << slot;
            EXPECT_EQ(slots[slot].back(), c.medals[size_t(m)]) << slot;
        }
        EXPECT_TRUE(Clean()) << console;
    }
}

// The story moves on only when the debriefed mission is the story's latest: by one, at most to the cap,
// and past the cap the story's mission counts as done. A briefing clamps a mission past the cap.
TEST_F(BriefingTest, DebriefingOfTheLatestMissionMovesTheStoryOn)
{
    struct Case {
        bool briefing;
        double mission, current, cap;
        double currentAfter, doneAfter;
    };
    const std::vector<Case> cases = {
        {false, 3, 3, 8, 4, 0}, // the latest: one on
        {false, 2, 3, 8, 3, 0}, // a replay: unchanged
        {false, 8, 8, 8, 8, 1}, // the last: done
        {true, 3, 9, 8, 8, 0},  // a briefing past the cap: clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.briefing << " " << c.mission << " " << c.current);
        double current = -1, done = -1;
        Screen({.mission = c.mission, .briefing = c.briefing, .current = c.current, .cap = c.cap});
        Steps([&](int step) {
            if (step != 3) return;
            current = Value(global.current_Mission[0]).Real();
            done = Value(global.current_Done[0]).Real();
        });
        RunCatalogue(3);
        EXPECT_EQ(current, c.currentAfter);
        EXPECT_EQ(done, c.doneAfter);
    }
}

// Two next actions end a two-moment debriefing (the exit face, then the hub), three a three-moment one,
// whose second line shows however fast Next is pressed; the test debriefing shows nothing and never ends.
TEST_F(BriefingTest, DebriefingsNeedOneNextPerLineThenLeaveForTheHub)
{
    struct Case {
        double story, mission;
        int32_t timeline;
        int lines; // lines shown
        bool ends;
        bool lite = false; // the Lite flow: a finished debriefing leads to the front end
    };
    const std::vector<Case> cases = {
        {0, 1, tl_Debrief_Ast_1, 1, true},
        {0, 2, tl_Debrief_Cer_1, 1, true},
        {1, 1, tl_Debrief_Cer_3, 2, true},
        {1, 5, tl_Debrief_Cer_6, 2, true},
        {0, 0, tl_Debrief_Test, 0, false},
        {0, 1, tl_Debrief_Ast_1, 1, true, true},
    };
    SpyOn("room_goto");
    EmptyRooms({rm_Hub, FrontEnd});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        size_t before = CallsOf("room_goto").size();
        std::vector<std::string> lines;
        double finished = -1, index = -1;
        Screen({.story = c.story, .mission = c.mission, .briefing = false, .lite = c.lite});
        Steps([&](int step) {
            Seen now = Look();
            if (step == 3) index = now.index;
            if (!now.line.empty() && (lines.empty() || lines.back() != now.line)) lines.push_back(now.line);
            if (step >= 5 && step % 2 == 1) Press(vk_space); // Next every other step, quicker than a line
            finished = now.finished;
        });
        RunCatalogue(20);
        EXPECT_EQ(index, c.timeline);
        EXPECT_EQ(int(lines.size()), c.lines);
        std::vector<std::vector<std::string>> calls = CallsOf("room_goto");
        if (c.ends) {
            ASSERT_EQ(calls.size(), before + 1);
            EXPECT_EQ(calls.back()[0], std::to_string(c.lite ? FrontEnd : rm_Hub));
        } else {
            EXPECT_EQ(calls.size(), before);
            EXPECT_EQ(finished, 0);
        }
        EXPECT_TRUE(Clean()) << console;
    }
}
