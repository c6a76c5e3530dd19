// Sprites at depth 0 through a view that only scales and moves them are placed by a scale and an offset where
// the matrix took a full product, and drawn without a colour where every vertex is white: the pixels are the
// same as through the matrix, for thousands of sprites at whole and fractional places and scales, tinted and
// not, in the window and in a surface; a turned view keeps the matrix.
#include "GfxFixture.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/view/AppSurface.h"

#include <random>

namespace {

using GfxFlatPosition = GfxTest;

TEST_F(GfxFlatPosition, SpritesThroughAFlatViewDrawTheSameAsThroughTheMatrix)
{
    uint32_t texels[8 * 8];
    for (int i = 0; i < 64; ++i) texels[i] = (i % 5 == 0 ? 0x80000000u : 0xFF000000u) | uint32_t(i * 0x030507);
    const int id = Texture_Create(8, 8, texels, sizeof texels);
    ASSERT_GE(id, 0);
    TexturePageEntry sprite;
    sprite.sourceWidth = sprite.sourceHeight = sprite.targetWidth = sprite.targetHeight = 8;
    sprite.boundingWidth = sprite.boundingHeight = 8;
    sprite.texture = int16_t(id);
    const int surface = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(surface, 0);
    struct View {
        float x, y, w, h, angle;
        bool flat;
    };
    for (const View& view : {View{0, 0, float(kWidth), float(kHeight), 0, true}, View{3.3f, -7.6f, 40.5f, 31, 0, true},
                             View{10, 20, float(kWidth), float(kHeight), 25, false}})
        for (bool inSurface : {false, true}) {
            SCOPED_TRACE(std::string(inSurface ? "in a surface" : "in the window") + ", view at " + std::to_string(view.x) +
                         " turned " + std::to_string(int(view.angle)));
            std::vector<uint32_t> pictures[2];
            int flat = 0;
            for (bool on : {true, false}) {
                Device_SetFlatPositionsTestSeam(on);
                const int before = Device_FlatDraws();
                GR_D3D_Clear(0xFF102030u, 1.0f, 0, GR_Clear_All);
                if (inSurface) {
                    ASSERT_TRUE(Surface_SetTarget(0, surface));
                    GR_SetViewport(0, 0, kWidth, kHeight);
                    GR_D3D_Clear(0xFF102030u, 1.0f, 0, GR_Clear_All);
                }
                GR_SetViewArea(view.x, view.y, view.w, view.h, view.angle);
                GR_SetDepth(0);
                std::mt19937 random(11);
                auto place = [&](float range) { return float(int(random() % 4096)) / 4096.0f * range - 8; };
                for (int i = 0; i < 3000; ++i) {
                    const float x = place(float(kWidth)), y = place(float(kHeight));
                    const float scale = i % 3 == 0 ? 1.0f : 0.25f + float(random() % 16) / 8.0f;
                    const uint32_t colour = i % 4 == 0 ? 0x40C0FFu : 0xFFFFFFu;
                    ASSERT_TRUE(TexturePageEntry_DrawExt(&sprite, 4, 4, x, y, scale, scale * 0.75f, 0, colour, 1.0f));
                }
                GraphicsFlush();
                if (inSurface) {
                    Surface_ResetTarget();
                    GR_SetViewport(0, 0, kWidth, kHeight);
                    GR_SetViewArea(0, 0, kWidth, kHeight, 0);
                    AppSurface_DrawScaled(surface, 0, 0, kWidth, kHeight, false, true);
                }
                pictures[on] = ReadWindowPixels();
                if (on) flat = Device_FlatDraws() - before;
            }
            Device_SetFlatPositionsTestSeam(true);
            EXPECT_EQ(flat > 0, view.flat);
            int differing = 0;
            for (size_t i = 0; i < pictures[0].size(); ++i) differing += pictures[0][i] != pictures[1][i];
            EXPECT_EQ(differing, 0);
        }
    Texture_Delete(id);
}

} // namespace
