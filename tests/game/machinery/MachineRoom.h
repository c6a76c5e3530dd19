// A harness room for the level machinery: a physics world, the objective controller's lists, a path grid
// over the room, and test-only stand-ins that log what the machines cause: a receiver of trigger signals,
// the AI mover spawner's user event 3, and event-less AI movers, ships and power cells.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <cmath>
#include <string>
#include <vector>

namespace machine_test {

inline double Real(const kit::Value& value) { return value.Real(); }
inline size_t Times(const std::string& console, const std::string& line)
{
    size_t n = 0;
    for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1)) ++n;
    return n;
}

// One answer of a stand-in: the step it ran in, the instance, what it answered ("on", "off", "replan").
struct Answer {
    int step;
    double instance;
    std::string what;
    bool operator==(const Answer&) const = default;
};

// Tries names on the skeleton of the instance running it: each animation and skin by setting it, each bone
// by reading its state; a name that does not take is added to `missing`.
inline void TrySkeletonNames(const std::vector<std::string>& animations, const std::vector<std::string>& bones,
                             const std::vector<std::string>& skins, std::vector<std::string>& missing)
{
    using namespace kit;
    Value map = ds_map_create();
    for (const std::string& a : animations) {
        skeleton_animation_set(a);
        if (skeleton_animation_get() != a) missing.push_back(a);
    }
    for (const std::string& b : bones)
        if (!(skeleton_bone_state_get(b, map) > 0.5)) missing.push_back(b);
    for (const std::string& s : skins) {
        skeleton_skin_set(s);
        if (skeleton_skin_get() != s) missing.push_back(s);
    }
    ds_map_destroy(map);
}

} // namespace machine_test

using namespace machine_test;

class MachineTest : public CatalogueHarness {
protected:
    // The receiver: a test-only object in the place of the animation test object, which nothing else uses.
    static constexpr int32_t kReceiver = obj_Anim_Test;
    // The path grid's cells are 8 pixels over the 1280 x 720 room.
    static constexpr int32_t kCell = 8;

    void SetUp() override
    {
        CatalogueHarness::SetUp();
        Fresh();
    }

    // A new run of the same program: the stand-ins, the log and the step count anew.
    void Fresh()
    {
        harness::The() = harness::State{};
        console.clear();
        answers.clear();
        step = 0;
        PhysicsWorld();
        StandIn(kReceiver, {{2, 9}, {2, 10}});
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_Ai_Mover_Spawner, {{7, 13}});
        StandIn(obj_Ai_Mover, {});
        StandIn(obj_Player, {});
        StandIn(obj_Power_Unit, {});
        OnStandIn([this] { Answered(); });
    }

    void Answered()
    {
        using namespace kit;
        std::string what = Value(event_type) == 7 ? "replan" : Value(event_number) == 10 ? "on" : "off";
        answers.push_back({step + 1, Value(id).Real(), what});
    }

    // Inside the harness Create: the level's values the machines read (the grid empty, the lists empty,
    // the particle systems made, the game running).
    static void Level()
    {
        using namespace kit;
        global.PAUSED = 0;
        global.path_grid = mp_grid_create(0, 0, 1280 / kCell, 720 / kCell, kCell, kCell);
        global.radar_door_list = ds_list_create();
        global.parsys_above = part_system_create();
        global.parsys_below = part_system_create();
        global.part_Dirt_Bit = part_type_create();
        global.part_Dirt_Bit2 = part_type_create();
        global.part_Puff_Smoke = part_type_create();
        global.part_Smoke_Block = part_type_create();
        global.shadow_length = 8;
        global.player_pos_x = -5000;
        global.player_pos_y = 0;
        global.player_carrying = 1;
        global.player_detach = 0;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
    }
    static kit::Value Receiver() { return kit::fn::instance_create(0, 0, kReceiver); }
    static void Destroy(const kit::Value& instance)
    {
        using namespace kit;
        WITH(instance) { instance_destroy(); }
    }
    static bool Listed(const char* list, const kit::Value& id)
    {
        using namespace kit;
        Value handle = std::string(list) == "monitor" ? Value(of(obj_Objective_Controller)[objective_monitor_list])
                                                      : Value(of(obj_Objective_Controller)[objective_arrow_list]);
        return ds_list_find_index(handle, id) >= 0;
    }
    // The animation the instance's skeleton plays on track 0.
    static std::string Animation(const kit::Value& instance)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = skeleton_animation_get().String(); }
        return name;
    }
    // A cell of the path grid holding room point (px, py): -1 blocked, 0 free.
    static double Cell(double px, double py)
    {
        using namespace kit;
        return mp_grid_get_cell(global.path_grid, std::floor(px / kCell), std::floor(py / kCell)).Real();
    }

    std::vector<double> Signals(const kit::Value& instance, const std::string& what) const
    {
        std::vector<double> steps;
        for (const Answer& a : answers)
            if (a.instance == instance.Real() && a.what == what) steps.push_back(a.step);
        return steps;
    }
    size_t Count(const std::string& what) const
    {
        size_t n = 0;
        for (const Answer& a : answers) n += a.what == what;
        return n;
    }

    bool NoErrors() const { return console.find("ERROR") == std::string::npos && console.find("FATAL") == std::string::npos; }

    // Steps the harness Step has seen: an event of the alarm pass of step n sees n - 1. The harness object
    // comes after every catalogue object, so its Step runs after the machines' Steps of the same step.
    int step = 0;
    std::vector<Answer> answers;
};
