// A harness room for the level effects: a physics world, the objective controller and the radio panel as
// event-less stand-ins holding what the effects write, the mission settings and particle systems, and
// readers of the calls and values the tests look at.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <vector>

class EffectsTest : public CatalogueHarness {
protected:
    void SetUp() override
    {
        CatalogueHarness::SetUp();
        PhysicsWorld();
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_Hud_LiveComm, {});
        Fresh();
    }

    // A new run of the same program.
    void Fresh()
    {
        harness::The() = harness::State{};
        console.clear();
        step = 0;
    }

    // In the harness Create: the mission settings, the controller and the radio panel with their lists and
    // queues, the particle systems and types.
    static void Stands()
    {
        using namespace kit;
        MissionSettings();
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[player_lost] = 0;
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
        Value panel = instance_create(0, 0, obj_Hud_LiveComm);
        of(panel)[text_data] = ds_queue_create();
        of(panel)[head_data] = ds_queue_create();
        CallScript("setup_Particle_Systems");
    }

    static std::vector<std::string> Drain(const kit::Value& queue)
    {
        using namespace kit;
        std::vector<std::string> out;
        while (!ds_queue_empty(queue)) out.push_back(Value(ds_queue_dequeue(queue)).Text());
        return out;
    }
    static double Real(const kit::Value& value) { return value.Real(); }

    std::vector<std::vector<std::string>> CallsOf(const std::string& name) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call.args);
        return calls;
    }
    size_t Times(const std::string& line) const
    {
        size_t n = 0;
        for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1)) ++n;
        return n;
    }
    bool NoErrors() const { return console.find("ERROR") == std::string::npos && console.find("FATAL") == std::string::npos; }

    int step = 0;
};
