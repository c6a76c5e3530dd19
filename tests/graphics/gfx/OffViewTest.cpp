// Draws whose every vertex lies beyond one edge of the view are left out, and the frame's pixels are those it
// has when every draw reaches the driver: shapes just inside, on and just beyond each edge, in the window and
// in a surface (drawn flipped), through a plain and a turned view.
#include "GfxFixture.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/texture/TexturePage.h"

namespace {

using GfxOffView = GfxTest;

// Points, lines, rectangles and sprites, one draw each, at distances from each edge of the view area
// (x, y, w, h): overlapping it, touching it, half a pixel to forty pixels beyond it.
void DrawShapes(TexturePageEntry& sprite, float x, float y, float w, float h)
{
    const float distances[] = {-2.0f, 0.0f, 0.5f, 1.0f, 3.0f, 40.0f};
    int shape = 0;
    for (float d : distances)
        for (int edge = 0; edge < 4; ++edge, ++shape) {
            // The place just beyond the edge by d, halfway along it.
            const float px = edge == 0 ? x - d - 1 : edge == 1 ? x + w + d : x + w / 2;
            const float py = edge == 2 ? y - d - 1 : edge == 3 ? y + h + d : y + h / 2;
            GR_SetColour(0x2040FF + uint32_t(shape) * 0x050301);
            switch (shape % 4) {
            case 0: GR_DrawPoint(px, py); break;
            case 1: GR_DrawLine(px, py, px + (edge < 2 ? 0.0f : 6.0f), py + (edge < 2 ? 6.0f : 0.0f)); break;
            case 2: GR_DrawRectangle(px, py, px + 1, py + 1, false); break;
            default:
                ASSERT_TRUE(TexturePageEntry_DrawExt(&sprite, 0, 0, px, py, 0.25f, 0.25f, 0, 0xFFFFFF, 1.0f));
            }
            GraphicsFlush();
        }
}

TEST_F(GfxOffView, DrawsBeyondTheViewLeaveEveryPixelAsDrawingThemDoes)
{
    uint32_t texels[4 * 4];
    for (int i = 0; i < 16; ++i) texels[i] = 0xFF000000u | uint32_t(i * 0x0F0D0B);
    const int id = Texture_Create(4, 4, texels, sizeof texels);
    ASSERT_GE(id, 0);
    TexturePageEntry sprite;
    sprite.sourceWidth = sprite.sourceHeight = sprite.targetWidth = sprite.targetHeight = 4;
    sprite.boundingWidth = sprite.boundingHeight = 4;
    sprite.texture = int16_t(id);
    const int surface = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(surface, 0);
    struct View {
        float x, y, w, h, angle;
    };
    for (const View& view : {View{0, 0, float(kWidth), float(kHeight), 0}, View{100, -50, 32, 24, 0},
                             View{10, 20, float(kWidth), float(kHeight), 30}})
        for (bool inSurface : {false, true}) {
            SCOPED_TRACE(std::string(inSurface ? "in a surface" : "in the window") + ", view angle " +
                         std::to_string(int(view.angle)) + " at " + std::to_string(int(view.x)));
            std::vector<uint32_t> pictures[2];
            int left[2] = {};
            for (bool cull : {true, false}) {
                Device_SetOffViewCullingTestSeam(cull);
                const int before = Device_OffViewDraws();
                GR_D3D_Clear(0xFF102030u, 1.0f, 0, GR_Clear_All);
                if (inSurface) {
                    ASSERT_TRUE(Surface_SetTarget(0, surface));
                    GR_SetViewport(0, 0, kWidth, kHeight);
                    GR_D3D_Clear(0xFF102030u, 1.0f, 0, GR_Clear_All);
                }
                GR_SetViewArea(view.x, view.y, view.w, view.h, view.angle);
                DrawShapes(sprite, view.x, view.y, view.w, view.h);
                if (inSurface) {
                    Surface_ResetTarget();
                    GR_SetViewport(0, 0, kWidth, kHeight);
                    GR_SetViewArea(0, 0, kWidth, kHeight, 0);
                    AppSurface_DrawScaled(surface, 0, 0, kWidth, kHeight, false, true);
                }
                pictures[cull] = ReadWindowPixels();
                left[cull] = Device_OffViewDraws() - before;
            }
            Device_SetOffViewCullingTestSeam(true);
            EXPECT_GT(left[1], 0);  // the shapes far beyond the edges were left out
            EXPECT_EQ(left[0], 0);
            EXPECT_NE(std::count(pictures[0].begin(), pictures[0].end(), 0xFF102030u), long(pictures[0].size()));
            for (size_t i = 0; i < pictures[0].size(); ++i)
                ASSERT_EQ(pictures[1][i], pictures[0][i]) << "pixel " << i % kWidth << "," << i / kWidth;
        }
    Surface_Free(surface, true);
    Texture_Delete(id);
}

} // namespace
