// A surface's depth and stencil buffer comes with the first draw that tests them, holding what the clears before
// it gave: a whole clear only recorded, a part of one making the buffer; the depth test then passes and fails
// where it would with the buffer there from the start.
#include "GfxFixture.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"

#include <algorithm>

namespace {

using GfxTargetDepth = GfxTest;

DevTexture* StorageOf(int surface)
{
    Surface* s = Surface_Find(surface);
    DeviceTexture* record = s ? Texture_GetDeviceTexture(s->textureId) : nullptr;
    return record ? record->texture : nullptr;
}

size_t CountOf(const std::vector<uint32_t>& pixels, uint32_t argb) { return size_t(std::count(pixels.begin(), pixels.end(), argb)); }

TEST_F(GfxTargetDepth, TheBufferComesWithTheFirstDepthTestAndHoldsTheClearsBeforeIt)
{
    const int surface = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(surface, 0);
    DevTexture* storage = StorageOf(surface);
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(Surface_SetTarget(0, surface));
    SetPixelProjection(kWidth, kHeight);  // depth = z
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);

    // Clears of the whole surface and a draw that tests nothing make no buffer.
    GR_D3D_Clear(0xFF000000u, 0.3f, 0, GR_Clear_All);  // black
    DrawQuadToHeight(8, 0.9f, 0xFF00FF00u);
    EXPECT_FALSE(Device_TargetHasDepth(storage));

    // A draw that tests depth gets the 0.3 the clear gave: nearer passes, farther fails.
    SetDepthStencil(1, 0, 2, 0, 8, 1);  // less
    DrawQuadToHeight(float(kWidth) / 2, 0.5f, 0xFFFF0000u);
    DrawQuadToHeight(float(kWidth) / 4, 0.1f, 0xFFFFFFFFu);
    SetDepthStencil(0, 0, 8, 0, 8, 1);
    EXPECT_TRUE(Device_TargetHasDepth(storage));
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(Surface_ReadPixels(surface, 0, 0, kWidth, kHeight, &pixels));
    EXPECT_EQ(CountOf(pixels, 0xFFFF0000u), 0u);
    EXPECT_EQ(CountOf(pixels, 0xFFFFFFFFu), size_t(kWidth / 4) * kHeight);
    Surface_ResetTarget();

    // A second surface: depth cleared over its left half only, before any buffer: the buffer is made for it.
    const int second = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(Surface_SetTarget(0, second));
    SetPixelProjection(kWidth, kHeight);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
    EXPECT_FALSE(Device_TargetHasDepth(StorageOf(second)));
    GR_D3D_SetViewport(0, 0, kWidth / 2, kHeight);
    GR_D3D_Clear(0xFF000000u, 0.2f, 0, GR_Clear_Depth);
    EXPECT_TRUE(Device_TargetHasDepth(StorageOf(second)));
    SetPixelProjection(kWidth, kHeight);
    SetDepthStencil(1, 0, 2, 0, 8, 1);
    DrawQuadToHeight(float(kWidth), 0.5f, 0xFF00FF00u);  // fails on the left half only
    SetDepthStencil(0, 0, 8, 0, 8, 1);
    ASSERT_TRUE(Surface_ReadPixels(second, 0, 0, kWidth, kHeight, &pixels));
    EXPECT_EQ(CountOf(pixels, 0xFF00FF00u), size_t(kWidth - kWidth / 2) * kHeight);
    Surface_ResetTarget();
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
}

} // namespace
