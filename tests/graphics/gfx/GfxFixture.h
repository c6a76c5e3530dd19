// The shared device, a frame per test drawn through the 2D view area, the batch held in system memory so
// that tests can read the vertices a call wrote, and error capture.
#pragma once
#include "tests/graphics/GraphicsFixture.h"

#include "runner/core/ErrorReport.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/graphics/builtins/MatrixBuiltins.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The graphics and 3D families, and the newer half of the 3D family too, registered once per program.
inline void RegisterGraphicsFamiliesOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    InitGraphicFunctions();
    Init3DFunctions();
    MatrixStack_RegisterBuiltins();
}

// The device for this program. The software rasteriser draws on the calling thread: reading pixels back
// needs no worker threads, and a program with fewer threads leaves the leak check at exit less to stop.
inline bool EnsureGfxDevice()
{
    static bool ok = [] {
        setenv("LP_NUM_THREADS", "0", 0);
        return EnsureDevice();
    }();
    return ok;
}

struct BatchVertex16 {
    float    x, y, z;
    uint32_t colour;
};

class GfxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureGfxDevice());
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
        g_Core.errorDisplay.ending = false;
        g_States.Reset();
        GR_RestoreDeviceState();
        GR_ResetDrawState();
        GR_ResetViewState();
        GR_SetVertexBufferMethod(2);
        Device_SetSubmitDraws(true);
        ASSERT_TRUE(Start_Frame());
        GR_SetViewport(0, 0, kWidth, kHeight);
        GR_SetViewArea(0, 0, kWidth, kHeight, 0);
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        GraphicsFlush();
        Device_ResetDrawCalls();
    }
    void TearDown() override
    {
        while (Surface_StackDepth() > 0 && Surface_ResetTarget()) {
        }
        Surface_ClearStack();
        End_Frame(false);
        Surface_FreeAll();
        GR_SetVertexBufferMethod(0);
    }

    // The vertices of the pending batch (method 2 keeps them in one array), as records of type T.
    template <typename T>
    std::vector<T> Pending() const
    {
        std::vector<T> out(size_t(g_Batch.arrayCount));
        if (!out.empty()) std::memcpy(out.data(), g_Batch.array, out.size() * sizeof(T));
        return out;
    }
    int PendingType() const { return g_Batch.type; }
    // Gives back the pending vertices, so that the next flush draws nothing.
    void DropPending() const { GR_UnallocVerts(g_Batch.arrayCount); }
};

// The whole window as drawn so far (the batch flushed first), rows from the bottom.
inline std::vector<uint32_t> ReadWindowPixels()
{
    GraphicsFlush();
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    return pixels;
}

// A quad of one colour from the window's left edge to x1, its whole height, at depth z, drawn at once.
inline void DrawQuadToHeight(float x1, float z, uint32_t argb)
{
    auto* v = static_cast<BatchVertex16*>(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 16, 6));
    ASSERT_NE(v, nullptr);
    v[0] = {0, 0, z, argb};
    v[1] = {x1, 0, z, argb};
    v[2] = {x1, float(kHeight), z, argb};
    v[3] = v[2];
    v[4] = {0, float(kHeight), z, argb};
    v[5] = v[0];
    GraphicsFlush();
}

// The depth and stencil tests the next draws run with, the stencil's reference 1.
inline void SetDepthStencil(int zEnable, int zWrite, int zFunc, int stencilEnable, int stencilFunc, int stencilPass)
{
    g_States.SetRenderState(GPURS_ZEnable, zEnable);
    g_States.SetRenderState(GPURS_ZWriteEnable, zWrite);
    g_States.SetRenderState(GPURS_ZFunc, zFunc);
    g_States.SetRenderState(GPURS_StencilEnable, stencilEnable);
    g_States.SetRenderState(GPURS_StencilFunc, stencilFunc);
    g_States.SetRenderState(GPURS_StencilPass, stencilPass);
    g_States.SetRenderState(GPURS_StencilRef, 1);
}
