// A harness room for the level furniture: a physics world, the objective controller and the control
// panel as event-less stand-ins holding the lists and flags the furniture writes, a receiver of the
// on signal that logs the step it answers in, and readers of the values the tests look at.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <vector>

namespace switches_test {

inline double Real(const kit::Value& value) { return value.Real(); }
inline size_t Times(const std::string& console, const std::string& line)
{
    size_t n = 0;
    for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1)) ++n;
    return n;
}

} // namespace switches_test

using namespace switches_test;

class SwitchesTest : public CatalogueHarness {
protected:
    // The receiver of the on signal: a test-only object in the landing base's place.
    static constexpr int32_t kReceiver = obj_Check_Base;

    void SetUp() override
    {
        CatalogueHarness::SetUp();
        Fresh();
    }

    // A new run of the same program: the harness's state, the console and the counts anew.
    void Fresh()
    {
        harness::The() = harness::State{};
        console.clear();
        answers.clear();
        step = 0;
        OnStandIn([this] {
            using namespace kit;
            if (Value(object_index) == kReceiver && Value(event_type) == 2 && Value(event_number) == 10)
                answers.push_back(step + 1);
        });
    }

    // The stand-ins the furniture talks to; call before the run.
    void StandIns()
    {
        StandIn(kReceiver, {{2, 10}});
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_ControlPanel, {});
        StandIn(obj_Player, {});
    }

    // In the harness Create: the objective controller holding its lists.
    static kit::Value Controller()
    {
        using namespace kit;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
        of(controller)[objective_gate] = ds_list_create();
        of(controller)[score_race_times] = ds_list_create();
        of(controller)[player_bonus_points] = 0;
        return controller;
    }
    static bool Listed(const kit::Value& id)
    {
        using namespace kit;
        return ds_list_find_index(of(obj_Objective_Controller)[objective_monitor_list], id) >= 0;
    }
    // The ship stand-in's body put at (px, py).
    static void Move(const kit::Value& ship, double px, double py)
    {
        using namespace kit;
        of(ship)[phy_position_x] = px;
        of(ship)[phy_position_y] = py;
    }

    bool NoErrors() const { return console.find("ERROR") == std::string::npos && console.find("FATAL") == std::string::npos; }

    int step = 0;
    std::vector<int> answers;
};
