// The device in its window: size, clear and read-back, frames, and the half-pixel projection.
#include "GraphicsFixture.h"

#include "runner/graphics/TextureTable.h"

TEST_F(GraphicsTest, DeviceStartsInAWindowOfTheGivenSize)
{
    int w = 0, h = 0;
    Device_GetBackBufferSize(&w, &h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    GR_GetRenderSize(&w, &h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_TRUE(Texture_Exists(g_GraphicsDevice.whiteTextureId));
}

TEST_F(GraphicsTest, ClearToRedReadsBackAtEveryCorner)
{
    GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);  // 0xAABBGGRR: red in the low byte
    const int corners[4][2] = {{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}};
    for (const auto& c : corners) {
        EXPECT_EQ(PixelAt(c[0], c[1]), 0xFFFF0000u) << c[0] << "," << c[1];
        EXPECT_EQ(GR_GetPixel(c[0], c[1]), 0xFF0000FFu);
    }
    EXPECT_EQ(GR_GetPixel(kWidth, 0), 0u);  // outside the render size
}

TEST_F(GraphicsTest, ClearOutsideAFrameDoesNothing)
{
    End_Frame(false);
    GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 7);
    Start_Frame();
    EXPECT_EQ(PixelAt(5, 5), 0xFF000000u);
}

TEST_F(GraphicsTest, PixelAlignedQuadCoversExactlyItsPixels)
{
    // The half-pixel projection offset and the device's pixel centres cancel: no bleeding at the edges.
    DrawQuad(g_GraphicsDevice.whiteTexture, 10, 8, 20, 16, 0xFF00FF00u);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(10, 8), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(19, 15), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(9, 8), 0xFF000000u);
    EXPECT_EQ(PixelAt(20, 8), 0xFF000000u);
    EXPECT_EQ(PixelAt(10, 7), 0xFF000000u);
    EXPECT_EQ(PixelAt(10, 16), 0xFF000000u);
}

TEST_F(GraphicsTest, HalfPixelOffsetOnAnIdentityProjection)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GR_D3D_SetViewport(0, 0, 640, 480);
    GR_D3D_SetTransform(1, identity);
    float stored[16];
    GR_D3D_GetTransform(1, stored);
    EXPECT_FLOAT_EQ(stored[12], -1.0f / 640);
    EXPECT_FLOAT_EQ(stored[13], 1.0f / 480);
    EXPECT_FLOAT_EQ(stored[0], 1.0f);
}

TEST_F(GraphicsTest, FramesNestOnlyOnce)
{
    EXPECT_EQ(g_GraphicsDevice.frameDepth, 1);
    EXPECT_FALSE(GR_D3D_StartFrame());  // already open
    EXPECT_TRUE(GR_D3D_EndFrame());
    EXPECT_FALSE(GR_D3D_EndFrame());    // already closed
    EXPECT_TRUE(Start_Frame());
}
