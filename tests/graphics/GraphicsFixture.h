// One device for the whole test program, a pixel-space projection, and quad and read-back helpers.
#pragma once
#include "platform/device/Device.h"
#include "platform/window/Window.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "tests/graphics/DeviceAtExit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

constexpr int kWidth = 64, kHeight = 48;

struct Vertex24 {
    float    x, y, z;
    uint32_t colour;
    float    u, v;
};

// Makes the device once, closed again at exit; later calls only check it.
inline bool EnsureDevice()
{
    static bool ok = InitDeviceClosedAtExit(kWidth, kHeight);
    return ok;
}

// Row-vector projection from pixels (y down) to clip space, with identity view and world.
inline void SetPixelProjection(int width, int height)
{
    float m[16] = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GR_D3D_SetTransform(0, identity);
    GR_D3D_SetTransform(2, identity);
    GR_D3D_SetViewport(0, 0, width, height);
    GR_D3D_SetTransform(1, m);
}

// A quad as a 6-vertex triangle list (top-left, top-right, bottom-right, bottom-right, bottom-left, top-left).
inline void DrawQuad(DeviceTexture* texture, float x0, float y0, float x1, float y1, uint32_t argb = 0xFFFFFFFFu,
                     float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1)
{
    auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
    ASSERT_NE(v, nullptr);
    v[0] = {x0, y0, 0, argb, u0, v0};
    v[1] = {x1, y0, 0, argb, u1, v0};
    v[2] = {x1, y1, 0, argb, u1, v1};
    v[3] = v[2];
    v[4] = {x0, y1, 0, argb, u0, v1};
    v[5] = v[0];
}

// The same quad wound the other way round on screen.
inline void DrawQuadReversed(DeviceTexture* texture, float x0, float y0, float x1, float y1, uint32_t argb)
{
    auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
    ASSERT_NE(v, nullptr);
    v[0] = {x0, y0, 0, argb, 0, 0};
    v[1] = {x0, y1, 0, argb, 0, 1};
    v[2] = {x1, y1, 0, argb, 1, 1};
    v[3] = v[2];
    v[4] = {x1, y0, 0, argb, 1, 0};
    v[5] = v[0];
}

// 0xAARRGGBB of one back-buffer pixel.
inline uint32_t PixelAt(int x, int y)
{
    uint32_t argb = 0;
    EXPECT_TRUE(GR_D3D_ReadScreenRect(x, y, 1, 1, &argb));
    return argb;
}

// Each test starts a frame with default states, a black back buffer and a pixel projection.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureDevice());
        g_States.Reset();
        GR_RestoreDeviceState();
        ASSERT_TRUE(Start_Frame());
        SetPixelProjection(kWidth, kHeight);
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        GraphicsFlush();
        Device_ResetDrawCalls();
    }
    void TearDown() override { End_Frame(false); }
};
