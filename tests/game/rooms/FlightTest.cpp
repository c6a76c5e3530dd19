// The Mars weapon-test mission flown with the ship's own controls, by the missions' pilot and the mission's
// plan (tests/game/missions): it reads the world and answers only with key and mouse events as the window
// would report them (thrust, turn, the mouse's aim and the left button's fire), from the spawn of the first
// room, through both rooms' puzzles, to the success screen.
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/missions/MissionPilot.h"
#include "tests/game/missions/MissionPlan.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <algorithm>

namespace {

struct FlightRun {
    std::vector<int32_t> rooms; // every room entered, in order
    int frame = 0, inRoom = 0;
    bool atTitle = false, jumped = false;
    int targetsAtStart[2] = {-1, -1};
    int framesIn[2] = {0, 0};
    pilot::Pilot flyer;
    pilot::MissionPlan plan = pilot::PlanFor(assets::rm_Mar_2_a);
};
FlightRun* g_pilot = nullptr;

void PilotFrame()
{
    using namespace kit;
    FlightRun& p = *g_pilot;
    if (++p.frame > 12000) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (p.rooms.empty() || p.rooms.back() != room) {
        p.rooms.push_back(room);
        p.inRoom = 0;
    }
    p.flyer.hands.EndFrame();
    ++p.inRoom;
    if (!p.atTitle) {
        if (room != FrontEnd) return;
        p.atTitle = true;
    }
    if (!p.jumped) {
        g_Core.pendingRoom = rm_Mar_2_a;
        p.jumped = true;
        return;
    }
    if (room == rm_Success) {
        g_Process.run.run = false;
        return;
    }
    if (room != rm_Mar_2_a && room != rm_Mar_2_b) return;
    int stage = room == rm_Mar_2_a ? 0 : 1;
    ++p.framesIn[stage];
    if (p.inRoom == 2) p.targetsAtStart[stage] = instance_number(obj_Target).Int();
    if (p.inRoom > 2 && p.flyer.Begin(room)) {
        p.plan.Run(p.flyer, room);
        p.flyer.Defend();
    }
}

} // namespace

class FlightThroughTheMission : public GameHarness {};

TEST_F(FlightThroughTheMission, BothRoomsFlownWithKeysAndMouseToTheSuccessScreen)
{
    using namespace kit;
#ifdef VEXA_SANITIZE
    // The campaign's test flies the same mission under the sanitizers, and the road's recording flies it too.
    GTEST_SKIP() << "flown in the optimised build only";
#endif
    Drawing();
    FlightRun pilot;
    g_pilot = &pilot;
    g_MainLoopTestSeam.frameEnd = PilotFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_pilot = nullptr;
    std::vector<int32_t> mission;
    for (int32_t room : pilot.rooms)
        if ((room == rm_Mar_2_a || room == rm_Mar_2_b || room == rm_Success) &&
            std::find(mission.begin(), mission.end(), room) == mission.end())
            mission.push_back(room);
    std::string names;
    for (int32_t room : pilot.rooms) names += std::string(Room_GetName(room)) + " ";
    EXPECT_EQ(mission, std::vector<int32_t>({rm_Mar_2_a, rm_Mar_2_b, rm_Success}))
        << names << " frames " << pilot.framesIn[0] << "/" << pilot.framesIn[1] << "\n"
        << console.substr(console.size() > 4000 ? console.size() - 4000 : 0);
    EXPECT_GT(pilot.targetsAtStart[0], 0);
    EXPECT_GT(pilot.targetsAtStart[1], 0);
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}
