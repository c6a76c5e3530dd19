// The input library's one up-call table: what input asks of the process above it ("options.ini", the message
// pump and the overlay draw; the general information's switches are core's, `g_Core.game`). Filled by the wiring step; empty, input runs as in a process with none of these.
#pragma once
#include <cstdint>

class IniFile;
struct OverlayVertex;

struct InputUpCalls {
    // "options.ini", open for the pass (null without one).
    IniFile* (*optionsIni)() = nullptr;
    // The runner's message pump; whether a quit request waits for it.
    void (*pumpMessages)() = nullptr;
    bool (*quitPosted)() = nullptr;
    // Window-space triangles drawn over the whole back buffer.
    void (*overlayTriangles)(const OverlayVertex* vertices, int32_t count) = nullptr;
};
extern InputUpCalls g_InputUpCalls;
