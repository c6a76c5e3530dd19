// The boarding-pod defence room on the game's own file: the dock points stand where the pods can fly to
// them, and a launched pod flies to its dock point, where the point counts it as a boarder. (Here each
// pod's start point is itself a dock point, so its second leg has no length and it stays docking there.)
#include "tests/game/harness/GameHarness.h"

#include "runner/instance/RoomInstances.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <cmath>
#include <map>

namespace {

constexpr int32_t kDockPod = 125775;

struct DockTour {
    bool started = false, launched = false;
    int frame = 0, launchFrame = -1, dockedFrame = -1;
    std::map<int32_t, std::pair<double, double>> points; // the room's dock points and start points by id
    double startPoint = -1, target = -1;                  // the pod's two legs
    double podX = -1, podY = -1;                           // where it docked
    double state = -1, boarders = -1;
};
DockTour* g_dock = nullptr;

void DockFrame()
{
    using namespace kit;
    DockTour& t = *g_dock;
    if (++t.frame > 2400 || t.dockedFrame >= 0) {
        g_Process.run.run = false;
        return;
    }
    int32_t room = Room_CurrentIndex();
    if (!t.started) {
        if (room != FrontEnd) return;
        t.started = true;
        global.HUD_CREATE = 1; // as the mission briefing leaves it
        g_Core.pendingRoom = rm_CMar_11;
        return;
    }
    if (room != rm_CMar_11 || !instance_exists(kDockPod)) return;
    if (!t.launched) {
        for (int32_t object : {obj_Dock_Point, obj_Dock_Point_Start}) {
            for (int i = 0; i < instance_number(object).Int(); ++i) {
                Value point = instance_find(object, i);
                t.points[point.Int()] = {Value(of(point)[x]).Real(), Value(of(point)[y]).Real()};
            }
        }
        t.startPoint = Value(of(kDockPod)[dock_start_point]).Real();
        t.target = Value(of(kDockPod)[dock_target]).Real();
        of(kDockPod)[kit::vars::alarm][9] = 1; // launched now rather than when its timed trigger runs out
        t.launched = true;
        t.launchFrame = t.frame;
        return;
    }
    t.state = Value(of(kDockPod)[STATE]).Real();
    t.boarders = Value(of(125787)[man_count]).Real();
    if (t.state >= 1 && t.boarders >= 1) {
        t.podX = Value(of(kDockPod)[x]).Real();
        t.podY = Value(of(kDockPod)[y]).Real();
        t.dockedFrame = t.frame;
    }
}

} // namespace

class DockPoints : public GameHarness {};

TEST_F(DockPoints, ALaunchedBoardingPodFliesToItsDockPointAndBoards)
{
    DockTour tour;
    g_dock = &tour;
    g_MainLoopTestSeam.frameEnd = DockFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_dock = nullptr;
    ASSERT_TRUE(tour.launched) << console.substr(0, 4000);
    // Eight points, none left at the room's origin, all inside the room.
    ASSERT_EQ(tour.points.size(), 8u);
    for (const auto& [id, at] : tour.points) {
        EXPECT_FALSE(at.first == 0 && at.second == 0) << id;
        EXPECT_TRUE(at.first > 0 && at.first < 3840 && at.second > 0 && at.second < 2560) << id;
    }
    // Its start point is the dock point 125787; its own room start made that point its target too.
    EXPECT_EQ(tour.startPoint, 125787);
    EXPECT_EQ(tour.target, 125787);
    ASSERT_GE(tour.dockedFrame, 0) << "state " << tour.state << ", boarders " << tour.boarders << "\n"
                                   << console.substr(0, 4000);
    EXPECT_EQ(tour.state, 1); // docking
    const auto& dock = tour.points.at(125787);
    EXPECT_LT(std::hypot(tour.podX - dock.first, tour.podY - dock.second), 32.0) << tour.podX << ", " << tour.podY;
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}
