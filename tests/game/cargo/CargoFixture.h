// A harness room for the cargo: a physics world (gravity on request), the objective controller and the
// control panel as event-less stand-ins holding the lists and tables the cargo writes, and readers of the
// values the tests look at.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <string>

namespace cargo_test {

inline double Real(const kit::Value& value) { return value.Real(); }
inline double Count(int object) { return kit::fn::instance_number(object).Real(); }
inline bool OnMonitor(const kit::Value& id)
{
    using namespace kit;
    return ds_list_find_index(of(obj_Objective_Controller)[objective_monitor_list], id) >= 0;
}
inline bool OnArrows(const kit::Value& id)
{
    using namespace kit;
    return ds_list_find_index(of(obj_Objective_Controller)[objective_arrow_list], id) >= 0;
}
inline bool Printed(const std::string& console, const std::string& line) { return console.find(line) != std::string::npos; }
inline size_t Times(const std::string& console, const std::string& line)
{
    size_t n = 0;
    for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1)) ++n;
    return n;
}

} // namespace cargo_test

using namespace cargo_test;

class CargoTest : public CatalogueHarness {
protected:
    // The controllers, the pause menu, the radio panel and the secrets keeper are test-only objects in their
    // catalogue places: the tests fill their lists, queues, maps and tables themselves (Stands), and their
    // own events stay out of the cargo's way (the radio panel would take the lines the cargo queues).
    void SetUp() override
    {
        CatalogueHarness::SetUp();
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_ControlPanel, {});
        StandIn(obj_Pause_Menu, {});
        StandIn(obj_Hud_LiveComm, {});
        StandIn(obj_Score_Keeper, {});
    }

    // In the harness Create: the mission settings, then the stand-ins with empty lists.
    static void Stands()
    {
        using namespace kit;
        MissionSettings();
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
        of(controller)[objective_collect] = ds_list_create();
        of(controller)[player_lost] = 0;
        of(controller)[spawn_Point] = noone;
        Value panel = instance_create(0, 0, obj_ControlPanel);
        of(panel)[resource_points] = 0;
        for (int i = 0; i <= 1000; ++i) of(panel)[resource_found][i] = 0;
        global.primary_objective = noone;
        global.player_carrying = 0;
        global.player_detach = 0;
        global.carried_object_id = 0;
        global.hook_target = 0;
        global.objective_num = 0;
        global.nearest_objective_id = 0;
        global.levelObjective = 0;
        global.STEAM_ON = 0;
        if (!instance_exists(obj_Player_Info)) instance_create(0, 0, obj_Player_Info);
        CallScript("setup_Particle_Systems");
    }
};
