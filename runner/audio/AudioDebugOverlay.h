// The audio diagnostics of the debug overlay: a line per playing source and a panel for one sync group.
#pragma once
#include <cstdint>

// What the overlay draws with: its text and rectangle calls, the debug font's widths and line height.
struct DebugOverlayCanvas {
    void (*DebugOverlay_Printf)(void* user, float x, float y, uint32_t outline, uint32_t colour, const char* text) = nullptr;
    void (*DebugOverlay_DrawRect)(void* user, float x, float y, float width, float height, uint32_t colour) = nullptr;
    float (*DebugOverlay_TextWidth)(void* user, const char* text) = nullptr;
    float lineHeight = 16;
    void* user = nullptr;
};

constexpr uint32_t kDebugOverlayAudio = 0x10, kDebugOverlaySyncGroup = 0x20;

// The overlay's flags word becomes 16 (on) or 0, every other overlay bit cleared.
void Audio_SetDebug(bool on, uint32_t* flags);
// The flags word becomes 0 for -1, else 32; the panel shows that group.
void Audio_SyncGroupDebug(int32_t group, uint32_t* flags);
void Audio_DebugOverlay(const DebugOverlayCanvas& canvas);
void Audio_DrawSyncGroupDebug(const DebugOverlayCanvas& canvas);
// The debug overlay's call: the source lines, or the sync-group panel, drawn with its own text and rectangles.
void Audio_DrawDebugOverlay(bool syncGroup);
