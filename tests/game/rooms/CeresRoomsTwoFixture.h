// The Ceres rooms' tour on the game's own file: from the title room into one mission room after another,
// each read once its room has started (and, where a stop asks, driven on for some steps and read again),
// with the queues and lists that the creation codes filled read back in their order.
#pragma once
#include "tests/game/harness/GameHarness.h"
#include "tests/game/rooms/RoomReaders.h"

#include "tests/game/harness/TestVariables.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <functional>
#include <string>
#include <vector>

namespace ceres_two {

// One room of a tour: `before` runs on the frame that asks for the room, `read` on its second frame there;
// `act` then runs on each later frame (its count in the room from 0) until it returns true.
struct Stop {
    int32_t room = -1;
    std::function<void()> before;
    std::function<void()> read;
    std::function<bool(int)> act;
};

struct Tour {
    std::vector<Stop> stops;
    size_t next = 0;
    int frames = 0, inRoom = 0;
    bool atTitle = false, asked = false, done = false;
};
inline Tour* g_tour = nullptr;

inline void TourFrame()
{
    Tour& t = *g_tour;
    if (++t.frames > 2000) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (!t.atTitle) {
        t.atTitle = room == assets::FrontEnd;
        return;
    }
    if (t.next >= t.stops.size()) {
        t.done = true;
        g_Process.run.run = false;
        return;
    }
    Stop& stop = t.stops[t.next];
    if (!t.asked) {
        if (stop.before) stop.before();
        g_Core.pendingRoom = stop.room;
        t.asked = true;
        t.inRoom = 0;
        return;
    }
    if (room != stop.room) return;
    ++t.inRoom;
    if (t.inRoom < 2) return;
    if (t.inRoom == 2) {
        if (stop.read) stop.read();
        if (stop.act) return;
    } else if (!stop.act(t.inRoom - 3)) {
        return;
    }
    ++t.next;
    t.asked = false;
}

inline std::vector<double> TargetsOf(int32_t instance)
{
    using namespace kit;
    return RoomQueue(of(instance)[target]);
}

// A variable of an instance as a number (-12345 when the instance is gone).
inline double ReadField(int32_t instance, const kit::InstanceVar& name)
{
    using namespace kit;
    if (!instance_exists(instance)) return -12345;
    return Value(of(instance)[name]).Real();
}

// The mission settings that every Ceres room code writes into the persistent controllers.
struct Settings {
    double stage = -1, radarImage = -1, radarDiv = -1, offsetX = -1, offsetY = -1, victoryCheck = -1,
           lastRoom = -1, continueTo = -1, velocityLimit = -1, nearest = -1, timeLimit = -1, tutLevel = -1,
           tutLevelNum = -1, ship = -1;
    std::string tipFile;
};

inline Settings ReadSettings()
{
    using namespace kit;
    Settings s;
    s.stage = Value(of(obj_ControlPanel)[stage_num]).Real();
    s.radarImage = Value(of(obj_ControlPanel)[radar_image]).Real();
    s.radarDiv = Value(of(obj_ControlPanel)[radar_div]).Real();
    s.offsetX = Value(of(obj_ControlPanel)[offset_x]).Real();
    s.offsetY = Value(of(obj_ControlPanel)[offset_y]).Real();
    s.victoryCheck = Value(of(global.objective_controller)[victory_Check]).Real();
    s.lastRoom = Value(of(global.objective_controller)[last_room]).Real();
    s.continueTo = Value(of(global.objective_controller)[continue_to]).Real();
    s.velocityLimit = Value(of(obj_Player_Info)[velocity_Limit]).Real();
    s.nearest = Value(global.nearest_objective_id).Real();
    Value limit = of(obj_Objective_Controller)[time_Limit];
    s.timeLimit = limit.Real();
    s.tutLevel = Value(global.TUT_LEVEL).Real();
    s.tutLevelNum = Value(global.tut_level_num).Real();
    s.ship = instance_exists(global.new_player) ? 1 : 0;
    s.tipFile = Value(of(obj_Objective_Controller)[tip_file]).String();
    return s;
}

// No error that ends the game, no read of an unset variable, no signal or queue that names nothing. (Bullets
// of the placeholder art, which has no collision shapes, report errors that the game runs on past.)
inline void ExpectCeresRunClean(const std::string& console)
{
    for (const char* error : {"FATAL", "unset", "does not exist", "Unable to find"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

} // namespace ceres_two

class CeresRoomsTwo : public GameHarness {
protected:
    // Runs the tour from the title room; true when every stop was reached.
    bool Tour(std::vector<ceres_two::Stop> stops)
    {
        ceres_two::Tour tour;
        tour.stops = std::move(stops);
        ceres_two::g_tour = &tour;
        g_MainLoopTestSeam.frameEnd = ceres_two::TourFrame;
        RunFile(VEXA_BINARY_DIR "/game/data.win");
        ceres_two::g_tour = nullptr;
        return tour.done;
    }
};
