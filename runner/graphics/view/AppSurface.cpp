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

AppSurfaceState g_AppSurfaceState;
ViewScale       g_ViewScale;
GUIState        g_GUI;
RecordedScreen  g_RecordedScreen;

void AppSurface_ResetState()
{
    g_AppSurfaceState = AppSurfaceState{};
    g_ViewScale = ViewScale{};
    g_GUI = GUIState{};
    g_RecordedScreen = RecordedScreen{};
}

void AppSurface_Enable(bool on)
{
    if (g_AppSurfaceState.enabled) {
        g_AppSurfaceState.savedWidth = g_AppSurface.width;
        g_AppSurfaceState.savedHeight = g_AppSurface.height;
    }
    g_AppSurfaceState.enabled = on;
}

void AppSurface_DrawEnable(bool on) { g_AppSurfaceState.drawEnabled = on; }
bool AppSurface_IsEnabled() { return g_AppSurfaceState.enabled; }

void AppSurface_RequestResize(int width, int height)
{
    g_AppSurfaceState.requestedWidth = width;
    g_AppSurfaceState.requestedHeight = height;
    g_AppSurfaceState.resizePending = true;
}

void Display_SetGUISize(int width, int height)
{
    g_GUI.width = width;
    g_GUI.height = height;
    g_GUI.xOffset = g_GUI.yOffset = kGUIOffsetUnset;
    g_GUI.maximise = false;
    g_GUI.xScale = g_GUI.yScale = 1.0f;
    if (g_GUI.drawing) GR_ApplyGUIMatrices();
}

void Display_SetGUIMaximise(bool hasScale, float xScale, float yScale, bool hasOffset, double xOffset, double yOffset)
{
    g_GUI.maximise = true;
    g_GUI.width = g_GUI.height = -1;
    g_GUI.xScale = hasScale ? xScale : 1.0f;
    g_GUI.yScale = hasScale ? yScale : 1.0f;
    g_GUI.xOffset = hasOffset ? xOffset : kGUIOffsetUnset;
    g_GUI.yOffset = hasOffset ? yOffset : kGUIOffsetUnset;
    if (g_GUI.drawing) GR_ApplyGUIMatrices();
}

void GR_GetAppSurfaceRect(int* left, int* top, int* right, int* bottom)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    int W = d.backWidth, H = d.backHeight;
    int l = 0, t = 0, r = W, b = H;
    int sw = g_AppSurface.width, sh = g_AppSurface.height;
    if (d.keepAspect && g_AppSurfaceState.enabledThisFrame && sw > 0 && sh > 0 && W > 0 && H > 0) {
        float A = float(sw) / float(sh);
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
    if (g_GUI.maximise) {
        xo = -std::floor(W / 2) + (g_GUI.xOffset != kGUIOffsetUnset ? float(g_GUI.xOffset) : 0.0f);
        yo = -std::floor(H / 2) + (g_GUI.yOffset != kGUIOffsetUnset ? float(g_GUI.yOffset) : 0.0f);
        xs = g_GUI.xScale;
        ys = g_GUI.yScale;
    } else {
        xs = g_GUI.width > 0 ? pw / float(g_GUI.width) : 1.0f;
        ys = g_GUI.height > 0 ? ph / float(g_GUI.height) : 1.0f;
        xo = -std::floor(pw / 2);
        yo = -std::floor(ph / 2);
    }
    float m[16], inv[16];
    Matrix_Identity(m);
    m[0] = xs, m[5] = ys, m[12] = xo, m[13] = yo, m[14] = 1;
    Matrix_Identity(inv);
    inv[0] = 1 / xs, inv[5] = 1 / ys, inv[12] = -(W / 2 + xo) / xs, inv[13] = -(H / 2 + yo) / ys, inv[14] = -1;
    std::memcpy(g_GUI.inverse, inv, sizeof inv);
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
    Matrix_BuildOrtho(proj, float(d.backWidth), -float(d.backHeight), 1.0f, 32000.0f);
    GR_D3D_SetTransform(1, proj);
    GR_ApplyGUIMatrices();
}
