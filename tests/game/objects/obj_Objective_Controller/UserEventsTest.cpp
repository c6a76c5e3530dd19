// The objective controller's user events: the mission tips from the program folder's tip files, the
// console listing of its lists, and the grids made again (also by its alarms 5 and 7).
#include "tests/game/objects/obj_Objective_Controller/ControllerRoom.h"

using namespace kit;

namespace {

class ControllerEvents : public ControllerRoom {
protected:
    void Tips(const std::string& language, const std::string& name, const std::string& text)
    {
        std::filesystem::path folder = dir / "Localisation" / language / "objectives" / "tips";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".txt"), std::ios::binary) << text;
    }
    // One step with the controllers; the code runs inside a with-statement on the objective controller.
    void OnController(std::function<void()> code)
    {
        Controllers();
        Create();
        bool done = false;
        OnStep([&done, code] {
            if (done) return;
            done = true;
            WITH(global.objective_controller) { code(); }
        });
        EXPECT_EQ(RunCatalogue(2), 0) << console;
        EXPECT_TRUE(done);
    }
};

std::vector<std::string> Texts(const Value& array)
{
    std::vector<std::string> texts;
    for (int i = 0; i < Value(array_length_1d(array)).Int(); ++i) texts.push_back(Value(array[i]).Text());
    return texts;
}

TEST_F(ControllerEvents, TheTipsComeFromTheLanguagesTipFileOneALineAndReplaceTheOldOnes)
{
    Tips("EN", "obj_tip_Cer_9", "Find the reactor.\r\nDestroy the pods\nLand on the base\n");
    Tips("DE", "obj_tip_Cer_9", "Finde den Reaktor.");
    Tips("EN", "obj_tip_Empty", "");
    std::vector<std::string> english, german;
    Value missing, empty;
    OnController([&] {
        SetInstance("tip_file", "obj_tip_Cer_9");
        event_user(3);
        english = Texts(mission_tip);
        global.LANG = "DE";
        event_user(3);
        german = Texts(mission_tip);
        global.LANG = "EN";
        SetInstance("tip_file", "obj_tip_None");
        event_user(3);
        event_user(3); // said once
        missing = mission_tip;
        SetInstance("tip_file", "obj_tip_Empty");
        event_user(3);
        empty = mission_tip;
    });
    EXPECT_EQ(english, (std::vector<std::string>{"Find the reactor.", "Destroy the pods", "Land on the base"}));
    EXPECT_EQ(german, (std::vector<std::string>{"Finde den Reaktor."}));
    for (const Value* none : {&missing, &empty}) {
        EXPECT_EQ(none->Kind(), VALUE_REAL);
        EXPECT_EQ(none->Real(), 0);
    }
    EXPECT_EQ(Said("obj_tip_None.txt is missing or cannot be read: the mission has no tips"), 1u) << console;
    EXPECT_EQ(Said("objectives/tips/"), 1u) << console; // an empty tip file is whole: the room may have no tips
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(ControllerEvents, TheListingNamesEachLiveEntryAndFlagsTheGoneOnes)
{
    std::vector<std::string> quiet;
    OnController([&] {
        console.clear();
        event_user(1); // both lists empty: nothing
        quiet = Lines("");
        Value area = 100005;
        Value gone = instance_create(0, 0, obj_Ai_Defend_Area);
        WITH(gone) { instance_destroy(); }
        ds_list_add(objective_monitor_list, gone, area);
        ds_list_add(objective_arrow_list, area, 123456);
        console.clear();
        event_user(1);
    });
    for (const std::string& line : quiet) EXPECT_TRUE(line.empty()) << line;
    EXPECT_EQ(Lines("Error - "), (std::vector<std::string>{"Error - Objective object does not exists.", "Error - Arrow object does not exists."}));
    EXPECT_EQ(Lines("Objective:"), (std::vector<std::string>{"Objective:obj_Ai_Defend_Area x:100 y:0"}));
    EXPECT_EQ(Lines("Arrow:"), (std::vector<std::string>{"Arrow:obj_Ai_Defend_Area x:100 y:0"}));
}

// User event 2 (and alarm 5, which performs it) makes the grids at the sizes as they stand; alarm 7 sets
// the sizes first. Each frees the grids it replaces; none touches the trace grid.
TEST_F(ControllerEvents, TheGridsAreMadeAgainAtTheSizesEachWayGives)
{
    SpyOn("mp_grid_create");
    SpyOn("mp_grid_destroy");
    Controllers();
    Create();
    // The harness room is the window's 1280 x 720 (the grid takes the whole cells of 720 / 32).
    const std::vector<std::string> fine4 = {"0", "0", "320", "180", "4", "4"}, coarse32 = {"0", "0", "40", "22.50", "32", "32"},
                                   fine8 = {"0", "0", "160", "90", "8", "8"}, coarse16 = {"0", "0", "80", "45", "16", "16"};
    struct Case {
        int way; // 0 user event 2, 1 alarm 5, 2 alarm 7
        std::vector<std::vector<std::string>> made;
    } cases[] = {{0, {fine4, coarse32, fine8}}, {1, {fine4, coarse32, fine8}}, {2, {fine8, coarse16, fine8}}};
    for (const Case& c : cases) {
        int step = 0;
        size_t from = 0;
        std::vector<std::vector<std::string>> made, destroyed, before;
        std::string trace;
        OnStep([&] {
            ++step;
            if (step == 1) {
                SetGlobal("grid_size", 4);
                SetGlobal("grid_size_large", 32);
                before = {{Value(global.path_grid).Text()}, {Global("path_grid_large").Text()}, {Global("link_grid").Text()}};
                trace = Global("trace_grid").Text();
                from = SpiedCalls().size();
                WITH(global.objective_controller)
                {
                    if (c.way == 0) event_user(2);
                    if (c.way == 1) self.alarm[5] = 1;
                    if (c.way == 2) self.alarm[7] = 1;
                }
            }
            if (step == (c.way == 0 ? 1 : 2)) {
                for (size_t i = from; i < SpiedCalls().size(); ++i)
                    (SpiedCalls()[i].name == "mp_grid_create" ? made : destroyed).push_back(SpiedCalls()[i].args);
                EXPECT_EQ(Global("trace_grid").Text(), trace);
            }
        });
        EXPECT_EQ(RunCatalogue(2), 0) << console;
        EXPECT_EQ(made, c.made) << c.way;
        EXPECT_EQ(destroyed, before) << c.way;
    }
    EXPECT_TRUE(NoErrors()) << console;
}
} // namespace
