// The device frame: begin and end, present with its optional pacing, clear, transforms, viewport, render size
// and reading back pixels.
#include "runner/graphics/GraphicsDevice.h"
#include "runner/core/CoreState.h"

#include "platform/device/Device.h"
#include "platform/window/Window.h"
#include "runner/core/Timing.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <cstring>

namespace {

// Opens and closes a device frame around drawing and keeps the matrices, viewport and render size
// that drawing uses. Start_Frame raises frameDepth from 0 to 1, End_Frame lowers it again and may
// present, and GR_D3D_Clear acts only in between. Draws are batched, so functions that change a
// matrix, clear, resize or read pixels flush first. All of it works on the shared
// g_GraphicsDevice, with the viewport also mirrored in g_Graphics.view.
void Multiply(const float* a, const float* b, float* out)
{
    float r[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[row * 4 + k] * b[k * 4 + col];
            r[row * 4 + col] = sum;
        }
    std::memcpy(out, r, sizeof r);
}

void PopAllTargets()
{
    GR_D3D_PopAllRenderTargets();
    Device_SetRenderTarget(nullptr);
}

// Waits so that presents keep the game's frame period against the display's refresh.
void PacePresent()
{
    // Times are in microseconds. At 30 frames a second the period is 33333, so with no time
    // elapsed and no drift the wait is 33333 - 15000 = 18333; at 60 it is about 1666.
    GraphicsDevice& d = g_GraphicsDevice;
    double refresh = 16666.666;  // no refresh rate is known here
    int64_t now = Timing_Now();
    d.olderPresent = d.previousPresent;
    // On the first call the elapsed time becomes 0, while olderPresent stays -1 and so keeps the
    // drift untouched below.
    if (d.previousPresent == -1) d.previousPresent = now;
    int rate = g_Core.game.frameRate; // the main loop's
    int64_t period = rate > 0 ? int64_t(1000000 / rate) : 16666;
    int64_t wait = int64_t(double(period) - 0.9 * refresh - double(now - d.previousPresent) + double(d.drift));
    wait = std::clamp<int64_t>(wait, 0, 1000000);
    Timing_Wait(wait);
    // The time taken before the wait is stored, so the next interval includes this wait.
    d.previousPresent = now;
    if (d.olderPresent != -1) {
        int64_t r = int64_t(refresh);
        // Drift gathers the period minus the real interval: a 34000 interval against a period of
        // 33333 takes 667 off, which shortens the next wait. The clamp to one refresh either way
        // stops a long stall from skewing many later frames.
        d.drift = std::clamp<int64_t>(d.drift + (d.olderPresent - now) + period, -r, r);
    }
}

} // namespace

bool GR_D3D_StartFrame()
{
    GraphicsDevice& d = g_GraphicsDevice;
    // A second start inside an open frame is refused, so frames never nest.
    if (!d.exists || d.frameDepth != 0) return false;
    if (Device_TestCooperativeLevel() != 0) GR_ResetDevice();  // the frame goes on whatever the result
    PopAllTargets();
    Window_GetClientSize(&d.clientWidth, &d.clientHeight);
    DebugOverlay_StartFrame();
    d.frameDepth = 1;
    return true;
}

bool GR_D3D_EndFrame()
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (!d.exists || d.frameDepth != 1) return false;
    GraphicsFlush();
    // The overlay draws while the frame still counts as open, after the game's own batch has gone
    // out.
    DebugOverlay_Frame();
    d.frameDepth = 0;
    GraphicsFlush();
    GR_RenderTargets_ReduceToBase();
    // Whatever is still batched must reach the device before the frame buffers end and the targets
    // are popped.
    GraphicsFlush();
    GR_EndFrameBuffers();
    PopAllTargets();
    return true;
}

bool GR_D3D_Present()
{
    GraphicsDevice& d = g_GraphicsDevice;
    Window_ShowPending();
    if (!d.exists) return false;
    // Pacing stands in for the driver's vsync, which GR_D3D_CreateDevice leaves off when
    // alternateSync is set.
    if (d.alternateSync && d.vsyncRequested && d.resetCountdown != 1) PacePresent();
    return Device_Present();
}

// The result tells only whether a device exists; it is true even when the frame was already open.
bool Start_Frame()
{
    if (!g_GraphicsDevice.exists) return false;
    GR_D3D_StartFrame();
    return true;
}

bool End_Frame(bool present)
{
    if (!g_GraphicsDevice.exists) return false;
    GR_D3D_EndFrame();
    if (present) {
        // The measured time covers any pacing wait as well as the device's present.
        int64_t start = Timing_Now();
        GR_D3D_Present();
        g_GraphicsDevice.lastPresentMicros = Timing_Now() - start;
    }
    return true;
}

void GR_D3D_Clear(uint32_t colour, float depth, uint32_t stencil, uint32_t flags)
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (!d.exists || flags == 0 || d.frameDepth != 1) return;
    // Draws batched before the clear must land before it, or they would appear on top of the
    // cleared picture.
    GraphicsFlush();
    // Swaps red and blue and leaves alpha and green in place: 0xFF112233 becomes 0xFF332211.
    uint32_t argb = (colour & 0xFF00FF00u) | ((colour & 0xFF) << 16) | ((colour >> 16) & 0xFF);
    Device_Clear(flags & GR_Clear_All, argb, depth, stencil);
}

void GR_D3D_SetTransform(int slot, const float* matrix)
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (!d.exists || slot < 0 || slot > 2 || !matrix) return;
    // Vertices already batched belong to the old matrices, so they are drawn before the change.
    GraphicsFlush();
    float* stored = slot == 0 ? d.view : slot == 1 ? d.projection : d.world;
    std::memcpy(stored, matrix, 16 * sizeof(float));
    if (slot == 1 && d.halfPixel) {
        // Half a pixel up and left, so that texel centres land on pixel centres.
        int w = d.viewportWidth > 0 ? d.viewportWidth : 1, h = d.viewportHeight > 0 ? d.viewportHeight : 1;
        // Clip space is 2 wide, so on a 640 pixel viewport one pixel is 2/640 and half a pixel is
        // 1/640. The viewport size at the time of this call is the one used.
        stored[12] -= 1.0f / float(w);
        stored[13] += 1.0f / float(h);
        d.primitiveOffsetX = d.primitiveOffsetY = 1.0f;
    }
    // Both products are rebuilt whichever slot changed, world first, and must be ready before the
    // shader upload that follows.
    Multiply(d.world, d.view, d.worldView);
    Multiply(d.worldView, d.projection, d.worldViewProjection);
    Device_SetTransform(slot, stored);
    if (g_ShaderState.active) Shader_UploadMatrices();
}

void GR_D3D_GetTransform(int slot, float* matrix)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    if (slot < 0 || slot > 2 || !matrix) return;
    std::memcpy(matrix, slot == 0 ? d.view : slot == 1 ? d.projection : d.world, 16 * sizeof(float));
}

void GR_D3D_SetViewport(int x, int y, int width, int height)
{
    g_GraphicsDevice.viewportWidth = width;
    g_GraphicsDevice.viewportHeight = height;
    g_Graphics.view.viewportX = x;
    g_Graphics.view.viewportY = y;
    g_Graphics.view.viewportWidth = width;
    g_Graphics.view.viewportHeight = height;
    Device_SetViewport(x, y, width, height, 0.0f, 1.0f);
}

void GR_SetRenderSize(int width, int height)
{
    GraphicsDevice& d = g_GraphicsDevice;
    int screenW = 0, screenH = 0;
    Window_GetScreenSize(&screenW, &screenH);
    // A size beyond the screen is cut to it: 2560x1440 on a 1920x1080 screen gives 1920x1080. The
    // comparison below uses the cut size, so asking again changes nothing.
    width = std::min(width, screenW);
    height = std::min(height, screenH);
    if (width == d.renderWidth && height == d.renderHeight) return;
    d.renderWidth = width;
    d.renderHeight = height;
    if (d.exists) {
        GraphicsFlush();
        GR_D3D_SetViewport(0, 0, width, height);
    }
    GR_SetViewArea(0.0f, 0.0f, float(width), float(height), 0.0f);
}

void GR_GetRenderSize(int* width, int* height)
{
    if (width) *width = g_GraphicsDevice.renderWidth;
    if (height) *height = g_GraphicsDevice.renderHeight;
}

int GR_D3D_GetFogKind()
{
    const DevCaps& caps = Device_GetCaps();
    return caps.fogTable ? 1 : caps.fogVertex ? 2 : 0;
}

bool GR_D3D_ShadersSupported()
{
    const DevCaps& caps = Device_GetCaps();
    return caps.vertexShaderMajor >= 2 && caps.pixelShaderMajor >= 2;
}

bool GR_D3D_ReadScreenRect(int x, int y, int width, int height, uint32_t* out)
{
    if (!g_GraphicsDevice.exists || !out) return false;
    // Without the flush, draws still in the batch would be absent from the pixels read.
    GraphicsFlush();
    return Device_ReadPixels(x, y, width, height, out);
}

uint32_t GR_GetPixel(int x, int y)
{
    uint32_t argb = 0;
    // Returns 0 outside the render size or when the read fails, which a caller cannot tell from a
    // pixel whose value is 0.
    if (x < 0 || y < 0 || x >= g_GraphicsDevice.renderWidth || y >= g_GraphicsDevice.renderHeight) return 0;
    if (!GR_D3D_ReadScreenRect(x, y, 1, 1, &argb)) return 0;
    return (argb & 0xFF00FF00u) | ((argb & 0xFF) << 16) | ((argb >> 16) & 0xFF);
}

void GR_ApplyRequestedSize()
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (d.fullscreen || d.requestedWidth <= 0 || d.requestedHeight <= 0) return;
    // The request itself stays set, so a later GR_D3D_ResetDevice still takes its size from it.
    Window_SetClientSize(d.requestedWidth, d.requestedHeight, false);
    GR_SetRenderSize(d.requestedWidth, d.requestedHeight);
}
