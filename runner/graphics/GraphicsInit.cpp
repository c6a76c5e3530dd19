// Device start-up, reset and shut-down, and the Graphics_Init / Graphics_Shutdown entry of the runner.
#include "runner/graphics/GraphicsDevice.h"

#include "platform/device/Device.h"
#include "platform/window/Window.h"
#include "runner/core/Console.h"
#include "runner/core/ProcessExit.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/RasterThreads.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/model/Graphics3D.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

// Brings the window and device up, resets the device when its size or mode changes, and takes
// everything down in dependency order. Graphics_Init finds or makes the window, then GR_D3D_Init
// creates the device and puts matrices, textures, states and viewport at their starting values.
// Resizes are first recorded in g_GraphicsDevice as a requested or pending size, which
// GR_D3D_ResetDevice later turns into a new back buffer. Shut-down releases shaders, textures and
// surfaces before the device they live on.
GraphicsHooks  g_GraphicsHooks; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void PopAllTargets()
{
    GR_D3D_PopAllRenderTargets();
    Device_SetRenderTarget(nullptr);
}

void SetView2D(int width, int height) { GR_SetViewArea(0.0f, 0.0f, float(width), float(height), 0.0f); }

} // namespace

// Creates the device and records what it can do. A failed creation ends the process through
// Process_Exit, so callers need not expect a half-made device.
bool GR_D3D_CreateDevice(void* window, int width, int height, uint32_t flags)
{
    GraphicsDevice& d = g_GraphicsDevice;
    // The GL device is the extended kind: textures live in the default pool and come back after a loss.
    d.legacyInterface = false;
    g_TextureSettings.legacyInterface = false;
    d.vsyncRequested = (flags & GR_Flag_Vsync) != 0;
    d.defaultInterpolation = (flags & GR_Flag_Interpolate) != 0;
    d.keepAspect = (flags & GR_Flag_KeepAspect) != 0;
    d.fullscreen = (flags & GR_Flag_Fullscreen) != 0;
    // In full screen the size passed in is replaced by the screen's, and the back buffer follows
    // it.
    if (d.fullscreen) Window_GetScreenSize(&width, &height);
    Console_Output("Selected Resolution: %dx%d\n", width, height);
    Console_Output("Creating D3D device - ARGB=32bit, D24S8, SwapEffect=Copy, %s\n",
                   (flags & GR_Flag_SoftwareVP) ? "Software vertex processing" : "Hardware vertex processing");
    const char* reason = nullptr;
    // With alternateSync the driver's vsync stays off, because GR_D3D_Present then does the
    // waiting itself.
    if (!Device_Create(static_cast<SDL_Window*>(window), width, height, d.vsyncRequested && !d.alternateSync, &reason)) {
        Console_Output("%s\n", reason ? reason : "");
        Console_Output("Failed to create Direct3D Device. Please check that your drivers are up-to-date. "
                       "Alternatively try switching your computer to a lower resolution to reduce graphics "
                       "memory requirements.\n");
        Process_Exit(-1);
    }
    Console_Output("Creating screen render target\n");
    // Set before the rest of the start-up, since GR_D3D_SetTransform and GR_D3D_Clear do nothing
    // while it is false.
    d.exists = true;
    d.backWidth = width;
    d.backHeight = height;
    g_Instance.builtins.browserWidth = width; // browser_width and browser_height show the back buffer
    g_Instance.builtins.browserHeight = height;
    // The sample counts the device's back buffer can take (display_aa).
    d.multisampleMask = 0;
    // Each count is also its own bit, so the mask is a plain sum: a maximum of 8 gives 2 + 4 + 8 =
    // 14.
    for (int samples : {2, 4, 8, 16})
        if (samples <= Device_MaxSamples()) d.multisampleMask |= samples;
    g_Instance.builtins.displayAA = d.multisampleMask;
    if (g_TextureSettings.compress && !Device_SetCompressedTextures(true)) {
        static bool told = false; // kept: the process says it once, not every pass
        if (!told) Console_Output("-compresstextures: the graphics driver has no compressed texture formats; textures stay uncompressed\n");
        told = true;
    }
    d.renderTargetSlots = std::min(4, Device_GetCaps().renderTargetSlots);
    // -1 means no size is requested; a reset then falls back on the sizes it remembers.
    d.requestedWidth = d.requestedHeight = -1;
    Console_Output("Graphics initialisation end...\n");
    return true;
}

bool GR_D3D_Init(void* window, int width, int height, uint32_t flags)
{
    GraphicsDevice& d = g_GraphicsDevice;
    d.initFlags = flags;
    int clientW = width, clientH = height;
    Window_GetClientSize(&clientW, &clientH);
    // The render size is never larger than the client area: 1280x720 asked for in a 1024x768
    // client area gives 1024x720.
    d.renderWidth = std::min(width, clientW);
    d.renderHeight = std::min(height, clientH);
    d.clientWidth = clientW;
    d.clientHeight = clientH;
    d.lastWindowedWidth = width;
    d.lastWindowedHeight = height;
    if (!GR_D3D_CreateDevice(window, d.renderWidth, d.renderHeight, flags)) return false;
    std::memcpy(d.view, kIdentity, sizeof kIdentity);
    std::memcpy(d.projection, kIdentity, sizeof kIdentity);
    // View and projection are filled in first because this call multiplies all three matrices into
    // the combined ones.
    GR_D3D_SetTransform(2, kIdentity);
    Texture_FreeAll();
    DebugOverlay_Init();  // its font texture is made again in the emptied table
    g_States.Reset();
    GR_RestoreDeviceState();
    d.frameDepth = 1;  // the clear acts inside a frame only
    GR_D3D_Clear(0, 1.0f, 0, GR_Clear_All);
    // Back to 0, or the first GR_D3D_StartFrame would take a frame to be open and refuse.
    d.frameDepth = 0;
    GR_D3D_SetViewport(0, 0, d.backWidth, d.backHeight);
    SetView2D(d.backWidth, d.backHeight);
    if (d.whiteTextureId < 0) {
        // Every byte is 0xFF, so the pixel is opaque white in whichever order the channels are
        // read.
        uint32_t white = 0xFFFFFFFFu;
        d.whiteTextureId = Texture_Create(1, 1, &white, 4);
        d.whiteTexture = Texture_GetDeviceTexture(d.whiteTextureId);
    }
    return true;
}

// Rebuilds the back buffer at the size the mode calls for and restores what depends on it. Returns
// false with no device or when the device refuses the reset.
bool GR_D3D_ResetDevice()
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (!d.fullscreen && d.pendingWidth > 0) {
        // A pending size becomes the request only if none is waiting; either way it is then
        // dropped, so it cannot be applied twice.
        if (d.requestedWidth < 0) {
            d.requestedWidth = d.pendingWidth;
            d.requestedHeight = d.pendingHeight;
        }
        d.pendingWidth = d.pendingHeight = -1;
    }
    // Targets go back to the screen first, so that no surface is still bound while the back buffer
    // is replaced.
    PopAllTargets();
    if (!d.exists) return false;
    int width = d.requestedWidth > 0 ? d.requestedWidth : d.backWidth;
    int height = d.requestedHeight > 0 ? d.requestedHeight : d.backHeight;
    if (d.fullscreen) {
        // Full screen overrides any request. In a window without a request the last windowed size
        // wins, so leaving a 1920x1080 full screen returns to, say, 1024x768.
        Window_GetScreenSize(&width, &height);
    } else if (d.requestedWidth <= 0) {
        width = d.lastWindowedWidth > 0 ? d.lastWindowedWidth : width;
        height = d.lastWindowedHeight > 0 ? d.lastWindowedHeight : height;
    }
    Window_SetFullscreenState(d.fullscreen);
    // A level the device cannot take falls back to none.
    if (!(d.multisampleMask & d.aaLevel)) d.aaLevel = 0;
    if (!Device_Reset(width, height, d.vsyncRequested)) {
        Console_Output("Reset() Failed: %X\n", 0x88760868u);
        // The requested size is not cleared on this path, so another attempt uses the same one.
        return false;
    }
    // If the back buffer refuses the sample count, the reset goes on without multisampling instead
    // of failing.
    if (!Device_SetBackBufferSamples(d.aaLevel)) {
        Console_Output("Change SWAP+Multisample type effect, try Reset() again\n");
        d.aaLevel = 0;
        Device_SetBackBufferSamples(0);
    }
    d.backWidth = width;
    d.backHeight = height;
    g_Instance.builtins.browserWidth = width; // browser_width and browser_height show the back buffer
    g_Instance.builtins.browserHeight = height;
    // Skipped in full screen, which keeps the last windowed size intact for the way back.
    if (!d.fullscreen) {
        d.lastWindowedWidth = width;
        d.lastWindowedHeight = height;
        d.clientWidth = width;
        d.clientHeight = height;
        // windowPlaced is set by GR_OnWindowResized, so the last argument is false when the size
        // came from the window itself.
        Window_SetClientSize(width, height, !d.windowPlaced);
    }
    DeviceTexture_RestoreLost();
    GR_SetRenderSize(width, height);
    d.windowPlaced = false;
    // The clear needs an open frame, but a reset may come with one open or closed, so the caller's
    // depth is saved and put back.
    int depth = d.frameDepth;
    d.frameDepth = 1;
    GR_D3D_Clear(0, 1.0f, 0, GR_Clear_All);
    d.frameDepth = depth;
    d.requestedWidth = d.requestedHeight = -1;
    GR_RestoreDeviceState();
    return true;
}

// Frees the surfaces before resetting. GR_D3D_LeaveFullscreen calls GR_D3D_ResetDevice directly
// and so skips this freeing.
bool GR_ResetDevice()
{
    Surface_FreeAll();
    return GR_D3D_ResetDevice();
}

void GR_D3D_LeaveFullscreen()
{
    GraphicsDevice& d = g_GraphicsDevice;
    Window_ShowPending();
    if (!d.fullscreen) return;
    // Must change before the reset, which reads it to choose the windowed size and the window's
    // state.
    d.fullscreen = false;
    bool open = d.frameDepth == 1;
    // An open frame is closed without presenting, then opened again after the reset, so the caller
    // can go on drawing in a frame.
    if (open) End_Frame(false);
    GR_D3D_ResetDevice();
    if (open) Start_Frame();
}

// Besides the white texture this frees the surfaces and batch buffers and then shuts the device
// down, in that order because they all belong to it. The id returns to -1 so that the next
// GR_D3D_Init makes the texture again.
void GR_FreeWhiteTexture()
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (d.whiteTextureId >= 0) Texture_Delete(d.whiteTextureId);
    d.whiteTextureId = -1;
    d.whiteTexture = nullptr;
    Surface_FreeAll();
    GR_FreeBatchBuffers();
    GR_D3D_Shutdown();
}

void GR_D3D_Shutdown()
{
    GraphicsDevice& d = g_GraphicsDevice;
    PopAllTargets();
    // Textures still listed lose their device objects with the context.
    for (DeviceTexture* record = DeviceTexture_List(); record; record = record->next) {
        // Only the device object goes; the record stays in the list with a null texture.
        Device_ReleaseTexture(record->texture);
        record->texture = nullptr;
    }
    Device_Destroy();
    d.exists = false;
    d.pendingWidth = d.pendingHeight = -1;
}

void GR_FinishInit() {}

void GR_PrintFrameStats()
{
    DebugOverlay_PrintFPSStats();
}

// Only records the new size; the device is not touched here. Ignored in full screen, where the
// screen decides the size.
void GR_OnWindowResized(int width, int height)
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (d.fullscreen) return;
    d.windowPlaced = true;
    // If either side is zero or less, both become -1: a 0x600 report leaves no request instead of
    // half of one.
    d.requestedWidth = width > 0 && height > 0 ? width : -1;
    d.requestedHeight = width > 0 && height > 0 ? height : -1;
    d.resetCountdown = 10;
}

bool Graphics_Init(int width, int height, uint32_t flags)
{
    GR_InitCirclePrecision();
    Graphics_ChooseRasterThreads();  // the driver reads it when its first context is made
    // A window that already exists is kept, and width, height and flags then go to the device
    // alone.
    if (!Window_GetHandle() && !Window_Create(width, height, flags)) return false;
    return GR_D3D_Init(Window_GetHandle(), width, height, flags);
}

void Graphics_Shutdown()
{
    Graphics3D_FreeAll();
    Shader_FreeAll();   // the programs go while their context is still there
    // Without a device there is nothing here to free. With one, this call also destroys it, so the
    // models and shaders had to go before, and the window goes last.
    if (g_GraphicsDevice.exists) GR_FreeWhiteTexture();
    Texture_Shutdown();
    Window_Destroy();
}
