// The debug overlay drawn over every device frame: timing bars of the frame's named sections with quarter-
// frame ticks, a frame-rate line, the runner's information panel with its on-screen toggles, and the audio
// overlays; it also keeps the frame-rate statistics printed at shut-down. Main thread only.
#pragma once
#include <climits>
#include <cstdint>

// The overlay's option bits. "-debug" and the "Debug" option set 2, show_debug_overlay switches bit 1, the
// audio debug built-ins set 16 or 32.
enum : uint32_t {
    DebugOverlay_Panel = 1,      // the information panel
    DebugOverlay_Timing = 2,     // the timing bars and the frame-rate line
    DebugOverlay_Toggles = 8,    // the panel's toggles enabled
    DebugOverlay_Audio = 16,     // the audio overlay
    DebugOverlay_SyncGroup = 32, // the audio sync-group overlay
};

enum : int { DebugOverlay_MaxSections = 1024, DebugOverlay_OpenSections = 20 };

// One named section of the frame: microseconds of the clock, colour 0xAABBGGRR.
struct DebugOverlaySection {
    int64_t start = 0, end = 0;
    uint32_t colour = 0;
    const char* name = nullptr;
};

struct DebugOverlayState {
    bool started = false;
    int64_t frameStart = 0;
    int32_t sectionCount = 0;
    DebugOverlaySection sections[DebugOverlay_MaxSections];
    int32_t open[DebugOverlay_OpenSections] = {};  // indices of the open sections, innermost last
    int32_t depth = 0;
    int32_t textureChanges = 0, batches = 0;         // this frame's texture switches and batches drawn
    const void* lastTexture = nullptr;               // the texture bound last (compared, never read)
    float scale = 66666.664f;                        // microseconds across the whole screen width
    // Frame-rate statistics (for the process).
    int32_t minFps = INT_MAX, maxFps = INT_MIN, avgFps = 30, frameCounter = 0;
    int32_t fpsNow = 0;                              // the last frame's integer rate
    // The debug font.
    int32_t fontTexture = -1;
    float lineHeight = 0;
    // The tap sequences' progress.
    int32_t gestureStep = 0;
    // The device state saved while the overlay draws.
    int savedStates[4] = {};
    float savedView[16] = {}, savedProjection[16] = {};
};

// Frame-state set-up of a new device: the scale, the debug-font texture (made when missing), the line height.
void DebugOverlay_Init();
// The device frame's start: a fresh section list opened by "Total".
void DebugOverlay_StartFrame();
void DebugOverlay_BeginSection(uint32_t colour, const char* name);
void DebugOverlay_EndSection();
// The end of every device frame: statistics, the panel's mouse handling, then what the option bits show.
void DebugOverlay_Frame();
// Shut-down: the frame-rate statistics on the console.
void DebugOverlay_PrintFPSStats();

// Drawing in window pixels between SetupState and RestoreState.
void DebugOverlay_SetupState();
void DebugOverlay_RestoreState();
// colour 0xAABBGGRR.
void DebugOverlay_DrawRect(float x, float y, float width, float height, uint32_t colour);
void DebugOverlay_DrawBars();
// The advance in pixels.
float DebugOverlay_DrawText(float x, float y, float xScale, float yScale, uint32_t colour, const char* text,
                            int maxCharacters);
float DebugOverlay_Printf(float x, float y, uint32_t shadow, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void DebugOverlay_PrintAt(float x, float y, uint32_t colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
void DebugOverlay_PrintCentred(float y, float width, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
float DebugOverlay_TextWidth(const char* text, int maxCharacters);

// The panel and the taps on it.
void DebugOverlay_DrawPanel();
void DebugOverlay_HandleMouse();

// A section for the lifetime of a scope.
struct DebugOverlayScope {
    DebugOverlayScope(uint32_t colour, const char* name) { DebugOverlay_BeginSection(colour, name); }
    ~DebugOverlayScope() { DebugOverlay_EndSection(); }
    DebugOverlayScope(const DebugOverlayScope&) = delete;
    DebugOverlayScope& operator=(const DebugOverlayScope&) = delete;
};

// `g_DebugOverlayOptions` and `g_DebugOverlay`: parts of the library's record, which holds this header's
// types by value.
#include "runner/graphics/GraphicsState.h"
