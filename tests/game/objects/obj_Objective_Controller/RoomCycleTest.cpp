// The objective controller from room to room: the grids each room start builds and each room end drops,
// the mission values a room end puts back, the defence areas linked over the new grid, the profile's
// lives, the controller carried into a room that places it again, and the files the game's end writes.
#include "tests/game/objects/obj_Objective_Controller/ControllerRoom.h"

using namespace kit;

namespace {

class ControllerRooms : public ControllerRoom {
protected:
    // Room 1 holds a defence area: the path grid its user event 1 sees.
    void SecondRoom()
    {
        OnStandIn([this] {
            if (Value(object_index) == obj_ControlPanel && Value(event_number) == 10) controlPanelUser0 += 1;
            if (Value(object_index) == obj_Ai_Defend_Area && Value(event_number) == 11)
                gridAtDefendArea = global.path_grid.Real();
        });
    }
    double gridAtDefendArea = -100;
};

std::vector<std::vector<std::string>> CallsOf(const std::vector<harness::SpiedCall>& calls, const std::string& name)
{
    std::vector<std::vector<std::string>> found;
    for (const harness::SpiedCall& call : calls)
        if (call.name == name) found.push_back(call.args);
    return found;
}

TEST_F(ControllerRooms, ARoomEndPutsTheMissionBackAndTheNextRoomStartBuildsItsOwnGrids)
{
    Controllers();
    SecondRoom();
    SpyOn("mp_grid_create");
    SpyOn("mp_grid_destroy");
    Create();
    int step = 0;
    std::vector<std::string> firstGrids;
    size_t createsBefore = 0;
    Value controller;
    OnStep([&] {
        ++step;
        if (step == 1) {
            controller = global.objective_controller;
            firstGrids = {Value(global.path_grid).Text(), Global("path_grid_large").Text(), Global("link_grid").Text(),
                          Global("trace_grid").Text()};
            createsBefore = CallsOf(SpiedCalls(), "mp_grid_create").size();
            of(obj_Player_Info)[max_lives] = 5;
            WITH(controller)
            {
                SetInstance("time_Limit", 16000);
                last_room = 1;
                continue_to = rm_Success;
                player_lost = 1;
                victory_Check = 1;
                SUCCESS = 1;
                SetInstance("tip_file", "obj_tip_Cer_9");
                player_failed = 1;
                ds_list_add(objective_monitor_list, 100003);
                ds_list_add(objective_arrow_list, 100003);
            }
            std::pair<const char*, double> mission[] = {{"race_Started", 1}, {"race_lost", 1}, {"player_bonus_points", 2},
                                                        {"player_bonus_missed", 3}, {"score_player", 4}, {"score_ally", 5},
                                                        {"SCORE_CHECK", 1}, {"AUTO_OBJ_ARROW", 0}};
            for (const auto& [name, value] : mission) Set(controller, name, value);
            SetGlobal("GRAVITY_ON", 0);
            SetGlobal("AUTO_TARGET_ON", 0);
            global.nearest_objective_id = 100003;
            SetGlobal("primary_objective", 100003);
            room_goto(1);
            return;
        }
        if (step != 2) return;
        EXPECT_EQ(Value(room).Real(), 1);
        // The first room's grids went at its end, the trace grid with them.
        std::vector<std::string> destroyed;
        for (const auto& call : CallsOf(SpiedCalls(), "mp_grid_destroy")) destroyed.push_back(call[0]);
        EXPECT_EQ(destroyed, firstGrids);
        // The second room's: 8-pixel cells for the path and link grids, 16 for the large and trace grids.
        std::vector<std::vector<std::string>> made = CallsOf(SpiedCalls(), "mp_grid_create");
        made.erase(made.begin(), made.begin() + static_cast<long>(createsBefore));
        std::vector<std::vector<std::string>> expected = {{"0", "0", "80", "60", "8", "8"},
                                                          {"0", "0", "40", "30", "16", "16"},
                                                          {"0", "0", "40", "30", "16", "16"},
                                                          {"0", "0", "80", "60", "8", "8"}};
        EXPECT_EQ(made, expected);
        EXPECT_EQ(Global("grid_size").Real(), 8);
        EXPECT_EQ(Global("grid_size_large").Real(), 16);
        EXPECT_EQ(gridAtDefendArea, global.path_grid.Real()); // the areas link over the new grid
        EXPECT_EQ(Value(lives).Real(), 5);

        EXPECT_EQ(Get(controller, "time_Limit").Real(), 120000);
        for (const char* zero : {"last_room", "race_Started", "race_lost", "player_lost", "player_bonus_points",
                                 "player_bonus_missed", "score_player", "score_ally", "SCORE_CHECK", "player_failed"})
            EXPECT_EQ(Get(controller, zero).Real(), 0) << zero;
        EXPECT_EQ(of(controller)[continue_to].Real(), -4);
        EXPECT_EQ(Get(controller, "AUTO_OBJ_ARROW").Real(), 1);
        EXPECT_EQ(Global("GRAVITY_ON").Real(), 1);
        EXPECT_EQ(Global("AUTO_TARGET_ON").Real(), 1);
        EXPECT_EQ(global.nearest_objective_id.Real(), -4);
        EXPECT_EQ(Global("primary_objective").Real(), -4);
        EXPECT_EQ(Value(ds_list_size(of(controller)[objective_monitor_list])).Real(), 0);
        // What the mission keeps across its stages.
        EXPECT_EQ(Value(ds_list_size(of(controller)[objective_arrow_list])).Real(), 1);
        EXPECT_EQ(of(controller)[victory_Check].Real(), 1);
        EXPECT_EQ(of(controller)[SUCCESS].Real(), 1);
        EXPECT_EQ(Get(controller, "tip_file").Text(), "obj_tip_Cer_9");
    });
    EXPECT_EQ(RunCatalogue(3), 0) << console;
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(NoErrors()) << console;
}

// The front end entered again: the controller carried in takes the place of the one the room places (the
// same id), so it is not made twice and keeps what it holds.
TEST_F(ControllerRooms, ThePlacedControllerEnteredAgainIsTheCarriedOneAndIsNotMadeAgain)
{
    Controllers();
    SecondRoom();
    SpyOn("ds_priority_create");
    Create();
    int step = 0;
    Value first;
    OnStep([&] {
        ++step;
        if (step == 1) {
            first = global.objective_controller;
            Set(first, "current_briefing", 7);
            room_goto(1);
        } else if (step == 2) {
            room_goto(0);
        } else if (step == 3) {
            EXPECT_EQ(Value(room).Real(), 0);
            EXPECT_EQ(Value(instance_number(obj_Objective_Controller)).Real(), 1);
            EXPECT_EQ(global.objective_controller.Real(), first.Real());
            EXPECT_EQ(Value(of(obj_Objective_Controller)[id]).Real(), first.Real());
            EXPECT_EQ(Get(first, "current_briefing").Real(), 7);
        }
    });
    EXPECT_EQ(RunCatalogue(4), 0) << console;
    EXPECT_EQ(step, 4);
    size_t priorities = 0;
    for (const auto& call : SpiedCalls()) priorities += call.name == "ds_priority_create";
    EXPECT_EQ(priorities, 1u); // one Create
    EXPECT_TRUE(NoErrors()) << console;
}

// The game's end writes the progress of the run: the next start reads every flag from its own key, the
// third episode open again, the medals kept; the file names stay test16 whatever slot the player took.
TEST_F(ControllerRooms, TheGameEndSavesTheProgressAndTheNextStartReadsItBack)
{
    Controllers();
    Create();
    bool done = false;
    OnStep([&] {
        if (done) return;
        done = true;
        global.num_Story = 1;
        global.current_Mission[0] = 7;
        global.current_Mission[1] = 3;
        global.story_available[1] = 0;
        global.story_available[2] = 0;
        global.current_Done[0] = 0;
        global.current_Done[1] = 1;
        global.current_Done[3] = 1;
        ds_map_replace(of(obj_Objective_Controller)[gold_Medal], "1_3", 1);
        ds_map_replace(of(obj_Objective_Controller)[silver_Medal], "3_11", 1);
        global.save_slot = 3;
        objective_reset(); // game end still frees what it cleared
        ds_list_destroy(Get(obj_Objective_Controller, "objective_gate")); // and skips what someone freed
    });
    EXPECT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(NoErrors()) << console;
    EXPECT_EQ(console.find("Data structure with index does not exist"), std::string::npos) << console;
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"btest16.dat", "gtest16.dat", "obj_test16.dat", "save_data.ini", "stest16.dat"}));

    bool read = false;
    OnStep([&] {
        if (read) return;
        read = true;
        EXPECT_EQ(global.num_Story.Real(), 1);
        EXPECT_EQ(Value(global.current_Mission[0]).Real(), 7);
        EXPECT_EQ(Value(global.current_Mission[1]).Real(), 3);
        EXPECT_EQ(Value(global.current_Mission[2]).Real(), 1);
        EXPECT_EQ(Value(global.story_available[0]).Real(), 1);
        EXPECT_EQ(Value(global.story_available[1]).Real(), 0);
        EXPECT_EQ(Value(global.story_available[2]).Real(), 1); // open whatever the file says
        std::vector<double> flags;
        for (int i = 0; i < 4; ++i) flags.push_back(Value(global.current_Done[i]).Real());
        EXPECT_EQ(flags, (std::vector<double>{0, 1, 0, 1}));
        EXPECT_EQ(Value(ds_map_find_value(of(obj_Objective_Controller)[gold_Medal], "1_3")).Real(), 1);
        EXPECT_EQ(Value(ds_map_find_value(of(obj_Objective_Controller)[gold_Medal], "1_4")).Real(), 0);
        EXPECT_EQ(Value(ds_map_find_value(of(obj_Objective_Controller)[silver_Medal], "3_11")).Real(), 1);
        EXPECT_EQ(Value(ds_map_find_value(of(obj_Objective_Controller)[bronze_Medal], "3_11")).Real(), 0);
        EXPECT_EQ(Value(ds_map_secure_load("obj_test16.dat")).Real() >= 0, true);
    });
    EXPECT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(read);
}

// Files that exist but do not load (written on another machine, cut short) are made again from the
// defaults, so the controller never holds a map that is not there.
TEST_F(ControllerRooms, FilesThatDoNotLoadAreMadeAgainFromTheDefaults)
{
    for (const char* name : {"gtest16.dat", "obj_test16.dat"}) std::ofstream(save / name) << "not a protected map";
    Controllers();
    Create();
    bool checked = false;
    OnStep([&] {
        if (checked) return;
        checked = true;
        Value controller = global.objective_controller;
        EXPECT_TRUE(ds_exists(of(controller)[gold_Medal], ds_type_map));
        EXPECT_EQ(Value(ds_map_size(of(controller)[gold_Medal])).Real(), 48);
        EXPECT_TRUE(ds_exists(Get(controller, "objective_map"), ds_type_map));
        EXPECT_EQ(global.num_Story.Real(), -1);
        EXPECT_EQ(Value(global.current_Mission[0]).Real(), 1);
        Value story = ds_map_secure_load("obj_test16.dat");
        EXPECT_TRUE(ds_exists(story, ds_type_map)); // the file is whole again
        EXPECT_EQ(Value(ds_map_find_value(story, "story_3")).Real(), 0);
    });
    EXPECT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(checked);
    EXPECT_TRUE(NoErrors()) << console;
}
} // namespace
