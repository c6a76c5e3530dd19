// The objective controller's start: the values it sets, the story and medal files it makes on a first
// start and reads back on the next, and files it cannot read (kept aside and said).
#include "tests/game/objects/obj_Objective_Controller/ControllerRoom.h"

#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

using namespace kit;

namespace {

// Adds nothing to ControllerRoom and only names this group of tests. Both tests prepare with
// Controllers() and Create(), look at live state inside the OnStep callback while RunCatalogue
// runs, and check files and messages after it returns.
class ControllerState : public ControllerRoom {};

// Copies the first `count` entries into plain doubles, so a whole runtime array can be compared in
// one EXPECT_EQ. The array's length is not checked here, so the caller must pass a count that
// fits.
std::vector<double> Reals(const Value& array, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(Value(array[i]).Real());
    return values;
}

TEST_F(ControllerState, AFirstStartMakesTheFourFilesAndOpensTheThirdEpisodeInMemoryOnly)
{
    Controllers();
    Create();
    bool checked = false;
    OnStep([&] {
        // The callback runs on later steps too, so the flag limits the checks to the first one. It
        // is set before them because a failed ASSERT leaves only this lambda; the
        // EXPECT_TRUE(checked) after the run catches a callback that never ran.
        if (checked) return;
        checked = true;
        Value controller = global.objective_controller;
        EXPECT_EQ(Value(of(obj_Objective_Controller)[id]).Real(), controller.Real());
        EXPECT_EQ(Get(controller, "check_count").Real(), 12);
        // The letter goes in front of the name, so "g" gives gtest16.dat. Four episodes (0 to 3)
        // of twelve missions (0 to 11) give the 48 keys, from "0_0" to "3_11".
        for (const char* letter : {"g", "b", "s"}) {
            Value map = ds_map_secure_load(std::string(letter) + "test16.dat");
            ASSERT_TRUE(ds_exists(map, ds_type_map)) << letter;
            EXPECT_EQ(Value(ds_map_size(map)).Real(), 48) << letter;
            for (int e = 0; e <= 3; ++e)
                for (int m = 0; m <= 11; ++m)
                    EXPECT_EQ(Value(ds_map_find_value(map, std::to_string(e) + "_" + std::to_string(m))).Real(), 0);
            ds_map_destroy(map);
        }
        Value story = ds_map_secure_load("obj_test16.dat");
        ASSERT_TRUE(ds_exists(story, ds_type_map));
        EXPECT_EQ(Value(ds_map_size(story)).Real(), 11);
        // Together with the size of 11 above, these eleven keys leave no room for an extra entry
        // in the file.
        std::vector<std::pair<const char*, double>> keys = {
            {"num_Story", -1}, {"cm_ep_1", 1}, {"cm_ep_2", 1}, {"cm_ep_3", 1}, {"story_1", 1}, {"story_2", 1},
            {"story_3", 0},    {"done_1", 0},  {"done_2", 0},  {"done_3", 0},  {"done_4", 0}};
        for (const auto& [key, value] : keys) EXPECT_EQ(Value(ds_map_find_value(story, key)).Real(), value) << key;
        ds_map_destroy(story);

        // The third entry is 1 although story_3 was just read from the file as 0: the episode is
        // open in memory, but that is not saved.
        EXPECT_EQ(Reals(global.story_available, 4), (std::vector<double>{1, 1, 1, 0}));
        EXPECT_EQ(Reals(global.current_Mission, 3), (std::vector<double>{1, 1, 1}));
        EXPECT_EQ(Reals(Global("current_Cap"), 3), (std::vector<double>{7, 9, 4}));
        EXPECT_EQ(Reals(global.current_Done, 4), (std::vector<double>{0, 0, 0, 0}));
        EXPECT_EQ(global.num_Story.Real(), -1);
        EXPECT_EQ(global.save_slot.Real(), 16);
        EXPECT_EQ(Get(controller, "medal_file").Text(), "test16");
        EXPECT_EQ(Get(controller, "objective_file").Text(), "obj_test16");
        EXPECT_EQ(of(controller)[continue_to].Real(), -4);
        EXPECT_EQ(Get(controller, "time_Limit").Real(), 120000);
        EXPECT_EQ(Get(controller, "AUTO_OBJ_ARROW").Real(), 1);
        EXPECT_EQ(Get(controller, "current_briefing").Real(), -1);
        EXPECT_EQ(Get(controller, "selected_mission").Real(), -4);
        EXPECT_EQ(Global("primary_objective").Real(), -4);
        EXPECT_EQ(Global("dialogue_object").Real(), -4);
        Value tips = of(controller)[mission_tip];
        EXPECT_EQ(Value(array_length_1d(tips)).Real(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Value(tips[i]).Text(), "No mission tip set. You're on your own.");
        // A data structure handle is just a number that different kinds can share, so each check
        // also names the kind expected.
        for (const char* list : {"objective_monitor_list", "objective_arrow_list", "objective_disable", "objective_destroy",
                                 "objective_collect", "objective_gate", "score_race_times"})
            EXPECT_TRUE(ds_exists(Get(controller, list), ds_type_list)) << list;
        EXPECT_TRUE(ds_exists(of(controller)[objective_List], ds_type_queue));
        EXPECT_TRUE(ds_exists(Get(controller, "waypoint_race"), ds_type_priority));
    });
    EXPECT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(checked);
    // The whole list is compared, so a stray file, such as a backup made on a clean start, fails
    // the test.
    EXPECT_EQ(SavedFiles(), (std::vector<std::string>{"btest16.dat", "gtest16.dat", "obj_test16.dat", "save_data.ini", "stest16.dat"}));
    EXPECT_TRUE(NoErrors()) << console;
}
// A story or medal file the controller cannot read (cut, damaged, written elsewhere) is made again, the
// damaged one kept aside under a name that never replaces an earlier backup, and the player told once on
// screen where it was kept; the next start finds the new files and says nothing.
TEST_F(ControllerState, ADamagedStoryOrMedalFileIsKeptAsideAndSaidOnScreenOnce)
{
    // The bad files must exist before the controller starts. The plain ".damaged" name is taken
    // for the medal file only, so the two files exercise both ways of naming a backup.
    std::ofstream(save / "obj_test16.dat") << "cut sho";
    std::ofstream(save / "gtest16.dat") << "not a map";
    std::ofstream(save / "gtest16.dat.damaged") << "an earlier backup";
    SpyOn("show_message");
    Controllers();
    Create([this] { g_Instance.builtins.saveDirectory = save.string() + "/"; }); // game_save_id, as the start-up gives it
    size_t toldFirst = 0;
    OnStep([&] {
        if (toldFirst) return;
        // The count also serves as the run-once guard: once a message has been recorded it is
        // nonzero, and no further controller is created.
        toldFirst = SpiedCalls().size();
        instance_create(0, 0, obj_Objective_Controller); // a later start reads the files made again
    });
    EXPECT_EQ(RunCatalogue(2), 0) << console;
    std::vector<std::string> told;
    for (const harness::SpiedCall& call : SpiedCalls()) told.push_back(call.args[0]);
    const std::string where = save.string() + "/";
    // The exact list fixes the order, medal before story, and the names: "-2" where ".damaged" was
    // taken, no number where it was free. A message from the second controller would make it
    // longer and fail.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "The medal record could not be read and starts again. The damaged file was kept as " + where +
                            "gtest16.dat.damaged-2.",
                        "The story record could not be read and starts again. The damaged file was kept as " + where +
                            "obj_test16.dat.damaged."}));
    // Both messages had already come before the second controller was created.
    EXPECT_EQ(toldFirst, 2u);
    // Binary mode returns the bytes unchanged. A missing file reads as an empty string, which
    // fails the comparisons below.
    auto text = [this](const char* name) {
        std::ifstream in(save / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text("gtest16.dat.damaged"), "an earlier backup");
    EXPECT_EQ(text("gtest16.dat.damaged-2"), "not a map");
    EXPECT_EQ(text("obj_test16.dat.damaged"), "cut sho");
}

} // namespace
