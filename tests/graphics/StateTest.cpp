// The state cache and its stack, and the visible effect of blend, alpha test, colour write, culling,
// filtering and wrap on drawn pixels.
#include "GraphicsFixture.h"

#include "runner/core/Console.h"
#include "runner/graphics/TextureTable.h"

#include <string>

TEST_F(GraphicsTest, StateBackToDeviceValueClearsDirtyBit)
{
    // Apply makes the cache and the device agree, which gives the clean mask the rest is measured
    // from.
    g_States.Apply();
    ASSERT_EQ(g_States.DirtyMask(), 0u);
    g_States.SetRenderState(GPURS_AlphaRef, 77);
    EXPECT_NE(g_States.DirtyMask(), 0u);
    // There was no Apply since the 77, so the device still holds 0; going back to that value
    // leaves nothing to send and the bit must drop again.
    g_States.SetRenderState(GPURS_AlphaRef, 0);
    EXPECT_EQ(g_States.DirtyMask(), 0u);
}

TEST_F(GraphicsTest, StackPushesAndPopsEveryState)
{
    GR_SetBlendMode(0);
    GR_SetAlphaTest(false);
    // Stages 3 and 7 are read because the setters below take no stage number: they have to reach
    // the later stages too, not just stage 0.
    const int minFilter = g_States.GetSamplerState(3, GPUSamp_MinFilter);
    const int addressV = g_States.GetSamplerState(7, GPUSamp_AddressV);
    g_States.Push();
    GR_SetBlendMode(1);
    GR_SetAlphaTest(true);
    GR_SetColourWriteEnable(true, false, false, true);
    GR_SetCulling(true);
    // The filter and the repeat are set to the opposite of whatever was read above, so both are
    // sure to change whichever defaults the cache starts with.
    GR_SetInterpolation(minFilter != 0);
    GR_SetTextureRepeat(addressV != 0);
    EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), 2);
    // Red is bit 1 and alpha is bit 8, so red and alpha alone give 9; all four channels give the
    // 15 expected after the Pop.
    EXPECT_EQ(g_States.GetRenderState(GPURS_ColorWriteEnable), 9);
    EXPECT_EQ(g_States.GetRenderState(GPURS_CullMode), 2);
    EXPECT_NE(g_States.GetSamplerState(3, GPUSamp_MinFilter), minFilter);
    EXPECT_NE(g_States.GetSamplerState(7, GPUSamp_AddressV), addressV);
    g_States.Pop();
    // 5 and 6 are the factors that mode 0 set before the Push, so the Pop has undone mode 1.
    EXPECT_EQ(g_States.GetRenderState(GPURS_SrcBlend), 5);
    EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), 6);
    EXPECT_EQ(g_States.GetRenderState(GPURS_AlphaTestEnable), 0);
    EXPECT_EQ(g_States.GetRenderState(GPURS_ColorWriteEnable), 15);
    EXPECT_EQ(g_States.GetRenderState(GPURS_CullMode), 0);
    EXPECT_EQ(g_States.GetSamplerState(3, GPUSamp_MinFilter), minFilter);
    EXPECT_EQ(g_States.GetSamplerState(7, GPUSamp_AddressV), addressV);
    EXPECT_EQ(g_States.Depth(), 0);
}

TEST_F(GraphicsTest, StackOverflowAndUnderflowKeepTheStack)
{
    // Every level saves a different reference, 1 at the bottom up to 32 at the top, so the value
    // seen after a Pop tells which entry it came from. 32 pushes fill the stack exactly.
    for (int i = 1; i <= 32; ++i) {
        g_States.SetRenderState(GPURS_AlphaRef, i);
        g_States.Push();
    }
    std::string log;
    // The listener adds each console line to log through the user pointer. It has to be taken off
    // again before the test ends, since log is a local.
    Console_SetListenerTestSeam([](const char* line, void* user) { *static_cast<std::string*>(user) += line; }, &log);
    g_States.SetRenderState(GPURS_AlphaRef, 33);
    g_States.Push();  // logs and changes nothing
    EXPECT_EQ(log, "GPU state stack has run out of space\n");
    EXPECT_EQ(g_States.Depth(), 32);
    // The 33 was never stored, so the first Pop brings back 32, the last entry that was pushed
    // with success.
    g_States.Pop();
    EXPECT_EQ(g_States.GetRenderState(GPURS_AlphaRef), 32);
    while (g_States.Depth() > 0) g_States.Pop();
    EXPECT_EQ(g_States.GetRenderState(GPURS_AlphaRef), 1);
    // 50 is in no entry, so reading 1 after the extra Pop shows that the bottom entry was really
    // applied again and not merely left in place.
    g_States.SetRenderState(GPURS_AlphaRef, 50);
    log.clear();
    g_States.Pop();  // below the bottom: entry 0 again
    Console_SetListenerTestSeam(nullptr, nullptr);
    EXPECT_EQ(log, "Attempting to drop below bottom of GPU state stack\n");
    EXPECT_EQ(g_States.GetRenderState(GPURS_AlphaRef), 1);
    EXPECT_EQ(g_States.Depth(), 0);
}

TEST_F(GraphicsTest, BlendModesAndSeparateAlphaStates)
{
    struct Case {
        int mode, src, dest;
    };
    // Modes 7 and -1 have no factors of their own and fall back to the 5 and 6 of mode 0. The
    // alpha factors must follow the colour factors in each case.
    const Case cases[] = {{0, 5, 6}, {1, 5, 2}, {2, 5, 4}, {3, 1, 4}, {7, 5, 6}, {-1, 5, 6}};
    for (const Case& c : cases) {
        GR_SetBlendMode(c.mode);
        EXPECT_EQ(g_States.GetRenderState(GPURS_SrcBlend), c.src) << c.mode;
        EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), c.dest) << c.mode;
        EXPECT_EQ(g_States.GetRenderState(GPURS_SrcBlendAlpha), c.src) << c.mode;
        EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlendAlpha), c.dest) << c.mode;
    }
    EXPECT_EQ(g_States.GetRenderState(36), 0);
    EXPECT_EQ(g_States.GetSamplerState(8, 0), 0);
}

TEST_F(GraphicsTest, FogValuesWrapAsSixteenBits)
{
    // The start keeps only its low sixteen bits: 70000 - 65536 = 4464.
    GR_SetFog(true, 0x0000FF, 70000, 100);
    EXPECT_FLOAT_EQ(g_Graphics.stateFlags.fogStart, 4464.0f);
    EXPECT_EQ(g_States.GetRenderState(GPURS_FogEnable), 1);
    // The colour is given with red in its low byte, so 0x0000FF is red; the state holds it as
    // opaque ARGB, 0xFFFF0000.
    EXPECT_EQ(uint32_t(g_States.GetRenderState(GPURS_FogColor)), 0xFFFF0000u);
    GR_SetFog(false, 0, 0, 1);
}

TEST_F(GraphicsTest, BlendingShowsInPixels)
{
    GR_D3D_Clear(0xFF000080u, 1.0f, 0, 7);  // dark red background (0xAABBGGRR)
    DrawQuad(nullptr, 0, 0, 8, 8, 0x8000FF00u);  // half-transparent green, normal blend
    // No flush comes between the two quads, so the expected pixels also need the first one,
    // perhaps still waiting in the batch, to be drawn with the mode it was queued under.
    GR_SetBlendMode(1);
    DrawQuad(nullptr, 10, 0, 18, 8, 0x8000FF00u);  // additive
    GraphicsFlush();
    // Alpha 0x80 is about one half. Normal blending gives red 0x80 x 1/2 = 0x40 and green 0xFF x
    // 1/2 = 0x80; additive keeps the whole background and adds the same green. The tolerance of 1
    // allows for rounding.
    uint32_t normal = PixelAt(4, 4), added = PixelAt(14, 4);
    EXPECT_NEAR(int((normal >> 16) & 0xFF), 0x40, 1);  // red halved
    EXPECT_NEAR(int((normal >> 8) & 0xFF), 0x80, 1);
    EXPECT_NEAR(int((added >> 16) & 0xFF), 0x80, 1);   // red kept
    EXPECT_NEAR(int((added >> 8) & 0xFF), 0x80, 1);
}

TEST_F(GraphicsTest, AlphaTestDiscardsBelowTheReference)
{
    GR_SetAlphaTest(true);
    GR_SetAlphaTestRef(100);
    DrawQuad(nullptr, 0, 0, 8, 8, 0x40FFFFFFu);   // alpha 64: fails "greater than 100"
    DrawQuad(nullptr, 10, 0, 18, 8, 0xC0FFFFFFu); // alpha 192: passes
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 4), 0xFF000000u);
    EXPECT_NE(PixelAt(14, 4), 0xFF000000u);
    GR_SetAlphaTest(false);
    // The quad that was discarded is drawn again at the same place, so its showing now proves that
    // the alpha test alone held it back.
    DrawQuad(nullptr, 0, 0, 8, 8, 0x40FFFFFFu);
    GraphicsFlush();
    EXPECT_NE(PixelAt(4, 4), 0xFF000000u);
}

TEST_F(GraphicsTest, ColourWriteMaskKeepsMaskedChannels)
{
    // White is drawn on opaque black, so green and blue stay 0 only if the mask holds them back,
    // and the pixel comes out pure red.
    GR_SetColourWriteEnable(true, false, false, true);
    DrawQuad(nullptr, 0, 0, 8, 8, 0xFFFFFFFFu);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 4), 0xFFFF0000u);
}

TEST_F(GraphicsTest, CullingRemovesOneWinding)
{
    // Quads as drawn by the runner run clockwise on screen.
    GR_SetCulling(true);  // counter-clockwise faces go
    DrawQuad(nullptr, 0, 0, 8, 8);
    DrawQuadReversed(nullptr, 10, 0, 18, 8, 0xFFFFFFFFu);
    // GR_SetCulling(true) sets mode 2, so the other winding has to be set straight in the cache.
    // Both pairs of quads use both windings, so each mode must keep one and drop the other.
    g_States.SetRenderState(GPURS_CullMode, 1);  // clockwise faces go
    DrawQuad(nullptr, 20, 0, 28, 8);
    DrawQuadReversed(nullptr, 30, 0, 38, 8, 0xFFFFFFFFu);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(14, 4), 0xFF000000u);
    EXPECT_EQ(PixelAt(24, 4), 0xFF000000u);
    EXPECT_EQ(PixelAt(34, 4), 0xFFFFFFFFu);
}

TEST_F(GraphicsTest, FilteringAndWrapShowInPixels)
{
    // 2x1: black then white. Stretched over 16 pixels, point filtering gives a hard edge.
    const uint32_t pixels[2] = {0xFF000000u, 0xFFFFFFFFu};
    int id = Texture_Create(2, 1, pixels, sizeof pixels);
    ASSERT_GE(id, 0);
    DeviceTexture* t = Texture_GetDeviceTexture(id);
    GR_SetTextureRepeat(false);
    GR_SetInterpolation(false);
    // Each texel covers 8 pixels. The centre of pixel 6 is at 6.5 / 16 x 2 = 0.81 texels, in the
    // black one, and that of pixel 9 is at 1.19, in the white one.
    DrawQuad(t, 0, 0, 16, 4, 0xFFFFFFFFu, 0, 0, 1, 1);
    GR_SetInterpolation(true);
    DrawQuad(t, 0, 8, 16, 12, 0xFFFFFFFFu, 0, 0, 1, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(6, 2), 0xFF000000u);
    EXPECT_EQ(PixelAt(9, 2), 0xFFFFFFFFu);
    // Linear filtering blends between texel centres at 0.5 and 1.5: pixel 6 lies at 0.81, about
    // 31% white or roughly 0x50. The wide bounds only ask for a real mixture.
    uint32_t mixed = PixelAt(6, 10) & 0xFF;
    EXPECT_GT(mixed, 0x20u);
    EXPECT_LT(mixed, 0xE0u);
    // Wrap: u from 0 to 2 repeats the pair; clamp holds the last texel.
    GR_SetInterpolation(false);
    GR_SetTextureRepeat(true);
    // With u up to 2 each texel covers 4 pixels, so pixel 9 has u = 9.5 / 8 = 1.19. Repeating
    // turns that into 0.19, the black texel; clamping holds it at the white edge.
    DrawQuad(t, 0, 20, 16, 24, 0xFFFFFFFFu, 0, 0, 2, 1);
    GR_SetTextureRepeat(false);
    DrawQuad(t, 0, 30, 16, 34, 0xFFFFFFFFu, 0, 0, 2, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(1, 22), 0xFF000000u);
    EXPECT_EQ(PixelAt(9, 22), 0xFF000000u);  // second repeat begins black
    EXPECT_EQ(PixelAt(9, 32), 0xFFFFFFFFu);  // clamped to the white edge
    Texture_Delete(id);
}
