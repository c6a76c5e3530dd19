// A room for the drones: the turrets' physics room with the mission running, a level grid, the objective
// controller as an event-less stand-in holding the hostile count and the destroy list, and a "ship" that
// is only a position (the harness instance stands in for its existence).
#pragma once
#include "tests/game/turrets/GameObjectRoom.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <vector>

class DroneRoom : public GameObjectRoom {
protected:
    void SetUp() override
    {
        GameObjectRoom::SetUp();
        StandIn(obj_Objective_Controller, {});
    }

    // Inside the Create: the profile, the mission running, the controller, an open 3000 x 3000 grid, and
    // the ship at (px, py) when asked for (the harness instance is its id).
    static void Mission(bool ship, double px = 0, double py = 0)
    {
        NewProfile();
        global.game_running = 1;
        global.carried_object_id = 0;
        global.player_wp = noone;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[badguy_Count] = 0;
        of(controller)[objective_destroy] = ds_list_create();
        global.path_grid = mp_grid_create(0, 0, 100, 100, 30, 30);
        global.g_player_id = ship ? Value(id) : Value(noone);
        global.player_pos_x = px;
        global.player_pos_y = py;
    }
    static double Badguys() { return Value(of(obj_Objective_Controller)[badguy_Count]).Real(); }
    static double Count(int32_t object) { return instance_number(object).Real(); }
    static size_t Times(const std::string& text, const std::string& line)
    {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
    // The calls of a spied built-in, by name.
    std::vector<harness::SpiedCall> CallsOf(const std::string& name) const
    {
        std::vector<harness::SpiedCall> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call);
        return calls;
    }
};
