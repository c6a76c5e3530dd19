// The one graphics device of the process: creation for the main window, reset, frames, present, clear,
// the cached transforms and the render size. Other graphics code draws between Start_Frame and End_Frame.
#pragma once
#include <cstdint>
#include <string>

struct DeviceTexture;

struct GraphicsDevice {
    bool     exists = false;
    bool     legacyInterface = false;  // the extended device is in use: default-pool textures
    bool     alternateSync = false, vsyncRequested = false, fullscreen = false;
    int      aaLevel = 0;
    int      multisampleMask = 0;
    int      renderTargetSlots = 1;
    int      backWidth = 0, backHeight = 0;
    int      clientWidth = 0, clientHeight = 0;
    int      renderWidth = 0, renderHeight = 0;
    int      requestedWidth = -1, requestedHeight = -1;
    int      pendingWidth = -1, pendingHeight = -1;
    int      lastWindowedWidth = 0, lastWindowedHeight = 0;
    bool     windowPlaced = false;
    int      frameDepth = 0;
    int      resetCountdown = 0;
    float    view[16], projection[16], world[16], worldView[16], worldViewProjection[16];
    bool     halfPixel = true;
    int      viewportWidth = 0, viewportHeight = 0;
    int64_t  previousPresent = -1, olderPresent = -1, drift = 0;
    int64_t  lastPresentMicros = 0;
    int      whiteTextureId = -1;
    DeviceTexture* whiteTexture = nullptr;
    uint32_t initFlags = 0;
    bool     keepAspect = false, defaultInterpolation = false, manualClear = false;
    float    primitiveOffsetX = 0.0f, primitiveOffsetY = 0.0f;  // the primitive pixel offsets
};

// The graphics library's one up-call table: what it needs of the shell above it. Filled by the wiring step
// (runner/shell/Wiring.cpp); an absent hook answers the default noted beside it.
struct GraphicsHooks {
    // The debug overlay's audio overlays drawn through it (the sync-group panel when `syncGroup`).
    void (*audioOverlay)(bool syncGroup) = nullptr;
    // This frame's mouse of a device 0..9 (the input state): its window position and whether its left button
    // was released; false for other devices.
    bool (*frameMouse)(int device, int* x, int* y, bool* leftReleased) = nullptr;
};
extern GraphicsHooks g_GraphicsHooks;

enum : uint32_t { GR_Flag_Fullscreen = 1, GR_Flag_Vsync = 2, GR_Flag_SoftwareVP = 4, GR_Flag_Interpolate = 8,
                  GR_Flag_KeepAspect = 16 };

// Start-up entry: the main window (made when missing) and the device of the given size and flags.
bool Graphics_Init(int width, int height, uint32_t flags);
// Shut-down: the white texture, surfaces, batch buffers, the device and the window.
void Graphics_Shutdown();

bool GR_D3D_Init(void* window, int width, int height, uint32_t flags);
bool GR_D3D_CreateDevice(void* window, int width, int height, uint32_t flags);
bool GR_ResetDevice();
bool GR_D3D_ResetDevice();
void GR_D3D_LeaveFullscreen();
bool Start_Frame();
bool End_Frame(bool present);
bool GR_D3D_StartFrame();
bool GR_D3D_EndFrame();
bool GR_D3D_Present();
// colour 0xAABBGGRR; flags a set of the clear flags below.
enum : uint32_t { GR_Clear_Colour = 1, GR_Clear_Depth = 2, GR_Clear_Stencil = 4,
                  GR_Clear_All = GR_Clear_Colour | GR_Clear_Depth | GR_Clear_Stencil };
void GR_D3D_Clear(uint32_t colour, float depth, uint32_t stencil, uint32_t flags);
void GR_D3D_SetTransform(int slot, const float* matrix);
void GR_D3D_GetTransform(int slot, float* matrix);
void GR_D3D_SetViewport(int x, int y, int width, int height);
void GR_SetRenderSize(int width, int height);
void GR_GetRenderSize(int* width, int* height);
int  GR_D3D_GetFogKind();
bool GR_D3D_ShadersSupported();
// One pixel of the current target as 0xAABBGGRR (0 when it cannot be read).
uint32_t GR_GetPixel(int x, int y);
// Reads a rectangle of the current target as 0xAARRGGBB, top row first.
bool GR_D3D_ReadScreenRect(int x, int y, int width, int height, uint32_t* out);
void GR_ApplyRequestedSize();
void GR_FreeWhiteTexture();
void GR_PrintFrameStats();
void GR_D3D_Shutdown();
void GR_FinishInit();
// The window layer's resize report: schedules a reset for the new client size ten frames later.
void GR_OnWindowResized(int width, int height);

// `g_GraphicsDevice`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
