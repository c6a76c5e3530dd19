// The input library's one up-call table: what input asks of the process above it (the command line's
// switches and files, "options.ini", the general information's switches, the message pump and the
// overlay draw). Filled by the wiring step; empty, input runs as in a process with none of these.
#pragma once
#include <cstdint>
#include <string>

class IniFile;
struct OverlayVertex;

// What input takes of the command line.
struct InputCommandLine {
    bool headless = false;      // "-headless": the blocking waits return at once
    bool noDirectInput = false; // "-nodirectinput": no joysticks but the controllers
    std::string recordFile;     // "-record": the file every frame is written to (empty: none)
    std::string playbackFile;   // "-playback": the file frames are read from (empty: none)
};

struct InputUpCalls {
    // The command line as it stands now.
    void (*commandLine)(InputCommandLine* out) = nullptr;
    // "options.ini", open for the pass (null without one).
    IniFile* (*optionsIni)() = nullptr;
    // The general information's switches: its controller feature, and frame-clock pacing (newer files).
    bool (*controllersFeature)() = nullptr;
    bool (*frameClockOn)() = nullptr;
    // The runner's message pump; whether a quit request waits for it.
    void (*pumpMessages)() = nullptr;
    bool (*quitPosted)() = nullptr;
    // Window-space triangles drawn over the whole back buffer.
    void (*overlayTriangles)(const OverlayVertex* vertices, int32_t count) = nullptr;
};
extern InputUpCalls g_InputUpCalls;
