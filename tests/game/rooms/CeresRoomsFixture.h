// Visits of Ceres mission rooms on the game's own file: from the title room into each room of a list in turn,
// with a set-up run at the title room before the jump and a step run at the end of every frame in the room
// until it says the visit is done (or a hook of every frame ends the run); and readers for the queues and lists that instance codes fill.
#pragma once
#include "tests/game/harness/GameHarness.h"
#include "tests/game/rooms/RoomReaders.h"

#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <functional>
#include <string>
#include <vector>

// One room of a tour: `before` runs at the title room just before the jump; `step` runs at the end of each
// frame in the room (its argument counts the frames from 1) and answers true when the visit is over.
struct CeresStop {
    int32_t room = -1;
    std::function<void()> before;
    std::function<bool(int)> step;
};

struct CeresTour {
    std::vector<CeresStop> stops;
    std::vector<int32_t> rooms; // every room entered, in order
    std::function<bool(int32_t)> everyFrame; // at the end of every frame, with the room; true ends the run
    int frameLimit = 2000;
    size_t next = 0;
    int inRoom = 0, frames = 0;
    bool atTitle = false, jumped = false;
};

inline CeresTour*& CeresTourNow()
{
    static CeresTour* tour = nullptr;
    return tour;
}

inline void CeresTourFrame()
{
    CeresTour& t = *CeresTourNow();
    if (++t.frames > t.frameLimit) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (t.rooms.empty() || t.rooms.back() != room) t.rooms.push_back(room);
    if (t.everyFrame && t.everyFrame(room)) {
        g_Process.run.run = false;
        return;
    }
    if (!t.atTitle) {
        if (room != assets::FrontEnd) return;
        t.atTitle = true;
    }
    if (!t.jumped) {
        if (t.next >= t.stops.size()) {
            g_Process.run.run = false;
            return;
        }
        if (t.stops[t.next].before) t.stops[t.next].before();
        g_Core.pendingRoom = t.stops[t.next].room;
        t.jumped = true;
        t.inRoom = 0;
        return;
    }
    if (room != t.stops[t.next].room) return;
    if (!t.stops[t.next].step(++t.inRoom)) return;
    ++t.next;
    t.jumped = false;
    t.atTitle = false;
    g_Core.pendingRoom = assets::FrontEnd;
}

// No runtime error, fatal report or missing-instance message on the console.
inline void CeresNoRuntimeError(const std::string& console)
{
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist", "Unable to find"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

class CeresRooms : public GameHarness {
public:
    // Runs the game's file through the tour's rooms; answers whether every stop was visited.
    bool Tour(CeresTour& tour)
    {
        CeresTourNow() = &tour;
        g_MainLoopTestSeam.frameEnd = CeresTourFrame;
        RunFile(VEXA_BINARY_DIR "/game/data.win");
        CeresTourNow() = nullptr;
        return tour.next == tour.stops.size();
    }
};
