// The sight pilot's walkthrough: per room, the puzzle's steps in the order a player who has studied the
// level works them, and where they are in room coordinates. How each step ends is read from the pixels
// (SightPilot.cpp): a target's rings gone, a door's place clear, a cell under the ship, the room left.
#pragma once
#include <string>
#include <vector>

struct WayPoint {
    double x = 0, y = 0;
};

// A box in room pixels.
struct WayBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct WayStep {
    enum class Kind {
        Go,    // fly through `via` to `at`
        Shoot, // from `at`, the guns on `aim`, until no target's rings are seen there (or `box` is clear; or, for a
               // moving one, no target is seen in `box`; or, for a gun, its health bar has gone)
        Wait,  // hold at `at` until `box` is clear (a door opened out of the way)
        Hook,  // down over the cell nearest `aim` until it hangs under the ship
        Carry, // the cell carried through `via` and let down at `aim` (a vault's socket) until `box` is clear
        Land,  // through `via` to `at` over a pad, down onto it (`aim`: the ship's place on the deck), the
               // engine off; ends when the screen goes out of flight with the ship at rest there
    };
    Kind kind = Kind::Go;
    std::string name;
    std::vector<WayPoint> via;
    WayPoint at, aim;
    WayBox box;
    bool boxed = false; // the step ends with `box` clear
    bool bar = false;    // a socket shot until its health bar in `box` shows no green, only its red
    bool loose = false;  // a hooked cell lies about (it may have been pushed off its place), not on a dispenser
    bool moving = false; // a shot target moves about inside `box`: aimed where it is seen, done once none is seen there
    bool gun = false;    // what is shot is a gun, which shows its health bar while it fights
};

struct RoomWay {
    std::string room;
    WayPoint spawn; // where the ship starts
    std::vector<WayStep> steps;
    // From step `respawnFrom` on, a lost ship comes back at `respawn` (a spawn point the room moves).
    size_t respawnFrom = size_t(-1);
    WayPoint respawn{};
};

// The walkthroughs in the order their rooms are flown: the first mission's two rooms.
std::vector<RoomWay> Way_FirstMissions();
// The second mission's: its one room.
std::vector<RoomWay> Way_SecondMission();
