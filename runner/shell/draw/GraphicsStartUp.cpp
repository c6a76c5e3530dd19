// Graphics start-up and shut-down of a pass, and what the main loop and input call of the draw pass and the
// views.
#include "runner/shell/draw/GraphicsStartUp.h"

#include "runner/assets/FontTable.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"
#include "platform/window/Window.h"
#include "runner/core/Console.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/DrawStateBuiltins.h"
#include "runner/graphics/draw/PngWriter.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/graphics/view/CameraBuiltins.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/draw/DrawPass.h"
#include "runner/input/InputGraphics.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

#include <cstring>

// Brings the graphics up for a game, takes them down again, and guards the calls that need a
// device. The start makes the window and device first, then the background, sprite and font
// textures, and finishes the device's set-up last. Drawing and view set-up test
// g_GraphicsDevice.exists, so they do nothing in a run that has no device.
void Views_InitSubsystem()
{
    Camera_InitSubsystem();
    InitCameraFunctions();
}

void DrawRoom_WhenDrawing()
{
    if (g_GraphicsDevice.exists) DrawRoom();
}

void Views_SetupCurrentRoom()
{
    if (g_GraphicsDevice.exists) Views_Setup(Room_Current());
}

void Runner_SetCursorVisible(bool visible) { Window_SetCursor(visible ? 0 : -1); }

bool Runner_WindowActive() { return !Window_GetHandle() || g_Window.focus; }

bool Graphics_StartGame()
{
    // Stored before the head-less return, so the overlay options are set in such a run too.
    g_DebugOverlayOptions = uint32_t(g_Process.options.debugFlags); // "-debug", the "Debug" option, "-audiodebug"
    if (g_Process.options.headless) return true;
    const GeneralInfo& info = g_GameFile.pass.general.info;
    Console_Output("GR_D3D_Init()\n");
    // Has to be in place before the texture steps further down.
    g_TextureSettings.compress = g_Process.options.compressTextures; // "-compresstextures"
    // A failure leaves at once, before the caption and any texture step.
    if (!Graphics_Init(info.windowWidth, info.windowHeight, info.infoFlags)) return false;
    Window_SetCaptionText(info.displayName);  // the window's title is the game's display name
    Console_Output("Background_InitTextures()\n");
    Background_InitTextures();
    Console_Output("Sprite_InitTextures()\n");
    Sprite_InitTextures();
    Console_Output("Font_InitTextures()\n");
    Font_InitTextures();
    GR_FinishInit();
    return true;
}

void Graphics_EndGame()
{
    // Either one is enough to need the release, so a window whose device was not made is still
    // shut down. A head-less run has neither and skips it.
    if (g_GraphicsDevice.exists || Window_GetHandle()) Graphics_Shutdown();
    // Reset even when nothing was shut down, so no state of the old surface carries over into the
    // next start.
    g_AppSurface = ApplicationSurface{};
}
