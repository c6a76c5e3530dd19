// Sprites whose vertices are all opaque white are drawn with the program of the texel alone, and give exactly
// the pixels the program of the texel times the vertex colour gives; any other colour keeps the product.
#include "GfxFixture.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"

namespace {

using GfxWhiteVertices = GfxTest;

// A 16 x 16 image: colours that change from pixel to pixel under an alpha that ramps from clear to opaque.
int MakeRampTexture()
{
    uint32_t pixels[16 * 16];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t alpha = uint32_t(std::min(255, (x + y) * 9));
            pixels[y * 16 + x] = alpha << 24 | uint32_t(x * 16 + 7) << 16 | uint32_t(255 - y * 13) << 8 |
                                 uint32_t((x * y * 5) & 0xFF);
        }
    return Texture_Create(16, 16, pixels, sizeof pixels);
}

TEST_F(GfxWhiteVertices, WhiteSpritesDrawTheSamePixelsWithTheTexelAlone)
{
    struct Case {
        const char* name;
        uint32_t    colour;
        float       alpha;
        bool        texelAlone;  // the draw runs the program of the texel alone
    };
    const Case cases[] = {
        {"white", 0xFFFFFF, 1.0f, true},
        {"almost white", 0xFFFFFE, 1.0f, false},
        {"white, half transparent", 0xFFFFFF, 0.5f, false},
    };
    const int id = MakeRampTexture();
    ASSERT_GE(id, 0);
    TexturePageEntry entry;
    entry.sourceWidth = entry.sourceHeight = entry.targetWidth = entry.targetHeight = 16;
    entry.boundingWidth = entry.boundingHeight = 16;
    entry.texture = int16_t(id);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    GR_SetBlendMode(0);
    // Overlapping sprites on and between pixel centres, scaled and turned; then one of another colour outside
    // the window, which makes the same draw run the program of the texel times the colour.
    auto draw = [&](const Case& c, int sprites, bool tintedOutside) {
        for (int i = 0; i < sprites; ++i)
            ASSERT_TRUE(TexturePageEntry_DrawExt(&entry, 0, 0, 3.25f + float(i) * 4.5f, 2.75f + float(i % 4) * 9.5f,
                                                 1.0f + float(i % 3) * 0.25f, 1.0f, float(i * 17), c.colour,
                                                 c.alpha));
        if (tintedOutside) {
            ASSERT_TRUE(TexturePageEntry_DrawExt(&entry, 0, 0, -200, -200, 1, 1, 0, 0xFEFFFF, 1.0f));
        }
    };
    for (int method : {0, 2}) {
        GR_SetVertexBufferMethod(method);
        for (int sprites : {1, 12}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(sprites) + " sprites" +
                             (method == 0 ? ", vertex buffer" : ", from memory"));
                GR_D3D_Clear(0xFF304050u, 1.0f, 0, 7);
                const int before = Device_TexelAloneDraws();
                draw(c, sprites, false);
                std::vector<uint32_t> alone = ReadWindowPixels();
                EXPECT_EQ(Device_TexelAloneDraws() - before, c.texelAlone ? 1 : 0);

                GR_D3D_Clear(0xFF304050u, 1.0f, 0, 7);
                draw(c, sprites, true);
                std::vector<uint32_t> product = ReadWindowPixels();
                EXPECT_EQ(Device_TexelAloneDraws() - before, c.texelAlone ? 1 : 0);
                EXPECT_NE(std::count(product.begin(), product.end(), 0xFF304050u), long(product.size()));
                for (size_t i = 0; i < product.size(); ++i)
                    ASSERT_EQ(alone[i], product[i]) << "pixel " << i % kWidth << "," << i / kWidth;
            }
        }
    }
    Texture_Delete(id);
}

} // namespace
