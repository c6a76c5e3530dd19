// A harness room for the objectives: a physics world, the objective controller and the control panel as
// event-less stand-ins holding the lists and counters the objectives write, the player's ship as an
// event-less stand-in the tests move, a receiver of trigger signals that logs its answers, and readers of
// the values the tests look at.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <vector>

namespace objectives_test {

inline double Real(const kit::Value& value) { return value.Real(); }
inline double Count(int object) { return kit::fn::instance_number(object).Real(); }
inline bool Exists(const kit::Value& instance) { return static_cast<bool>(kit::fn::instance_exists(instance)); }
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
inline size_t Times(const std::string& console, const std::string& line)
{
    size_t n = 0;
    for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1)) ++n;
    return n;
}

} // namespace objectives_test

using namespace objectives_test;

class ObjectivesTest : public CatalogueHarness {
protected:
    // The receiver: a test-only object in the place of the animation test object, which nothing else uses.
    static constexpr int32_t kReceiver = obj_Anim_Test;

    void SetUp() override
    {
        CatalogueHarness::SetUp();
        PhysicsWorld();
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_ControlPanel, {});
        StandIn(obj_Player, {});
        StandIn(kReceiver, {{2, 9}, {2, 10}});
        Fresh();
    }

    // A new run of the same program: the harness's state, the console, the receiver's log and the step
    // count anew.
    void Fresh()
    {
        harness::The() = harness::State{};
        console.clear();
        answers.clear();
        step = 0;
        OnStandIn([this] {
            using namespace kit;
            if (Value(object_index) == kReceiver && Value(event_type) == 2)
                answers.push_back({step + 1, Value(id).Real(), Value(event_number).Int()});
        });
    }

    // In the harness Create: the mission settings, the stand-ins with empty lists and counters, the
    // particle systems and types.
    static void Stands()
    {
        using namespace kit;
        MissionSettings();
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
        Value panel = instance_create(0, 0, obj_ControlPanel);
        of(panel)[total_dest_buildings] = 0;
        of(panel)[dead_dest_buildings] = 0;
        of(panel)[USE_TUTORIAL] = 1;
        global.primary_objective = noone;
        global.player_carrying = 0;
        global.player_detach = 0;
        global.g_player_id = noone;
        global.shadow_length = 8;
        global.TUT_LEVEL = 0;
        global.PMENU = 0;
        global.P_ROCKET_ON = 0;
        CallScript("setup_Particle_Systems");
        CallScript("setup_particles_other");
        CallScript("setup_particle_thrust");
    }
    // In the harness Create: a receiver out of the way.
    static kit::Value Receiver() { return kit::fn::instance_create(0, 0, kReceiver); }
    // In the harness Create or Step: the ship placed so that its bounding box's bottom edge lies at `bottom`
    // and its x at `x` (the stand-in keeps no motion of its own).
    static kit::Value Ship(double x, double bottom)
    {
        using namespace kit;
        Value ship = instance_create(x, 0, obj_Player);
        global.g_player_id = ship;
        MoveShip(ship, x, bottom);
        return ship;
    }
    static void MoveShip(const kit::Value& ship, double x, double bottom)
    {
        using namespace kit;
        double below = Value(of(ship)[bbox_bottom]).Real() - Value(of(ship)[y]).Real();
        of(ship)[phy_position_x] = x;
        of(ship)[phy_position_y] = bottom - below;
        of(ship)[phy_speed_x] = 0;
        of(ship)[phy_speed_y] = 0;
    }

    // The steps in which the receiver got the signal (10 on, 9 off).
    std::vector<int> Signals(int alarm) const
    {
        std::vector<int> steps;
        for (const Answer& a : answers)
            if (a.alarm == alarm) steps.push_back(a.step);
        return steps;
    }
    // The calls of a spied built-in, as their arguments' texts.
    std::vector<std::vector<std::string>> CallsOf(const std::string& name) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call.args);
        return calls;
    }
    bool NoErrors() const { return console.find("ERROR") == std::string::npos && console.find("FATAL") == std::string::npos; }

    struct Answer {
        int step;
        double receiver;
        int alarm;
    };
    // Steps the harness Step has seen: an event of the alarm pass of step n sees n - 1.
    int step = 0;
    std::vector<Answer> answers;
};

// A radio panel stand-in with its two queues, made in the harness Create.
inline kit::Value Panel()
{
    using namespace kit;
    Value panel = instance_create(0, 0, obj_Hud_LiveComm);
    of(panel)[text_data] = ds_queue_create();
    of(panel)[head_data] = ds_queue_create();
    return panel;
}

// The texts of a queue, emptying it.
inline std::vector<std::string> Drain(const kit::Value& queue)
{
    using namespace kit;
    std::vector<std::string> out;
    while (!ds_queue_empty(queue)) out.push_back(Value(ds_queue_dequeue(queue)).Text());
    return out;
}

