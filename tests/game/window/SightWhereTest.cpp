// The sight pilot's sense of place: in each room of the first two missions, the view held at places along
// the way, the frame as the window shows it is matched against the room's known rock from a guess well off
// the true place (and from one far off, searched for widely), and the place found is the view's own.
#include "tests/game/harness/GameHarness.h"
#include "tests/game/window/SurfacePicture.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/core/ProcessState.h"
#include "tests/game/window/RockMap.h"
#include "tests/game/window/SightWhere.h"

#include <cmath>
#include <cstdio>

namespace {

struct PlaceCheck {
    std::string room;
    std::vector<std::pair<double, double>> centres; // where the view is held, by its middle
};

struct PlaceRun {
    std::vector<PlaceCheck> checks;
    std::vector<int32_t> rooms;
    size_t next = 0, place = 0;
    int frame = 0, inRoom = 0;
    int32_t lastRoom = -1;
    bool launched = false;
    std::vector<std::string> misses;
    double viewX = 0, viewY = 0;
};
PlaceRun* g_place = nullptr;

void PlaceFrame()
{
    using namespace kit;
    PlaceRun& r = *g_place;
    if (++r.frame == 1)
        for (const PlaceCheck& c : r.checks) r.rooms.push_back(Room_Find(c.room.c_str()));
    if (r.frame > 6000 || r.next >= r.rooms.size()) {
        g_Process.run.run = false;
        return;
    }
    int32_t room = Room_CurrentIndex();
    if (room != r.lastRoom) r.lastRoom = room, r.inRoom = 0, r.place = 0;
    ++r.inRoom;
    g_Graphics.drawEventsEnabled = false;
    if (room != r.rooms[r.next]) {
        if ((r.launched || room == FrontEnd) && r.inRoom == 2) g_Core.pendingRoom = r.rooms[r.next];
        return;
    }
    r.launched = true;
    global.IM_TUT_LEVEL[1] = 0; // the tutorial's messages, which stand over the view, stay down
    const PlaceCheck& check = r.checks[r.next];
    if (r.inRoom < 5) return;
    // A place every two frames: the view moved there and drawn, then read.
    if (r.inRoom % 2 == 1) {
        of(obj_ControlPanel)[CAMERA_ON] = 0;
        view_object[0] = Value(noone);
        auto [cx, cy] = check.centres[r.place];
        r.viewX = std::floor(cx - 640), r.viewY = std::floor(cy - 360);
        view_xview[0] = r.viewX;
        view_yview[0] = r.viewY;
        g_Graphics.drawEventsEnabled = true;
        return;
    }
    static RockMap map;
    static std::string mapRoom;
    if (mapRoom != check.room) map = RockMap::Read(VEXA_SOURCE_DIR "/game/assets", check.room), mapRoom = check.room;
    WindowPicture picture = SurfaceAsWindowPicture();
    if (const char* dump = std::getenv("VEXA_SIGHT_DUMP")) {
        WindowPicture_Save(picture, std::string(dump) + "/" + check.room + "_" + std::to_string(r.place) + ".ppm");
    }
    // Guessed a good way off, as after a few looks of drift. Across, a pixel or three off: the test screen's
    // columns are stretched back to the view's width.
    ViewPlace found = Sight_Place(picture, map, r.viewX + 37, r.viewY - 29, 64);
    if (!found.found || std::fabs(found.x - r.viewX) > 4 || std::fabs(found.y - r.viewY) > 3) {
        char text[200];
        std::snprintf(text, sizeof text, "%s: view at %.0f,%.0f found %s at %.0f,%.0f (agreement %.3f)", check.room.c_str(), r.viewX,
                      r.viewY, found.found ? "" : "(not sure)", found.x, found.y, found.agreement);
        r.misses.push_back(text);
    }
    // And guessed far off, as a pilot that has lost its place: the wide, coarse search finds it again.
    ViewPlace far = Sight_Place(picture, map, r.viewX - 420, r.viewY + 530, 900, 12);
    if (!far.found || std::fabs(far.x - r.viewX) > 4 || std::fabs(far.y - r.viewY) > 3) {
        char text[200];
        std::snprintf(text, sizeof text, "%s: view at %.0f,%.0f found from far off %s at %.0f,%.0f (agreement %.3f)", check.room.c_str(),
                      r.viewX, r.viewY, far.found ? "" : "(not sure)", far.x, far.y, far.agreement);
        r.misses.push_back(text);
    }
    if (++r.place >= check.centres.size()) {
        of(obj_ControlPanel)[CAMERA_ON] = 1;
        view_object[0] = Value(obj_Player);
        if (++r.next < r.rooms.size()) g_Core.pendingRoom = r.rooms[r.next];
    }
}

} // namespace

class SightWhere : public GameHarness {};

TEST_F(SightWhere, TheRockSeenPlacesTheViewOnTheRoomsMap)
{
#ifdef VEXA_SANITIZE
    // What it checks is the pilot's own search (test code), 60 s of it unoptimised under the sanitizers; the
    // frames it reads are drawn there by the room walk and the mission pictures too.
    GTEST_SKIP() << "the sight pilot's search is checked in the optimised build only";
#endif
    PlaceRun run;
    run.checks = {
        {"rm_Mar_2_a", {{700, 1000}, {1400, 1000}, {2100, 1050}, {2600, 1000}, {3000, 1100}, {3300, 500}}},
        {"rm_Mar_2_b", {{700, 700}, {1400, 600}, {2300, 650}, {1300, 1300}, {2000, 1600}, {2100, 1900}}},
        {"rm_Cer_9_a", {{700, 500}, {1400, 700}, {800, 1200}, {700, 1700}, {900, 2300}, {1800, 2200}}},
    };
    g_place = &run;
    DrawingFilled();
    g_MainLoopTestSeam.frameEnd = PlaceFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_place = nullptr;
    g_Graphics.drawEventsEnabled = true;
    EXPECT_EQ(run.next, run.checks.size()) << "not every room was reached\n" << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_TRUE(run.misses.empty()) << ::testing::PrintToString(run.misses);
}
