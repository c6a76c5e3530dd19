// Application-surface switches, the GUI projection and the copy of the room picture to the window.
#include "runner/graphics/view/AppSurface.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/Camera.h"

#include <cmath>
#include <cstring>

// Holds the application surface's switches and works out where its picture and the GUI land in the
// window. The setters mostly record values in g_AppView; a change of GUI size takes effect at once
// only while the GUI is drawing, and otherwise when GR_SetupGUIProjection next runs.
// GR_GetAppSurfaceRect supplies the picture's rectangle, from which GR_GetGUIMatrices derives the
// GUI's scale and offset, and GR_ApplyGUIMatrices passes those to the device and the culling
// bounds.
void AppSurface_ResetState()
{
    g_AppView = AppViewState{};
}

void AppSurface_Enable(bool on)
{
    // The size is saved only when the surface was enabled before the call, so disabling it twice
    // does not overwrite the size saved the first time.
    if (g_AppView.switches.enabled) {
        g_AppView.switches.savedWidth = g_AppSurface.width;
        g_AppView.switches.savedHeight = g_AppSurface.height;
    }
    g_AppView.switches.enabled = on;
}

void AppSurface_DrawEnable(bool on) { g_AppView.switches.drawEnabled = on; }
bool AppSurface_IsEnabled() { return g_AppView.switches.enabled; }

void AppSurface_RequestResize(int width, int height)
{
    g_AppView.switches.requestedWidth = width;
    g_AppView.switches.requestedHeight = height;
    g_AppView.switches.resizePending = true;
}

void Display_SetGUISize(int width, int height)
{
    g_AppView.gui.width = width;
    g_AppView.gui.height = height;
    // Leaves maximise mode and drops its scale and offsets. A width or height of 0 or less later
    // gives a scale of 1 on that axis.
    g_AppView.gui.xOffset = g_AppView.gui.yOffset = kGUIOffsetUnset;
    g_AppView.gui.maximise = false;
    g_AppView.gui.xScale = g_AppView.gui.yScale = 1.0f;
    if (g_AppView.gui.drawing) GR_ApplyGUIMatrices();
}

void Display_SetGUIMaximise(bool hasScale, float xScale, float yScale, bool hasOffset, double xOffset, double yOffset)
{
    g_AppView.gui.maximise = true;
    g_AppView.gui.width = g_AppView.gui.height = -1;
    g_AppView.gui.xScale = hasScale ? xScale : 1.0f;
    g_AppView.gui.yScale = hasScale ? yScale : 1.0f;
    g_AppView.gui.xOffset = hasOffset ? xOffset : kGUIOffsetUnset;
    g_AppView.gui.yOffset = hasOffset ? yOffset : kGUIOffsetUnset;
    if (g_AppView.gui.drawing) GR_ApplyGUIMatrices();
}

void GR_GetAppSurfaceRect(int* left, int* top, int* right, int* bottom)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    int W = d.backWidth, H = d.backHeight;
    int l = 0, t = 0, r = W, b = H;
    int sw = g_AppSurface.width, sh = g_AppSurface.height;
    if (d.keepAspect && g_AppView.switches.enabledThisFrame && sw > 0 && sh > 0 && W > 0 && H > 0) {
        float A = float(sw) / float(sh);
        // Window too tall for the picture: bars go above and below. A 1280x720 surface in a
        // 1920x1200 window gets g = 1080, so top is 60 and bottom 1140. Otherwise the bars go left
        // and right.
        if (float(H) > float(W) / A) {
            float g = float(sh) / float(sw) * float(W);
            t = int((float(H) - g) / 2);
            b = int(float(t) + g);
        } else {
            float dw = float(H) * A;
            l = int((float(W) - dw) / 2);
            r = int(float(l) + dw);
        }
    }
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
}

void AppSurface_DrawScaled(int surface, int x, int y, int width, int height, bool keepAspect, bool setStates)
{
    // Draws what is already queued before the states change, so that it keeps its own.
    GraphicsFlush();
    Surface* s = Surface_Find(surface);
    if (!s || !Texture_GetDeviceTexture(s->textureId)) return;
    if (setStates) {
        for (int id : {GPURS_CullMode, GPURS_ZEnable, GPURS_Lighting, GPURS_FogEnable, GPURS_AlphaBlendEnable,
                       GPURS_AlphaTestEnable, GPURS_StencilEnable})
            GR_D3D_SetRenderState(id, 0);
    }
    float rx = float(x), ry = float(y), rw = float(width), rh = float(height);
    int sw = Surface_GetWidth(surface), sh = Surface_GetHeight(surface);
    if (keepAspect && sw > 0 && sh > 0) {
        float A = float(sw) / float(sh);
        if (rh > rw / A) {
            float picture = rw * float(sh) / float(sw);
            ry += (rh - picture) / 2;
            rh = picture;
        } else if (rh < rw / A) {
            float picture = rh * A;
            rx += (rw - picture) / 2;
            rw = picture;
        }
    }
    // With the states set here the picture goes across as it is, so the copy program draws it: a software
    // rasteriser runs a fragment program for every pixel of the window.
    bool copied = setStates && rw > 0 && rh > 0 && s->width > 0 && s->height > 0 &&
                  Texture_DrawCopy(s->textureId, rx, ry, rw / float(s->width), rh / float(s->height));
    if (!copied) Surface_DrawStretched(surface, rx, ry, rw, rh, 0xFFFFFF, 1.0f);
    // The fallback draw may still be queued; it has to go out before ApplyAll brings the recorded
    // states back.
    GraphicsFlush();
    if (setStates) g_States.ApplyAll();
}

void GR_GetGUIMatrices(float* view, float* inverse, float* xScale, float* yScale, float* xOffset, float* yOffset)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    float W = float(d.backWidth), H = float(d.backHeight);
    int l = 0, t = 0, r = 0, b = 0;
    GR_GetAppSurfaceRect(&l, &t, &r, &b);
    float pw = float(r - l), ph = float(b - t);
    float xs, ys, xo, yo;
    if (g_AppView.gui.maximise) {
        xo = -std::floor(W / 2) + (g_AppView.gui.xOffset != kGUIOffsetUnset ? float(g_AppView.gui.xOffset) : 0.0f);
        yo = -std::floor(H / 2) + (g_AppView.gui.yOffset != kGUIOffsetUnset ? float(g_AppView.gui.yOffset) : 0.0f);
        xs = g_AppView.gui.xScale;
        ys = g_AppView.gui.yScale;
    } else {
        // The GUI is stretched over the picture, not the window, with the origin at the centre. A
        // GUI width of 480 on a picture 1440 wide gives xs = 3 and xo = -720, so 0 to 480 maps to
        // -720 to 720.
        xs = g_AppView.gui.width > 0 ? pw / float(g_AppView.gui.width) : 1.0f;
        ys = g_AppView.gui.height > 0 ? ph / float(g_AppView.gui.height) : 1.0f;
        xo = -std::floor(pw / 2);
        yo = -std::floor(ph / 2);
    }
    float m[16], inv[16];
    Matrix_Identity(m);
    m[0] = xs, m[5] = ys, m[12] = xo, m[13] = yo, m[14] = 1;
    Matrix_Identity(inv);
    // Maps window pixels, counted from the top left, to GUI units, hence the added W / 2. With W =
    // 1920, xs = 3 and xo = -720, inv[12] is -80, and pixel 240 gives 240 / 3 - 80 = 0.
    inv[0] = 1 / xs, inv[5] = 1 / ys, inv[12] = -(W / 2 + xo) / xs, inv[13] = -(H / 2 + yo) / ys, inv[14] = -1;
    std::memcpy(g_AppView.gui.inverse, inv, sizeof inv);
    if (view) std::memcpy(view, m, sizeof m);
    if (inverse) std::memcpy(inverse, inv, sizeof inv);
    if (xScale) *xScale = xs;
    if (yScale) *yScale = ys;
    if (xOffset) *xOffset = xo;
    if (yOffset) *yOffset = yo;
}

void GR_ApplyGUIMatrices()
{
    float view[16], xs = 1, ys = 1, xo = 0, yo = 0;
    GR_GetGUIMatrices(view, nullptr, &xs, &ys, &xo, &yo);
    GR_D3D_SetTransform(0, view);
    float W = float(g_GraphicsDevice.backWidth), H = float(g_GraphicsDevice.backHeight);
    ViewState& v = g_Graphics.view;
    // Solves x * xs + xo = -W / 2 and W / 2 for the visible GUI range, bars included: the same
    // numbers give -80 to 560. Rounding outwards keeps partly visible edges inside.
    v.viewLeft = int(std::floor((-W / 2 - xo) / xs));
    v.viewRight = int(std::ceil((W / 2 - xo) / xs));
    v.viewTop = int(std::floor((-H / 2 - yo) / ys));
    v.viewBottom = int(std::ceil((H / 2 - yo) / ys));
    GR_MarkViewCullDirty();
}

void GR_SetupGUIProjection()
{
    const GraphicsDevice& d = g_GraphicsDevice;
    GR_SetViewport(0, 0, d.backWidth, d.backHeight);
    float proj[16];
    // The negative height turns y downwards, as the mirror matrix does in CCamera::Apply.
    Matrix_BuildOrtho(proj, float(d.backWidth), -float(d.backHeight), 1.0f, 32000.0f);
    GR_D3D_SetTransform(1, proj);
    GR_ApplyGUIMatrices();
}
