// Where input meets the graphics side: the views map the mouse, the GUI set-up gives the window-to-GUI
// transform and the sizes the virtual buttons are drawn with.
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/shell/input/InputHooks.h"

#include <cstring>

namespace {

bool WindowToGui(float matrix[16])
{
    std::memcpy(matrix, g_GUI.inverse, sizeof g_GUI.inverse);
    return true;
}

bool GuiMetrics(GuiDisplayMetrics* out)
{
    out->guiWidth = g_GUI.width;
    out->guiHeight = g_GUI.height;
    out->backBufferWidth = g_GraphicsDevice.backWidth;
    out->backBufferHeight = g_GraphicsDevice.backHeight;
    int right = 0, bottom = 0;
    GR_GetAppSurfaceRect(&out->surfaceLeft, &out->surfaceTop, &right, &bottom);
    return true;
}

} // namespace

// Hooks already installed (a test's stand-ins) are kept.
void IO_ConnectGraphics()
{
    g_WindowInputHooks.mousePosition = IO_GetDeviceMouse;
    InputDisplayHooks hooks = IO_DisplayHooks();
    if (!hooks.viewsMouse) hooks.viewsMouse = Window_GetViewsMouse;
    if (!hooks.windowToGui) hooks.windowToGui = WindowToGui;
    if (!hooks.guiMetrics) hooks.guiMetrics = GuiMetrics;
    IO_SetDisplayHooks(hooks);
}
