// FrameClock: a clock that advances by a fixed frame rate, or by real time when it has none. One of them
// is the game clock (`g_Core.game.clock`, frame-clock pacing of the newer data format); layers keep their own.
#pragma once
#include <cstdint>

struct FrameClock {
    int64_t total = 0;      // microseconds accumulated while not paused
    int64_t lastStamp = 0;  // microseconds
    bool paused = false;
    double rate = 0;        // frames per second; 0 or less: real time
    int64_t lastDelta = 0;  // microseconds

    // Back to no time and no delta; a fixed-rate clock starts its stamps now.
    void Reset();
    // Stores the rate, then resets.
    void SetFPS(double fps);
    // One frame: a fixed rate steps its stamp by one frame, real time reads the clock.
    void Tick();
    // The fixed rate, else the rate of the last delta, else 30.
    double GetFPS() const;
};
