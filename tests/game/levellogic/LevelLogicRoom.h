// A harness room for the level logic: a receiver of trigger signals standing in for a machine (an
// event-less test object with the two signal alarms), which logs the step and the signal of every answer,
// and readers of the values the tests look at.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <utility>
#include <vector>

namespace level_test {

inline double Real(const kit::Value& value) { return value.Real(); }
inline double Count(int object) { return kit::fn::instance_number(object).Real(); }
inline size_t Times(const std::string& console, const std::string& line)
{
    size_t n = 0;
    for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1)) ++n;
    return n;
}

// One answer of a receiver: the step it ran in, the receiver, the signal ("on" for alarm 10, "off" for 9).
struct Answer {
    int step;
    double receiver;
    std::string signal;
    bool operator==(const Answer&) const = default;
};

} // namespace level_test

using namespace level_test;

class LevelLogicTest : public CatalogueHarness {
protected:
    // The receiver: a test-only object in the place of the animation test object, which nothing else uses.
    static constexpr int32_t kReceiver = obj_Anim_Test;

    void SetUp() override
    {
        CatalogueHarness::SetUp();
        StandIn(kReceiver, {{2, 9}, {2, 10}});
        StandIn(obj_Objective_Controller, {});
        Fresh();
    }

    // A new run of the same program: the harness's state, the log and the step count anew.
    void Fresh()
    {
        harness::The() = harness::State{};
        console.clear();
        answers.clear();
        step = 0;
        OnStandIn([this] { Answered(); });
    }

    // Inside a stand-in's event: the receiver's answer logged (a test that sets a stand-in callback of its
    // own calls this from it).
    void Answered()
    {
        using namespace kit;
        if (Value(object_index) == kReceiver && Value(event_type) == 2)
            answers.push_back({step + 1, Value(id).Real(), Value(event_number) == 10 ? "on" : "off"});
    }

    // Inside the harness events: the instance gone (instance_destroy acts on self).
    static void Destroy(const kit::Value& instance)
    {
        using namespace kit;
        WITH(instance) { instance_destroy(); }
    }
    // In the harness Create: a receiver out of the way.
    static kit::Value Receiver() { return kit::fn::instance_create(0, 0, kReceiver); }
    // The receivers' answers to the given receiver, as steps.
    std::vector<int> Steps(const kit::Value& receiver, const std::string& signal) const
    {
        std::vector<int> steps;
        for (const Answer& a : answers)
            if (a.receiver == receiver.Real() && a.signal == signal) steps.push_back(a.step);
        return steps;
    }

    // The run reported no runtime error.
    bool NoErrors() const { return console.find("ERROR") == std::string::npos && console.find("FATAL") == std::string::npos; }

    // In the harness Create: the objective controller as an event-less stand-in holding the two lists the
    // level logic writes (SetUp made it one when asked).
    static kit::Value Controller()
    {
        using namespace kit;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
        return controller;
    }
    static bool Listed(const char* list, const kit::Value& id)
    {
        using namespace kit;
        Value handle = std::string(list) == "monitor" ? Value(of(obj_Objective_Controller)[objective_monitor_list])
                                                      : Value(of(obj_Objective_Controller)[objective_arrow_list]);
        return ds_list_find_index(handle, id) >= 0;
    }

    // Steps the harness Step has seen: an event of the alarm pass of step n sees n - 1.
    int step = 0;
    std::vector<Answer> answers;
};
