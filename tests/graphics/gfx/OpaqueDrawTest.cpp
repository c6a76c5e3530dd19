// Quads of opaque texels go without blending only where that gives the same pixels: the normal blend mode, an
// opaque colour, no user shader, and the texels with the ring the sampler reaches opaque in the texture's
// table; and parts of a texture drawn unblended give the pixels blending gives.
#include "GfxFixture.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/OpaqueDraw.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/view/AppSurface.h"

namespace {

using GfxOpaqueDraw = GfxTest;

// A 16 x 16 texture of opaque texels of many colours, with one clear texel at (12, 3) and translucent ones in
// its last row.
int MakeTexture()
{
    std::vector<uint32_t> texels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texels[size_t(y) * 16 + size_t(x)] = 0xFF000000u | uint32_t(x * 0x0F0301 + y * 0x000A11);
    texels[3 * 16 + 12] = 0x00FFFFFFu;
    for (int x = 0; x < 16; ++x) texels[15 * 16 + size_t(x)] = 0x80FFFFFFu;
    return Texture_Create(16, 16, texels.data(), texels.size() * 4);
}

TEST_F(GfxOpaqueDraw, OnlyOpaqueTexelsUnderTheNormalBlendModeGoUnblended)
{
    const int id = MakeTexture();
    ASSERT_GE(id, 0);
    struct Case {
        const char* name;
        float left, top, width, height;  // the part drawn
        int blendMode;                   // draw_set_blend_mode
        uint32_t argb;
        bool wrap;
        bool unblended;
    } cases[] = {
        {"opaque part, clear of the ring of the clear texel", 0, 0, 10, 10, 0, 0xFFFFFFFFu, false, true},
        {"a tinted opaque part", 0, 0, 10, 10, 0, 0xFF4080C0u, false, true},
        {"the part's ring takes the clear texel", 0, 0, 12, 10, 0, 0xFFFFFFFFu, false, false},
        {"takes the clear texel", 8, 0, 8, 8, 0, 0xFFFFFFFFu, false, false},
        {"reaches the translucent row", 0, 7, 8, 8, 0, 0xFFFFFFFFu, false, false},
        {"at the edge, clamped", 0, 0, 4, 4, 0, 0xFFFFFFFFu, false, true},
        {"at the edge, wrapped round to the translucent row", 0, 0, 4, 4, 0, 0xFFFFFFFFu, true, false},
        {"a colour that is not opaque", 0, 0, 10, 10, 0, 0xFEFFFFFFu, false, false},
        {"additive blending", 0, 0, 10, 10, 1, 0xFFFFFFFFu, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GR_SetBlendMode(c.blendMode);
        g_States.SetSamplerState(0, GPUSamp_AddressU, c.wrap ? GPUSamp_Wrap : GPUSamp_Clamp);
        g_States.SetSamplerState(0, GPUSamp_AddressV, c.wrap ? GPUSamp_Wrap : GPUSamp_Clamp);
        {
            OpaqueDrawScope scope(OpaqueDraw_TexturePart(id, c.left, c.top, c.width, c.height), c.argb);
            EXPECT_EQ(scope.Unblended(), c.unblended);
            EXPECT_EQ(g_States.GetRenderState(GPURS_AlphaBlendEnable), c.unblended ? 0 : 1);
        }
        EXPECT_EQ(g_States.GetRenderState(GPURS_AlphaBlendEnable), 1);  // put back
    }
    GR_SetBlendMode(0);
    g_OpaqueDrawTestSeam.off = true;
    EXPECT_FALSE(OpaqueDraw_Qualifies(OpaqueDraw_TexturePart(id, 0, 0, 10, 10), 0xFFFFFFFFu));
    g_OpaqueDrawTestSeam.off = false;
    EXPECT_FALSE(OpaqueDraw_Qualifies(TexelRect{}, 0xFFFFFFFFu));
    Texture_Delete(id);
}

TEST_F(GfxOpaqueDraw, OpaqueQuadsGiveThePixelsBlendingGives)
{
    // Parts scaled, at whole and fractional places, some overlapping, in the window and in a surface, drawn
    // with the cut and without: every pixel the same.
    const int id = MakeTexture();
    ASSERT_GE(id, 0);
    const int surface = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(surface, 0);
    for (bool inSurface : {false, true}) {
        SCOPED_TRACE(inSurface ? "in a surface" : "in the window");
        std::vector<uint32_t> pictures[2];
        for (bool cut : {true, false}) {
            g_OpaqueDrawTestSeam.off = !cut;
            GR_D3D_Clear(0xFF405060u, 1.0f, 0, GR_Clear_All);
            if (inSurface) {
                ASSERT_TRUE(Surface_SetTarget(0, surface));
                GR_SetViewport(0, 0, kWidth, kHeight);
                GR_D3D_Clear(0xFF405060u, 1.0f, 0, GR_Clear_All);
            }
            GR_SetViewArea(0.25f, 0, float(kWidth), float(kHeight), 0);
            const float places[][4] = {{3, 4, 1, 1}, {20.5f, 7.25f, 2, 1.5f}, {18, 10, 0.5f, 3}, {40.75f, 2, 3, 3}};
            for (const auto& p : places) {
                for (uint32_t colour : {0xFFFFFFu, 0x3080FFu}) {
                    OpaqueDrawScope scope(OpaqueDraw_TexturePart(id, 1, 1, 8, 8), GR_ColourWithAlpha(colour, 1.0f));
                    ASSERT_TRUE(Texture_DrawPart(id, 1, 1, 8, 8, p[0], p[1], p[2], p[3], 0, colour, 1.0f));
                }
                GraphicsFlush();
            }
            if (inSurface) {
                Surface_ResetTarget();
                GR_SetViewport(0, 0, kWidth, kHeight);
                GR_SetViewArea(0, 0, kWidth, kHeight, 0);
                AppSurface_DrawScaled(surface, 0, 0, kWidth, kHeight, false, true);
            }
            pictures[cut] = ReadWindowPixels();
        }
        g_OpaqueDrawTestSeam.off = false;
        EXPECT_TRUE(pictures[0] == pictures[1]);
    }
    Texture_Delete(id);
}

} // namespace
