// The rooms library's one up-call table: what rooms and layers read of the general information, which the
// shell loads. Filled by the wiring step; an absent call answers "off".
#pragma once

struct RoomsUpCalls {
    // The frame-clock switch of the newer data format: frame-clock pacing, cameras made at load, layer
    // animation.
    bool (*frameClockOn)() = nullptr;
    // The game speed in frames per second (read with the frame clock only).
    float (*gameSpeed)() = nullptr;
};
extern RoomsUpCalls g_RoomsUpCalls;

// The frame-clock switch, false while the table is empty.
inline bool Rooms_FrameClockOn() { return g_RoomsUpCalls.frameClockOn && g_RoomsUpCalls.frameClockOn(); }
