// Where input meets the graphics side: the GUI set-up gives the window-to-GUI transform and the sizes the
// virtual buttons are drawn with, and the device draws their triangles.
#include "runner/input/InputGraphics.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/view/AppSurface.h"

#include <cstring>

// Hands the virtual buttons the inverse GUI matrix and the display sizes, and draws their
// triangles in back-buffer pixels. Drawing replaces the shared transforms and render states, then
// puts them back, so the calling code's drawing is not disturbed.
void IO_WindowToGui(float matrix[16]) { std::memcpy(matrix, g_AppView.gui.inverse, sizeof g_AppView.gui.inverse); }

void IO_GuiMetrics(GuiDisplayMetrics* out)
{
    out->guiWidth = g_AppView.gui.width;
    out->guiHeight = g_AppView.gui.height;
    out->backBufferWidth = g_GraphicsDevice.backWidth;
    out->backBufferHeight = g_GraphicsDevice.backHeight;
    // Only the surface's left and top are passed on.
    int right = 0, bottom = 0;
    GR_GetAppSurfaceRect(&out->surfaceLeft, &out->surfaceTop, &right, &bottom);
}

void IO_DrawOverlayTriangles(const OverlayVertex* vertices, int32_t count)
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (!d.exists || !vertices || count <= 0) return;
    // Vertices batched earlier must be drawn under the old transforms.
    GraphicsFlush();
    float savedView[16], savedProj[16], view[16], proj[16];
    GR_D3D_GetTransform(0, savedView);
    GR_D3D_GetTransform(1, savedProj);
    Matrix_BuildTranslation(view, -float(d.backWidth) / 2, -float(d.backHeight) / 2, 1.0f);
    // The negative height makes y grow downwards: at 1280 by 720, pixel (0, 0) moves to (-640,
    // -360), the top left corner.
    Matrix_BuildOrtho(proj, float(d.backWidth), -float(d.backHeight), 0.0f, 32000.0f);
    GR_D3D_SetTransform(0, view);
    GR_D3D_SetTransform(1, proj);
    g_States.Push();
    g_States.SetRenderState(GPURS_CullMode, 0);
    g_States.SetRenderState(GPURS_ZEnable, 0);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    // The stride of 24 must match sizeof(OverlayVertex).
    if (void* room = GR_AllocVerts(PR_TRIANGLELIST, d.whiteTexture, 24, count))
        std::memcpy(room, vertices, sizeof(OverlayVertex) * size_t(count));
    // Draws the triangles while their states and transforms still apply.
    GraphicsFlush();
    g_States.Pop();
    GR_D3D_SetTransform(0, savedView);
    // The saved projection already carries the half-pixel offset.
    bool halfPixel = d.halfPixel;
    // Switched off for this one call, so the offset is not added twice.
    d.halfPixel = false;
    GR_D3D_SetTransform(1, savedProj);
    d.halfPixel = halfPixel;
}
