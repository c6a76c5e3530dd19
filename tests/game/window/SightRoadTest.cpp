// The road between the first two missions by sight, in-process: the first mission won by the missions'
// pilot through played-in input (the way to a real success screen), then from that screen on the window
// road's own player (SightRoad) decides from the frame drawn on the application surface alone, clicking and
// tapping through the runner's input layer as the window test's hands do, until the second mission shows
// its ship. Behind VEXA_SIGHT_BENCH=1 with the sight pilot's bench (about a minute); VEXA_SIGHT_DUMP names a
// folder for a picture every ten looks.
#include "tests/game/missions/CampaignOrder.h"
#include "tests/game/missions/CampaignRun.h"
#include "tests/game/missions/CampaignSession.h"
#include "tests/game/window/SightRoad.h"
#include "tests/game/window/SurfacePicture.h"

#include "game/assets/AssetIndex.h"
#include "runner/core/ProcessState.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/input/IOState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/RunnerGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr int kRoadFramesPerLook = 12; // the window road's 0.4 s between looks at the rooms' 30 frames a second
constexpr int kRoadFrames = 30 * 150;

struct RoadRun {
    pilot::CampaignSession* session = nullptr;
    SightRoad road{SightRoad::kSecondRegionX, SightRoad::kSecondRegionY};
    int32_t roadFrames = -1; // frames since the success screen came, -1 before
    bool spaceDown = false;
    std::set<std::string> rooms; // the rooms the road passed through
    std::string log;
    std::string end;
};
RoadRun* g_run = nullptr;

void RoadFrame()
{
    RoadRun& r = *g_run;
    int32_t room = Room_CurrentIndex();
    if (r.roadFrames < 0) {
        r.session->Frame();
        if (room == assets::rm_Success) r.roadFrames = 0;
        else if (!r.session->result().stuck.empty()) r.end = "the first mission: " + r.session->result().stuck;
        return;
    }
    ++r.roadFrames;
    r.rooms.insert(Room_GetName(room));
    if (r.spaceDown) IO_OnKeyUp(32), r.spaceDown = false;
    if (r.road.Launched() || r.roadFrames > kRoadFrames) {
        r.end = Room_GetName(room);
        g_Process.run.run = false;
        return;
    }
    if (r.roadFrames % kRoadFramesPerLook != 0) return;
    WindowPicture picture = SurfaceAsWindowPicture();
    RoadAct act = r.road.Look(picture, r.roadFrames / 30.0);
    r.log += r.road.Status() + " in " + Room_GetName(room) + "\n";
    if (r.roadFrames % (kRoadFramesPerLook * 10) == 0) {
        if (const char* dump = std::getenv("VEXA_SIGHT_DUMP"))
            WindowPicture_Save(picture, std::string(dump) + "/road" + std::to_string(r.roadFrames / kRoadFramesPerLook) + ".ppm");
    }
    if (act.click) {
        // A quick click, as the window's: the press and the release before the next frame.
        int x = act.x * g_AppSurface.width / 1280, y = act.y;
        IO_OnMouseMove(x, y);
        IO_OnMouseDown(1, x, y);
        IO_OnMouseUp(1, x, y);
    }
    if (act.space) IO_OnKeyDown(32, false), r.spaceDown = true;
}

} // namespace

class SightRoadRun : public pilot::CampaignHarness {};

TEST_F(SightRoadRun, FromTheFirstSuccessScreenToTheSecondMissionBySight)
{
    if (!std::getenv("VEXA_SIGHT_BENCH")) GTEST_SKIP() << "the road between the missions by sight runs with VEXA_SIGHT_BENCH=1";
    pilot::SessionSetup setup;
    setup.mission = pilot::CampaignInOrder().front();
    setup.frameLimit = 40000;
    pilot::CampaignSession session(setup);
    RoadRun run;
    run.session = &session;
    g_run = &run;
    g_MainLoopTestSeam.frameEnd = [] { RoadFrame(); };
    DrawingFilled();
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_MainLoopTestSeam.frameEnd = nullptr;
    g_run = nullptr;
    ASSERT_GE(run.roadFrames, 0) << "the first mission was not won: " << run.end;
    EXPECT_TRUE(run.road.Launched()) << run.road.Status() << "\n" << run.log;
    EXPECT_EQ(run.end, "rm_Cer_9_a") << run.road.Status() << "\n" << run.log;
    // Through the map and the hangar, as a player goes.
    EXPECT_TRUE(run.rooms.count("rm_Camp_Ceres")) << run.log;
    EXPECT_TRUE(run.rooms.count("rm_Main_Screen")) << run.log;
    std::printf("the road took %.0f s of the game's clock\n", run.roadFrames / 30.0);
}
