// The sight pilot's development bench: the game in-process, its frame drawn on the application surface each
// look and handed to the same pilot as the window test's, the pilot's keys and mouse played through the
// runner's input layer, as fast as the machine allows. Behind VEXA_SIGHT_BENCH=1 (the window test is what
// counts); VEXA_SIGHT_LOOKS bounds the looks, VEXA_SIGHT_ROOM starts in another room with a walkthrough (and
// flies to the end of its mission), VEXA_SIGHT_DUMP names a folder for a picture every 50 looks
// (VEXA_SIGHT_EVERY: so many; VEXA_SIGHT_FROM: from that look on). VEXA_SIGHT_LIKE_WINDOW=1 plays the
// window's unevenness: two to four frames between looks (the pilot told the time between them, as the
// window test's clock tells it) and the keys a frame late (another number than 1: another draw of the
// frames). VEXA_SIGHT_DROP=<carry>,<looks> lets the cell of the room's carry of that number (from 0) go once it
// has been carried that many looks, as a player's slip would: the pilot must find it where it lies.
#include "tests/game/harness/GameHarness.h"
#include "tests/game/window/SurfacePicture.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/input/IOState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"
#include "tests/game/window/SightPilot.h"

#include <cstdio>
#include <random>

namespace {

constexpr int kBenchFramesPerLook = 3;

struct Bench {
    SightPilot* pilot = nullptr;
    PilotHands held;
    int32_t first = -1;
    int frame = 0, inRoom = 0, looks = 0;
    int nextLook = 0;                // the frame of the next look
    int lastLook = 0;                // the frame of the last one
    bool likeWindow = false;
    std::mt19937 uneven{20270102};
    bool pending = false;            // hands decided at a look, played a frame later (like the window)
    PilotHands later;
    int32_t lastRoom = -1;
    bool launched = false;
    size_t rooms = 0;
    std::string log;
    std::string end; // the room the game was in when the bench stopped
    int dropCarry = -1, dropAfter = 0, carriedLooks = 0; // VEXA_SIGHT_DROP: which carry's cell is let go, and when
    bool dropped = false;
};
Bench* g_bench = nullptr;

void BenchKey(int32_t vk, bool& was, bool want)
{
    if (was == want) return;
    if (want) IO_OnKeyDown(vk, false);
    else IO_OnKeyUp(vk);
    was = want;
}

void BenchPlay(Bench& b, const PilotHands& now)
{
    BenchKey(38, b.held.thrust, now.thrust);
    BenchKey(37, b.held.left, now.left);
    BenchKey(39, b.held.right, now.right);
    int x = now.mouseX * g_AppSurface.width / 1280, y = now.mouseY;
    IO_OnMouseMove(x, y);
    if (now.fire != b.held.fire) {
        if (now.fire) IO_OnMouseDown(1, x, y);
        else IO_OnMouseUp(1, x, y);
        b.held.fire = now.fire;
    }
    if (now.dismiss) IO_OnKeyDown(32, false);
    if (now.letGo) IO_OnKeyDown(40, false);
}

void BenchFrame()
{
    using namespace kit;
    Bench& b = *g_bench;
    ++b.frame;
    // Taps let go a frame later.
    IO_OnKeyUp(32);
    IO_OnKeyUp(40);
    int32_t room = Room_CurrentIndex();
    if (room != b.lastRoom) b.lastRoom = room, b.inRoom = 0;
    ++b.inRoom;
    static const int most = std::getenv("VEXA_SIGHT_LOOKS") ? std::atoi(std::getenv("VEXA_SIGHT_LOOKS")) : 20000;
    if (b.looks > most || b.pilot->RoomsDone() >= b.rooms || !b.pilot->Failure().empty()) {
        b.end = Room_GetName(room);
        g_Process.run.run = false;
        return;
    }
    g_Graphics.drawEventsEnabled = false;
    if (!b.launched) {
        if (room == b.first) b.launched = true;
        else {
            if (room == FrontEnd && b.inRoom == 2) {
                // The difficulty the window test's road picks (easy: walls do not hurt the ship).
                global.EASY_DIFF = 1;
                g_Core.pendingRoom = b.first;
            }
            return;
        }
    }
    if (b.pending) {
        BenchPlay(b, b.later);
        b.pending = false;
    }
    if (b.nextLook == 0) b.nextLook = b.frame + kBenchFramesPerLook;
    if (b.frame == b.nextLook - 1) {
        g_Graphics.drawEventsEnabled = true;
        return;
    }
    if (b.frame < b.nextLook) return;
    b.nextLook = b.frame + (b.likeWindow ? std::uniform_int_distribution<int>(2, 4)(b.uneven) : kBenchFramesPerLook);
    WindowPicture picture = SurfaceAsWindowPicture();
    PilotHands hands = b.pilot->Look(picture, (b.lastLook > 0 ? b.frame - b.lastLook : kBenchFramesPerLook) / 30.0);
    b.lastLook = b.frame;
    // The hand that slips: the cell let go once, after so many looks carried on the carry asked for.
    if (b.dropCarry >= 0 && !b.dropped && b.pilot->CarryingCell() == b.dropCarry && ++b.carriedLooks > b.dropAfter) {
        hands.letGo = true;
        b.dropped = true;
        b.log += "the cell let go: " + b.pilot->Status() + "\n";
        std::fprintf(stderr, "the cell let go: %s\n", b.pilot->Status().c_str());
    }
    if (b.likeWindow) b.later = hands, b.pending = true;
    else BenchPlay(b, hands);
    static const int every = std::getenv("VEXA_SIGHT_EVERY") ? std::atoi(std::getenv("VEXA_SIGHT_EVERY")) : 50;
    if (b.looks % every == 0) {
        b.log += Room_GetName(room) + std::string(": ") + b.pilot->Status() + "\n";
        static const int from = std::getenv("VEXA_SIGHT_FROM") ? std::atoi(std::getenv("VEXA_SIGHT_FROM")) : 0;
        if (const char* dump = std::getenv("VEXA_SIGHT_DUMP"); dump && b.looks >= from) WindowPicture_Save(picture, std::string(dump) + "/look" + std::to_string(b.looks) + ".ppm");
        if (std::getenv("VEXA_SIGHT_SAY")) std::fprintf(stderr, "%s: %s\n", Room_GetName(room), b.pilot->Status().c_str());
    }
    ++b.looks;
}

} // namespace

class SightBench : public GameHarness {};

TEST_F(SightBench, ThePilotThatSeesOnlyPixelsWorksTheWalkthrough)
{
    if (!std::getenv("VEXA_SIGHT_BENCH")) GTEST_SKIP() << "the sight pilot's bench runs with VEXA_SIGHT_BENCH=1";
    // The rooms from the one it starts in to the end of that room's mission.
    std::vector<RoomWay> ways = Way_FirstMissions();
    if (const char* start = std::getenv("VEXA_SIGHT_ROOM")) {
        for (const RoomWay& way : Way_SecondMission())
            if (way.room == start) ways = Way_SecondMission();
        while (!ways.empty() && ways.front().room != start) ways.erase(ways.begin());
    }
    ASSERT_FALSE(ways.empty());
    std::string first = ways.front().room;
    size_t rooms = ways.size();
    SightPilot pilot(std::move(ways), VEXA_SOURCE_DIR "/game/assets");
    Bench bench;
    bench.pilot = &pilot;
    bench.rooms = rooms;
    if (const char* like = std::getenv("VEXA_SIGHT_LIKE_WINDOW")) bench.likeWindow = true, bench.uneven.seed(20270101 + std::atoi(like));
    if (const char* drop = std::getenv("VEXA_SIGHT_DROP")) std::sscanf(drop, "%d,%d", &bench.dropCarry, &bench.dropAfter);
    g_bench = &bench;
    g_MainLoopTestSeam.frameEnd = [] {
        if (g_bench->first < 0) g_bench->first = Room_Find(std::getenv("VEXA_SIGHT_ROOM") ? std::getenv("VEXA_SIGHT_ROOM") : "rm_Mar_2_a");
        BenchFrame();
    };
    DrawingFilled();
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_bench = nullptr;
    g_Graphics.drawEventsEnabled = true;
    EXPECT_EQ(pilot.Failure(), "") << bench.log;
    EXPECT_GE(pilot.RoomsDone(), rooms) << pilot.Status() << "\n" << bench.log;
}
