// The game run in this process on its own data file, as the room tests run it, and driven from a frame's
// end: the played-in road from the title to the hangar's launch of a chosen mission, and the counts of
// what the game holds open.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "tests/game/rooms/PlayedInput.h"

namespace gamedrive {

// Runs the game on the data file in a window under SDL's offscreen driver (the draw pass on only where
// `frame` turns it on), calling `frame` at the end of every frame until it stops the run; answers the exit
// code. The game's clock is the tests' (a frame waits for nothing); the console's lines go to `console`.
int Run(const std::string& dataFile, const std::function<void()>& frame, std::string& console);

// Where the road to a mission stands.
struct Road {
    int32_t room = -1;  // the room of the last frame
    int inRoom = 0;     // frames in that room, 1 in its first
    int frame = 0;
    PlayedInput input;  // what is held until the frame's end
    bool launched = false; // the hangar's launch button was pressed
};

// One frame of the road: the title's confirm and its menus (a new Ceres campaign on the easy difficulty,
// the first save slot), the cutscene's clicks, the campaign map's first region and its mission pop-up (or,
// once it is won, its replay button), and the hangar's launch button, with the mission selection set to
// `mission` first when it is not -1. Call at each frame's end; it lets go of what the last frame pressed
// and notes the room.
void Road_Frame(Road& road, int32_t mission);

// The played-in flight in a mission room, called at each of its frames' end: the engine pulsed, a tutorial
// message dismissed now and then, the guns held at a point ahead of the ship. `Flight_Release` lets go of
// the engine and the guns (call it outside the mission).
struct Flight {
    bool thrustHeld = false, fireHeld = false;
};
void Flight_Frame(Road& road, Flight& flight);
void Flight_Release(Road& road, Flight& flight);

// What the game holds open now.
struct Handles {
    int64_t residentKiB = 0;
    int32_t instances = 0;
    int32_t maps = 0, lists = 0, stacks = 0, queues = 0, grids = 0, priorities = 0;
    int32_t surfaces = 0, buffers = 0, paths = 0;
    int32_t voices = 0, emitters = 0;
    int32_t particleSystems = 0, particleTypes = 0, particleEmitters = 0;
};
Handles Handles_Now();
std::string Handles_Line(const Handles& handles);

} // namespace gamedrive
