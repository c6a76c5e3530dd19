// The overlay's information panel and the taps that show it, enable its toggles, switch them and close it.
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/core/CoreState.h"
#include "runner/instance/EventRoom.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/ViewMouse.h"

#include <cmath>
#include <cstdlib>

namespace {

// Tap sequences on a 10 x 10 grid over the screen, each entry packed as column | row << 8 | tolerance << 16.
constexpr uint32_t Tap(uint32_t column, uint32_t row, uint32_t tolerance) { return column | row << 8 | tolerance << 16; }
// Shows the panel: the four corners clockwise from the top left, then the top left, the centre and the top left.
constexpr uint32_t kShowPanel[7] = {Tap(0, 0, 1), Tap(9, 0, 1), Tap(9, 9, 1), Tap(0, 9, 1),
                                    Tap(0, 0, 1), Tap(5, 5, 2), Tap(0, 0, 1)};
// Enables the toggles: the four corners anticlockwise from the top left, twice.
constexpr uint32_t kEnableToggles[8] = {Tap(0, 0, 1), Tap(0, 9, 1), Tap(9, 9, 1), Tap(9, 0, 1),
                                        Tap(0, 0, 1), Tap(0, 9, 1), Tap(9, 9, 1), Tap(9, 0, 1)};

float ScreenWidth()
{
    return float(g_AppView.recordedScreen.width > 0 ? g_AppView.recordedScreen.width : g_GraphicsDevice.backWidth);
}
float ScreenHeight()
{
    return float(g_AppView.recordedScreen.height > 0 ? g_AppView.recordedScreen.height : g_GraphicsDevice.backHeight);
}

// The size the mouse is scaled to: view 0's port while it shows, else the room, else the back buffer.
void MouseSpace(float* width, float* height)
{
    const ViewMouseRecord& view = g_ViewMouse[0];
    EventRoomInfo room;
    if (view.active && view.portWidth > 0 && view.portHeight > 0) {
        *width = view.portWidth;
        *height = view.portHeight;
    } else if (Event_CurrentRoom(&room) && room.width > 0 && room.height > 0) {
        *width = float(room.width);
        *height = float(room.height);
    } else {
        *width = float(g_GraphicsDevice.backWidth);
        *height = float(g_GraphicsDevice.backHeight);
    }
}

// One release on the grid against the sequence; true when it completes it.
bool Step(const uint32_t* sequence, int32_t length, float mx, float my)
{
    int32_t& step = g_DebugOverlay.gestureStep;
    float sw = ScreenWidth(), sh = ScreenHeight();
    if (sw <= 0 || sh <= 0) return false;
    int column = int(mx / sw * 10), row = int(my / sh * 10);
    if (column < 0 || column > 9 || row < 0 || row > 9) return false;
    if (step < 0 || step >= length) step = 0;
    uint32_t entry = sequence[step];
    int tolerance = int((entry >> 16) & 0xFF);
    if (std::abs(column - int(entry & 0xFF)) <= tolerance && std::abs(row - int((entry >> 8) & 0xFF)) <= tolerance) {
        if (++step < length) return false;
        step = 0;
        return true;
    }
    step = 0;
    return false;
}

} // namespace

void DebugOverlay_HandleMouse()
{
    int x = 0, y = 0;
    bool released = false;
    if (!g_GraphicsHooks.frameMouse || !g_GraphicsHooks.frameMouse(0, &x, &y, &released) || !released) return;
    const GraphicsDevice& d = g_GraphicsDevice;
    if (d.backWidth <= 0 || d.backHeight <= 0) return;
    float spaceW = 0, spaceH = 0;
    MouseSpace(&spaceW, &spaceH);
    float mx = spaceW * float(x) / float(d.backWidth), my = spaceH * float(y) / float(d.backHeight);
    uint32_t& options = g_DebugOverlayOptions;
    if (!(options & DebugOverlay_Panel)) {
        if (Step(kShowPanel, 7, mx, my)) options |= DebugOverlay_Panel;
        return;
    }
    float s = ScreenWidth();
    if (s - 80 < mx && mx < s - 16 && 81 <= my && my <= 95) {
        options &= ~uint32_t(DebugOverlay_Panel | DebugOverlay_Toggles);
    } else if (options & DebugOverlay_Toggles) {
        if (11 <= mx && mx <= 73 && 11 <= my && my <= 25) options ^= DebugOverlay_Timing;
        else if (10 < mx && mx < 74 && 30 < my && my < 46) options ^= DebugOverlay_Audio;
    } else if (Step(kEnableToggles, 8, mx, my)) {
        options |= DebugOverlay_Toggles;
    }
}

void DebugOverlay_DrawPanel()
{
    float s = ScreenWidth();
    const uint32_t white = 0xFFFFFFFFu;
    DebugOverlay_DrawRect(0, 0, s, 100, 0xC0000000u);
    DebugOverlay_PrintCentred(40, s, white, "Quenzel Labs Runner v%d.%d(%d)[%s]%c", 1, 0, 999, "r32908", ' ');
    const RunningGame& game = g_Core.game;
    if (game.titled)
        DebugOverlay_PrintCentred(54, s, white, "Game : %s v%d.%d", game.title.c_str(), game.versionMajor, game.versionMinor);
    DebugOverlay_PrintAt(s - 80, 80, white, "%s", "CLOSE");
    if (g_DebugOverlayOptions & DebugOverlay_Toggles) {
        DebugOverlay_PrintAt(10, 10, white, "%s", (g_DebugOverlayOptions & DebugOverlay_Timing) ? "FPS : ON" : "FPS : OFF");
        DebugOverlay_PrintAt(10, 30, white, "%s", (g_DebugOverlayOptions & DebugOverlay_Audio) ? "AUDIO : ON" : "AUDIO : OFF");
    }
}
