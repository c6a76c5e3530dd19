// A tour of mission rooms on the game's own file: from the title room into each room in turn, its set-up
// read once the room has started (after every creation code and Room Start), an optional action in the room
// and a second read some steps later, then back to the title room, where what the room left behind is read.
#pragma once
#include "tests/game/harness/GameHarness.h"
#include "tests/game/rooms/RoomReaders.h"

#include "game/kit/VariableSlots.h"
#include "runner/instance/RoomInstances.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace trial_rooms {

// What one visit read.
struct Visit {
    int32_t room = -1;
    std::map<std::string, double> values;               // the room's settings and its instances' variables
    std::map<std::string, std::vector<double>> ids;      // queues and chains of instance ids
    std::map<std::string, std::vector<std::string>> texts; // queues of texts
    std::map<std::string, std::string> strings;            // text variables
    std::map<std::string, double> after;                // read some steps after the action
    std::map<std::string, double> left;                 // read in the title room after the visit
};

// One room of a tour: what to read on entry, what to do then, and what to read after that.
struct Stop {
    int32_t room = -1;
    std::function<void(Visit&)> read;
    std::function<void()> act;
    std::function<void(Visit&)> readAfter;
    int stepsAfter = 6;
};

struct Tour {
    std::vector<Stop> stops;
    std::vector<Visit> visits;
    size_t next = 0;
    int frames = 0, inRoom = 0;
    int32_t lastRoom = -1;
    bool jumped = false, acted = false, readLeft = true;
};
inline Tour* g_tour = nullptr;

inline double Real(kit::Value v) { return v.Real(); }

// A user variable of the instance with that id, by the variable's name (undefined where either is missing).
inline kit::Value Named(double instance, const std::string& name)
{
    CInstance* inst = Instance_FindById(static_cast<int32_t>(instance));
    int32_t slot = kit::SlotOfName(name.c_str());
    EXPECT_GE(slot, 0) << name;
    EXPECT_NE(inst, nullptr) << instance;
    if (!inst || slot < 0) return kit::Value();
    return kit::Value::Copy(inst->GetVariableRef(slot));
}

// The settings every mission room's code may set, as the persistent controllers and the globals hold them.
inline void ReadSettings(Visit& v)
{
    using namespace kit;
    v.values["nearest_objective_id"] = Real(global.nearest_objective_id);
    v.values["AUTO_TARGET_ON"] = Real(global.AUTO_TARGET_ON);
    v.values["P_GUN_ON"] = Real(global.P_GUN_ON);
    v.values["P_ROCKET_ON"] = Real(global.P_ROCKET_ON);
    v.values["stage_num"] = Real(of(obj_ControlPanel)[stage_num]);
    v.values["hud_TARGET_SCORE"] = Real(of(obj_ControlPanel)[hud_TARGET_SCORE]);
    v.values["victory_Check"] = Real(of(obj_Objective_Controller)[victory_Check]);
    v.values["AUTO_OBJ_ARROW"] = Real(of(obj_Objective_Controller)[AUTO_OBJ_ARROW]);
    v.values["last_room"] = Real(of(obj_Objective_Controller)[last_room]);
    v.values["time_Limit"] = Real(of(obj_Objective_Controller)[time_Limit]);
    v.values["velocity_Limit"] = Real(of(obj_Player_Info)[velocity_Limit]);
    v.values["ship"] = instance_exists(global.new_player).Real();
    v.values["radar_image"] = Real(of(obj_ControlPanel)[radar_image]);
    v.values["radar_div"] = Real(of(obj_ControlPanel)[radar_div]);
    v.values["offset_x"] = Real(of(obj_ControlPanel)[offset_x]);
}

// The race's gates from the one the objective arrow points at, each followed by its next_Gate.
inline std::vector<double> GateChain()
{
    using namespace kit;
    std::vector<double> chain;
    Value gate = global.nearest_objective_id;
    while (gate.Real() > 0.5 && instance_exists(gate).Int() && chain.size() < 40) {
        chain.push_back(gate.Real());
        gate = of(gate)[next_Gate];
    }
    return chain;
}

inline void TourFrame()
{
    Tour& t = *g_tour;
    if (++t.frames > 3000) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (room != t.lastRoom) {
        t.lastRoom = room;
        t.inRoom = 0;
    }
    ++t.inRoom;
    if (room == ::assets::FrontEnd) {
        if (!t.readLeft && !t.visits.empty()) {
            Visit& v = t.visits.back();
            using namespace kit;
            v.left["P_GUN_ON"] = Real(global.P_GUN_ON);
            v.left["P_ROCKET_ON"] = Real(global.P_ROCKET_ON);
            v.left["AUTO_TARGET_ON"] = Real(global.AUTO_TARGET_ON);
            v.left["time_Limit"] = Real(of(obj_Objective_Controller)[time_Limit]);
            v.left["last_room"] = Real(of(obj_Objective_Controller)[last_room]);
            v.left["AUTO_OBJ_ARROW"] = Real(of(obj_Objective_Controller)[AUTO_OBJ_ARROW]);
            t.readLeft = true;
        }
        if (t.jumped) return;
        if (t.next >= t.stops.size()) {
            g_Process.run.run = false;
            return;
        }
        g_Core.pendingRoom = t.stops[t.next].room;
        t.jumped = true;
        t.acted = false;
        return;
    }
    if (!t.jumped || t.next >= t.stops.size() || room != t.stops[t.next].room) return;
    const Stop& stop = t.stops[t.next];
    if (t.inRoom == 2) {
        Visit v;
        v.room = room;
        ReadSettings(v);
        if (stop.read) stop.read(v);
        t.visits.push_back(std::move(v));
        if (stop.act) {
            stop.act();
            t.acted = true;
            return;
        }
    }
    if (t.inRoom < 2 || (t.acted && t.inRoom < 2 + stop.stepsAfter)) return;
    if (t.acted && stop.readAfter) stop.readAfter(t.visits.back());
    ++t.next;
    t.jumped = false;
    t.readLeft = false;
    g_Core.pendingRoom = ::assets::FrontEnd;
}

// Puts the player's ship on an instance, to fly through it.
inline void ShipTo(double instance)
{
    using namespace kit;
    Value at = instance;
    Value px = of(at)[x], py = of(at)[y];
    WITH(obj_Player)
    {
        phy_position_x = px;
        phy_position_y = py;
    }
}

inline void ExpectCleanConsole(const std::string& console)
{
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

// What a room is expected to hold once it has started: its settings, its race's gate chain from the gate
// the objective arrow points at, the instances' values and their queues.
struct TrialExpect {
    int32_t room = -1;
    const char* debugLine = "";
    std::map<std::string, double> settings = {};
    std::vector<double> chain = {};
    std::map<std::string, double> values = {};                  // "variable id" read on that instance
    std::map<std::string, std::vector<double>> queues = {};     // "target id" and the like
    std::map<std::string, std::vector<std::string>> texts = {}; // "local_text_data id" and the like
    std::map<std::string, std::string> strings = {};            // "light_colour id" and the like
    std::map<std::string, std::vector<double>> lists = {};      // "move_points id" and the like
};

// "variable id": the variable's name and the instance's id.
inline std::pair<std::string, double> NameAndId(const std::string& key)
{
    return {key.substr(0, key.find(' ')), std::stod(key.substr(key.find(' ') + 1))};
}

// Reads, on the instances the expectation names, the variables and queues it names.
inline void ReadNamed(Visit& v, const TrialExpect& e)
{
    using namespace kit;
    v.ids["chain"] = GateChain();
    for (const auto& entry : e.values) {
        auto [name, id] = NameAndId(entry.first);
        v.values[entry.first] = name == "sprite_index" ? Real(of(Value(id))[sprite_index]) : Real(Named(id, name));
    }
    for (const auto& entry : e.queues) {
        auto [name, id] = NameAndId(entry.first);
        v.ids[entry.first] = RoomQueue(Named(id, name));
    }
    for (const auto& entry : e.texts) {
        auto [name, id] = NameAndId(entry.first);
        v.texts[entry.first] = RoomQueueTexts(Named(id, name));
    }
    for (const auto& entry : e.lists) {
        auto [name, id] = NameAndId(entry.first);
        Value list = Named(id, name);
        std::vector<double>& out = v.ids[entry.first];
        for (int i = 0; i < ds_list_size(list).Int(); ++i) out.push_back(Value(ds_list_find_value(list, i)).Real());
    }
    for (const auto& entry : e.strings) {
        auto [name, id] = NameAndId(entry.first);
        v.strings[entry.first] = Named(id, name).String();
    }
}

// The tour's stops, one per expectation, each reading what its expectation names.
inline std::vector<Stop> StopsFor(const std::vector<TrialExpect>& expects)
{
    std::vector<Stop> stops;
    for (const TrialExpect& e : expects) {
        Stop stop;
        stop.room = e.room;
        stop.read = [&e](Visit& v) { ReadNamed(v, e); };
        stops.push_back(stop);
    }
    return stops;
}

inline void CheckTrial(const Visit& v, const TrialExpect& e, const std::string& console)
{
    SCOPED_TRACE(e.room);
    if (*e.debugLine) {
        EXPECT_NE(console.find(std::string(e.debugLine) + "\n"), std::string::npos) << e.debugLine;
    }
    for (const auto& [name, value] : e.settings) EXPECT_DOUBLE_EQ(v.values.at(name), value) << name;
    EXPECT_EQ(v.values.at("ship"), 1);
    if (!e.chain.empty()) {
        EXPECT_EQ(v.ids.at("chain"), e.chain);
    }
    for (const auto& [key, value] : e.values) EXPECT_DOUBLE_EQ(v.values.at(key), value) << key;
    for (const auto& [key, ids] : e.queues) EXPECT_EQ(v.ids.at(key), ids) << key;
    for (const auto& [key, lines] : e.texts) EXPECT_EQ(v.texts.at(key), lines) << key;
    for (const auto& [key, text] : e.strings) EXPECT_EQ(v.strings.at(key), text) << key;
    for (const auto& [key, ids] : e.lists) EXPECT_EQ(v.ids.at(key), ids) << key;
    // Leaving the room puts the controllers' one-room settings back.
    std::map<std::string, double> defaults = {{"P_GUN_ON", 1},        {"P_ROCKET_ON", 1}, {"AUTO_TARGET_ON", 1},
                                              {"time_Limit", 120000}, {"last_room", 0},   {"AUTO_OBJ_ARROW", 1}};
    for (const auto& [name, value] : defaults) EXPECT_EQ(v.left.at(name), value) << "after leaving: " << name;
}

} // namespace trial_rooms

// Runs a tour of the game's own file and hands back its visits, one per stop reached.
class TrialRooms : public GameHarness {
protected:
    std::vector<trial_rooms::Visit> RunTour(std::vector<trial_rooms::Stop> stops)
    {
        trial_rooms::Tour tour;
        tour.stops = std::move(stops);
        trial_rooms::g_tour = &tour;
        g_MainLoopTestSeam.frameEnd = trial_rooms::TourFrame;
        RunFile(VEXA_BINARY_DIR "/game/data.win");
        trial_rooms::g_tour = nullptr;
        return tour.visits;
    }
};
