// Where input meets the graphics side: the GUI set-up gives the window-to-GUI transform and the sizes the
// virtual buttons are drawn with.
#include "runner/input/InputGraphics.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/AppSurface.h"

#include <cstring>

void IO_WindowToGui(float matrix[16]) { std::memcpy(matrix, g_AppView.gui.inverse, sizeof g_AppView.gui.inverse); }

void IO_GuiMetrics(GuiDisplayMetrics* out)
{
    out->guiWidth = g_AppView.gui.width;
    out->guiHeight = g_AppView.gui.height;
    out->backBufferWidth = g_GraphicsDevice.backWidth;
    out->backBufferHeight = g_GraphicsDevice.backHeight;
    int right = 0, bottom = 0;
    GR_GetAppSurfaceRect(&out->surfaceLeft, &out->surfaceTop, &right, &bottom);
}
