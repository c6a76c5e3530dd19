// The overlay's sections and frame: opening and closing sections, the frame-rate statistics and what each
// option bit draws at the end of a device frame.
#include "runner/graphics/overlay/DebugOverlay.h"

#include "runner/core/Console.h"
#include "runner/core/Timing.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/graphics/transform/Matrix.h"

void DebugOverlay_Init()
{
    DebugOverlayState& o = g_DebugOverlay;
    o.scale = 66666.664f;
    o.depth = 0;
    if (o.fontTexture < 0 || !Texture_GetDeviceTexture(o.fontTexture)) o.fontTexture = GR_CreateBuiltinTexture(BuiltinImage_DebugFont);
    o.started = false;
    const BuiltinImage* font = BuiltinImage_Get(BuiltinImage_DebugFont);
    o.lineHeight = font && font->rectangleCount > 64 - 32 ? float(font->rectangles[64 - 32][3]) + 2 : 16;
}

void DebugOverlay_StartFrame()
{
    DebugOverlayState& o = g_DebugOverlay;
    o.depth = 0;
    o.started = true;
    o.frameStart = Timing_Now();
    o.sectionCount = 0;
    o.textureChanges = 0;
    o.batches = 0;
    DebugOverlay_BeginSection(0xFF000080u, "Total");
}

// Past the 1024th section of a frame a begin is ignored, so its end closes the section opened before it.
// With the 20 places of the open stack taken, the section is recorded but not pushed: an end then closes the
// innermost section that has a place.
void DebugOverlay_BeginSection(uint32_t colour, const char* name)
{
    DebugOverlayState& o = g_DebugOverlay;
    if (!o.started) DebugOverlay_StartFrame();
    if (o.sectionCount >= DebugOverlay_MaxSections) return;
    DebugOverlaySection& s = o.sections[o.sectionCount];
    s.start = Timing_Now();
    s.end = 0;
    s.colour = colour;
    s.name = name;
    if (o.depth < DebugOverlay_OpenSections) o.open[o.depth++] = o.sectionCount;
    ++o.sectionCount;
}

void DebugOverlay_EndSection()
{
    DebugOverlayState& o = g_DebugOverlay;
    if (o.depth <= 0) return;
    o.sections[o.open[--o.depth]].end = Timing_Now();
}

namespace {

// The frame's time (to the close of its first section, plus the previous present) and the statistics;
// the first 100 frames leave them alone.
void CountFrame()
{
    DebugOverlayState& o = g_DebugOverlay;
    int64_t end = o.sections[0].end > 0 ? o.sections[0].end : Timing_Now();
    int64_t micros = end - o.sections[0].start + g_GraphicsDevice.lastPresentMicros;
    float rate = 1000000.0f / float(micros > 0 ? micros : 1);
    o.fpsNow = rate < float(INT_MAX) ? int32_t(rate) : INT_MAX;
    if (o.frameCounter >= 100) {
        if (o.fpsNow < o.minFps) o.minFps = o.fpsNow;
        if (o.fpsNow > o.maxFps) o.maxFps = o.fpsNow;
        o.avgFps = int32_t((int64_t(o.fpsNow) + o.avgFps) / 2);
    }
    ++o.frameCounter;
    o.depth = 0;
}

} // namespace

void DebugOverlay_Frame()
{
    DebugOverlayState& o = g_DebugOverlay;
    if (!o.started) DebugOverlay_StartFrame();
    DebugOverlay_EndSection();
    CountFrame();
    DebugOverlay_HandleMouse();
    // Nothing shown: the device state is left as it is.
    const uint32_t shown = DebugOverlay_Panel | DebugOverlay_Timing | DebugOverlay_Audio | DebugOverlay_SyncGroup;
    if (g_DebugOverlayOptions & shown) {
        DebugOverlay_SetupState();
        if (g_DebugOverlayOptions & DebugOverlay_Timing) {
            DebugOverlay_DrawBars();
            DebugOverlay_Printf(0, 0, 0xFF000000u, 0xFFFFFFFFu, "%dfps\t\t(%d)(%d)", o.fpsNow, o.textureChanges, o.batches);
        }
        if (g_DebugOverlayOptions & DebugOverlay_Panel) DebugOverlay_DrawPanel();
        if ((g_DebugOverlayOptions & DebugOverlay_Audio) && g_GraphicsHooks.audioOverlay) g_GraphicsHooks.audioOverlay(false);
        if ((g_DebugOverlayOptions & DebugOverlay_SyncGroup) && g_GraphicsHooks.audioOverlay) g_GraphicsHooks.audioOverlay(true);
        DebugOverlay_RestoreState();
    }
    o.started = false;
}

void DebugOverlay_PrintFPSStats()
{
    const DebugOverlayState& o = g_DebugOverlay;
    const char* dashes = "---------------------------------------------------------------";
    Console_Output("%s\n", dashes);
    Console_Output("minFPS, maxFPS, avgFPS\n");
    Console_Output("%d, %d, %d\n", o.minFps, o.maxFps, o.avgFps);
    Console_Output("%s\n", dashes);
}
