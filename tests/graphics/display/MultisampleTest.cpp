// Multisampling of the back buffer: the levels the device offers, a reset with a level that draws and reads
// back through the resolve, a refused level that falls back to none; and compressed textures that still draw.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/device/Device.h"
#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/display/DisplayModes.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "tests/graphics/display/DisplayDevice.h"
#include "tests/graphics/GraphicsFixture.h"

namespace {

class Multisample : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnsureDisplayDevice()); }
    void TearDown() override
    {
        Display_SetAALevel(0);
        GR_ResetDevice();
    }
    // A red rectangle over the left half on a blue frame; the two pixels read back.
    static void DrawAndRead(uint32_t* left, uint32_t* right)
    {
        ASSERT_TRUE(Start_Frame());
        GR_SetViewport(0, 0, 64, 48);
        GR_SetViewArea(0, 0, 64, 48, 0);
        GR_D3D_Clear(0xFFFF0000u, 1.0f, 0, GR_Clear_All);
        GR_SetColour(0x0000FF);
        GR_SetAlpha(1.0f);
        GR_DrawRectangle(0, 0, 31, 47, false);
        GraphicsFlush();
        *left = GR_GetPixel(10, 10);
        *right = GR_GetPixel(50, 10);
        End_Frame(true);
    }
};

TEST_F(Multisample, AResetWithALevelDrawsThroughAMultisampledBackBuffer)
{
    int mask = g_GraphicsDevice.multisampleMask;
    for (int level : {2, 4, 8, 16}) EXPECT_EQ((mask & level) != 0, level <= Device_MaxSamples()) << level;
    if (!(mask & 4)) GTEST_SKIP() << "the driver offers fewer than 4 samples";

    Display_SetAALevel(4);
    ASSERT_TRUE(GR_ResetDevice());
    EXPECT_EQ(g_GraphicsDevice.aaLevel, 4);
    EXPECT_EQ(Device_BackBufferSamples(), 4);
    uint32_t left = 0, right = 0;
    DrawAndRead(&left, &right);
    EXPECT_EQ(left, 0xFF0000FFu);  // 0xAABBGGRR: red
    EXPECT_EQ(right, 0xFFFF0000u); // blue

    Display_SetAALevel(0);
    ASSERT_TRUE(GR_ResetDevice());
    EXPECT_EQ(Device_BackBufferSamples(), 0);
    DrawAndRead(&left, &right);
    EXPECT_EQ(left, 0xFF0000FFu);
}

TEST_F(Multisample, ALevelTheDeviceCannotTakeFallsBackToNone)
{
    if (g_GraphicsDevice.multisampleMask & 16) GTEST_SKIP() << "the driver takes every level";
    Display_SetAALevel(16);
    ASSERT_TRUE(GR_ResetDevice());
    EXPECT_EQ(g_GraphicsDevice.aaLevel, 0);
    EXPECT_EQ(Device_BackBufferSamples(), 0);
}

// "-compresstextures": colour textures take the driver's compressed format where it has one, and still
// draw their colours (a single colour survives any block compression).
TEST_F(Multisample, CompressedTexturesStillDraw)
{
    Device_SetCompressedTextures(true);
    std::vector<uint32_t> red(16 * 16, 0xFFFF0000u); // 0xAARRGGBB
    int id = Texture_Create(16, 16, red.data(), red.size() * 4);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(Start_Frame());
    GR_SetViewport(0, 0, 64, 48);
    GR_SetViewArea(0, 0, 64, 48, 0);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
    auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, Texture_GetDeviceTexture(id), 24, 6));
    ASSERT_NE(v, nullptr);
    v[0] = {0, 0, 0, 0xFFFFFFFFu, 0, 0};
    v[1] = {32, 0, 0, 0xFFFFFFFFu, 1, 0};
    v[2] = {32, 32, 0, 0xFFFFFFFFu, 1, 1};
    v[3] = v[2];
    v[4] = {0, 32, 0, 0xFFFFFFFFu, 0, 1};
    v[5] = v[0];
    GraphicsFlush();
    EXPECT_EQ(GR_GetPixel(10, 10), 0xFF0000FFu); // 0xAABBGGRR
    End_Frame(true);
    Texture_Delete(id);
    Device_SetCompressedTextures(false);
}

} // namespace
