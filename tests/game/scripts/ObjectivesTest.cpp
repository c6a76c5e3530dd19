// The objective controller's lists, its reset, the victory check's arming, the nearest objective and the
// briefing timelines, on a controller instance at its own object index.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"

namespace {

class Objectives : public GameHarness {
protected:
    // Both objects are set up after the base fixture and before any run, since the tests create
    // instances of them by index.
    void SetUp() override
    {
        GameHarness::SetUp();
        FixtureObject(obj_Objective_Controller, "obj_Objective_Controller");
        FixtureObject(obj_ControlPanel, "obj_ControlPanel");
    }

    // Runs one step whose Create event makes the controller with its lists and then runs `code`.
    void RunWithController(const std::function<void()>& code)
    {
        // The controller is built by hand: its id goes into the global and every container exists
        // before `code` runs, so a script that adds to a list or clears one finds it there. A new
        // container that the scripts use has to be created here as well.
        OnCreate([&] {
            Value controller = instance_create(0, 0, obj_Objective_Controller);
            global.objective_controller = controller;
            of(controller)[objective_monitor_list] = ds_list_create();
            of(controller)[objective_arrow_list] = ds_list_create();
            for (auto slot : {objective_disable, objective_destroy, objective_collect, score_race_times})
                of(controller)[slot] = ds_list_create();
            // This one is a queue, unlike its neighbours, so tests must read it with the ds_queue
            // functions.
            of(controller)[objective_List] = ds_queue_create();
            code();
        });
        EXPECT_EQ(Run(), 0) << console;
    }
};

// Gives the entries in list order, such as "5,7", and an empty string for an empty list, so one
// comparison covers content, order and length.
std::string ListText(const Value& list)
{
    std::string text;
    for (Value i = 0; i < ds_list_size(list); i += 1) text += (text.empty() ? "" : ",") + ds_list_find_value(list, i).Text();
    return text;
}

// Reads through the object index, not a stored id, which suffices while a run holds a single
// controller. Call it only inside the event, once the controller exists.
Value MonitorList() { return of(obj_Objective_Controller)[objective_monitor_list]; }
Value ArrowList() { return of(obj_Objective_Controller)[objective_arrow_list]; }

TEST_F(Objectives, AddingRefusesAnIdAlreadyListedEvenTheFirst)
{
    std::string monitor, arrows;
    RunWithController([&] {
        // The repeated 5 sits at position 0 and the repeated 7 at position 1. Position 0 matters
        // because a search result of 0 is easily taken for "not found". Two refusals are expected
        // here and one for the arrows, where 9 is repeated at once.
        for (int id : {5, 7, 5, 7})
            CallScript("obj_add", {id});
        for (int id : {9, 9, 4})
            CallScript("arw_add", {id});
        monitor = ListText(MonitorList());
        arrows = ListText(ArrowList());
    });
    EXPECT_EQ(monitor, "5,7");
    EXPECT_EQ(arrows, "9,4");
    // Counts occurrences by searching again from one character past the last hit, so the tests can
    // tell one refusal from two.
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = console.find(text); at != std::string::npos; at = console.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Trying to add objective twice"), 2u);
    EXPECT_EQ(count("Trying to add arrow pointer twice"), 1u);
}

TEST_F(Objectives, DeletingRemovesEveryEqualEntryAndIgnoresAMissingId)
{
    // The entries with neighbours of equal value are the demanding ones: removing an entry moves
    // the next into its place, so a loop that then steps on would miss it. From 3,4,3,3,5,3 only
    // 4,5 may remain, in that order.
    struct Case {
        const char* script;
        std::vector<double> entries;
        double id;
        const char* left;
    } cases[] = {
        {"obj_del", {5, 7, 8}, 9, "5,7,8"},         // not listed: nothing changes
        {"obj_del", {5, 7, 8}, 7, "5,8"},           // listed once: the others keep their order
        {"obj_del", {3, 4, 3, 3, 5, 3}, 3, "4,5"},  // listed several times, side by side too
        {"obj_del", {}, 3, ""},
        {"arw_del", {5, 7, 8}, 9, "5,7,8"},
        {"arw_del", {3, 3, 4, 3}, 3, "4"},
        {"arw_del", {2, 2.00000000001, 6}, 2, "6"},     // equal within the comparison tolerance
    };
    std::vector<std::string> left;
    RunWithController([&] {
        for (const Case& c : cases) {
            Value list = std::string(c.script) == "obj_del" ? MonitorList() : ArrowList();
            // All cases share one controller, so what the case before left, such as 5,7,8, must go
            // first.
            ds_list_clear(list);
            for (double e : c.entries)
                ds_list_add(list, e);
            CallScript(c.script, {c.id});
            left.push_back(ListText(list));
        }
    });
    ASSERT_EQ(left.size(), std::size(cases));
    for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i], cases[i].left) << cases[i].script << " case " << i;
    // Deleting an id that is not listed is silent: no message beginning like the refusals of the
    // add scripts may appear.
    EXPECT_EQ(console.find("Trying"), std::string::npos);
}

TEST_F(Objectives, ResetClearsTheBookkeepingButNotTheMonitorAndArrowLists)
{
    std::string lists, monitor, arrows;
    Value check;
    RunWithController([&] {
        Value controller = global.objective_controller;
        // Every container gets an entry and the victory check is armed before the reset, so the
        // zeros below can only come from the reset and not from the starting state.
        ds_queue_enqueue(of(controller)[objective_List], 3);
        for (auto slot : {objective_disable, objective_destroy, objective_collect, score_race_times})
            ds_list_add(of(controller)[slot], 1);
        ds_list_add(MonitorList(), 11);
        ds_list_add(ArrowList(), 12);
        CallScript("setup_Objective", {2});
        CallScript("objective_reset");
        check = of(controller)[victory_Check];
        // The queue's size comes first and the four lists follow, giving "0|0|0|0|0".
        lists = ds_queue_size(of(controller)[objective_List]).Text();
        for (auto slot : {objective_disable, objective_destroy, objective_collect, score_race_times})
            lists += "|" + ds_list_size(of(controller)[slot]).Text();
        monitor = ListText(MonitorList());
        arrows = ListText(ArrowList());
    });
    EXPECT_EQ(check.Real(), 0);
    EXPECT_EQ(lists, "0|0|0|0|0");
    EXPECT_EQ(monitor, "11");
    EXPECT_EQ(arrows, "12");
    EXPECT_NE(console.find("Objectives reset."), std::string::npos);
}

TEST_F(Objectives, SetupQueuesTheKindAndArmsTheVictoryCheck)
{
    std::string state;
    RunWithController([&] {
        Value controller = global.objective_controller;
        // Set to 1 beforehand so that the 0 expected below shows the script clearing it.
        of(controller)[has_won] = 1;
        CallScript("setup_Objective", {6});
        // The parts are the queue's head, the victory check, the won flag and the next room, so
        // "6|1|0|15" means that kind 6 is queued, the check is armed and the flag is cleared.
        state = ds_queue_head(of(controller)[objective_List]).Text() + "|" + Value(of(controller)[victory_Check]).Text() +
                "|" + Value(of(controller)[has_won]).Text() + "|" + Value(of(controller)[next_Room]).Text();
    });
    EXPECT_EQ(state, "6|1|0|15");
}

TEST_F(Objectives, NearestPicksTheClosestAndTheFirstListedOnATie)
{
    std::vector<std::string> picks;
    RunWithController([&] {
        // Distances are measured from the calling instance, so its position is fixed first:
        // offsets of 30 and 40 give 50 for the first panel, and 3 and 4 give 5 for the third.
        x = 100;
        y = 100;
        Value a = instance_create(130, 140, obj_ControlPanel); // 50 away
        Value b = instance_create(100, 50, obj_ControlPanel);  // 50 away
        Value c = instance_create(103, 104, obj_ControlPanel); // 5 away
        // The first two lists hold the same tie in both orders, so the answer must change with the
        // order. In the third a nearer panel comes last and must replace the earlier pick; in the
        // fourth a farther one comes last and must not. The empty list gives 0.
        std::vector<std::vector<Value>> lists = {{a, b}, {b, a}, {a, b, c}, {c, a}, {}};
        std::vector<Value> expected = {a, b, c, c, 0};
        for (size_t i = 0; i < lists.size(); ++i) {
            Value list = ds_list_create();
            for (const Value& id : lists[i])
                ds_list_add(list, id);
            Value got = CallScript("get_nearest_objective", {list});
            // A wrong pick is marked in the text, because the ids exist only during the run and
            // the comparison is made after it.
            picks.push_back(got.Text() + (got == expected[i] ? "" : " (wanted " + expected[i].Text() + ")"));
        }
    });
    for (const std::string& pick : picks) EXPECT_EQ(pick.find("wanted"), std::string::npos) << pick;
    EXPECT_NE(console.find("Objective list size: 0"), std::string::npos);
    EXPECT_NE(console.find("Distance to object obj_ControlPanel is 50"), std::string::npos) << console;
}

TEST_F(Objectives, TimelinesByMissionNumber)
{
    // A fraction does not reach the next mission: 2.99 gives the timelines of 2. Numbers outside
    // the known range, here 0, 19 and -1, fall back to the test timelines. From 3 to 14 the listed
    // missions get their briefing timeline as debriefing too, and 15 to 18 get 0.
    struct Case {
        double mission;
        int brief, debrief;
    } cases[] = {
        {1, tl_Brief_Ast_1, tl_Debrief_Ast_1}, {2, tl_Brief_Cer_1, tl_Debrief_Cer_1}, {2.99, tl_Brief_Cer_1, tl_Debrief_Cer_1},
        {3, tl_Brief_Ast_2, tl_Brief_Ast_2},   {4, tl_Brief_Mar_1, tl_Brief_Mar_1},   {7, tl_Brief_Cer_2c, tl_Brief_Cer_2c},
        {8.9, tl_Brief_Cer_3, tl_Brief_Cer_3}, {13, tl_Brief_Cer_3c, tl_Brief_Cer_3c}, {14, tl_Brief_Ast_5, tl_Brief_Ast_5},
        {15, tl_Brief_Cer_8, 0},               {16, tl_Brief_Pho_1, 0},               {17, tl_Brief_Cer_9, 0},
        {18, tl_Brief_Cer_10, 0},              {0, tl_Brief_Test_Moon, tl_Debrief_Test}, {19, tl_Brief_Test_Moon, tl_Debrief_Test},
        {-1, tl_Brief_Test_Moon, tl_Debrief_Test},
    };
    std::vector<std::pair<double, double>> got;
    OnCreate([&] {
        for (const Case& c : cases)
            got.push_back({CallScript("get_mission_timeline", {c.mission}).Real(), CallScript("get_debrief_timeline", {c.mission}).Real()});
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, cases[i].brief) << "mission " << cases[i].mission;
        EXPECT_EQ(got[i].second, cases[i].debrief) << "mission " << cases[i].mission;
    }
    // The table compares with named constants, so a shift in their numbering might go unnoticed
    // there; these two lines pin actual indexes.
    EXPECT_EQ(tl_Brief_Cer_3, 24);
    EXPECT_EQ(tl_Debrief_Test, 31);
}

} // namespace
