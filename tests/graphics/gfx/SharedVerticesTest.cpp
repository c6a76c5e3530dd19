// Triangle lists whose pairs share corners, drawn by the device on their distinct vertices, give exactly the
// pixels of the same triangles drawn one quad at a time; and a render target's depth and stencil stay known
// only while nothing that could write them draws.
#include "GfxFixture.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/TextureTable.h"

#include <algorithm>
#include <string>

namespace {

using GfxSharedVertices = GfxTest;

// Quad q's six vertices in the given order of its corners (0 top-left, then clockwise; 4 and 5 are points
// of a second triangle of its own), overlapping its neighbours, each corner its own half-transparent colour;
// of 16 bytes (no texture place) or 24 (texture places that differ by corner).
// A 16 x 16 image whose every texel differs from its neighbours, so a texture place a little off shows.
DeviceTexture* MakeCheckedTexture()
{
    uint32_t pixels[16 * 16];
    for (int i = 0; i < 16 * 16; ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    Texture* t = Texture_Get(Texture_Create(16, 16, pixels, sizeof pixels));
    return t ? t->texture : nullptr;
}

void WriteQuad(void* vertices, int size, int q, const int order[6])
{
    const float x = 2.25f + float(q) * 6.5f, y = 1.75f + float(q % 3) * 9.0f;
    const float xs[6] = {x, x + 21.5f, x + 21.5f, x, x + 3.0f, x + 17.0f};
    const float ys[6] = {y, y, y + 17.25f, y + 17.25f, y + 19.5f, y + 2.5f};
    for (int i = 0; i < 6; ++i) {
        int k = order[i];
        uint32_t colour = uint32_t(0x60 + 0x18 * k) << 24 | uint32_t(q * 37 + k * 50) << 16 |
                          uint32_t(255 - q * 20) << 8 | uint32_t(k * 40);
        if (size == 16) static_cast<BatchVertex16*>(vertices)[i] = {xs[k], ys[k], 0, colour};
        else static_cast<BatchVertex*>(vertices)[i] = {xs[k], ys[k], 0, colour, float(k) * 0.25f, float(k % 2)};
    }
}

TEST_F(GfxSharedVertices, QuadsInOneListDrawTheSamePixelsAsQuadsDrawnApart)
{
    struct Case {
        const char* name;
        int         order[6];
        bool        shared;  // the list is sent as distinct vertices
    };
    const Case cases[] = {
        {"corners 0 1 2, 2 3 0", {0, 1, 2, 2, 3, 0}, true},
        {"corners 0 1 3, 1 2 3", {0, 1, 3, 1, 2, 3}, true},
        {"corners 3 0 1, 1 2 3", {3, 0, 1, 1, 2, 3}, true},
        {"one corner shared", {0, 1, 2, 2, 4, 5}, true},
        {"nothing shared", {0, 1, 2, 3, 4, 5}, false},
    };
    constexpr int kQuads = 8;
    DeviceTexture* checked = MakeCheckedTexture();
    ASSERT_NE(checked, nullptr);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    GR_SetBlendMode(0);
    const int runs[][2] = {{0, 16}, {0, 24}, {2, 16}, {2, 24}};  // buffer method, vertex size
    for (const auto& run : runs) {
        const int method = run[0], size = run[1];
        GR_SetVertexBufferMethod(method);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (method == 0 ? ", vertex buffer" : ", from memory") + ", " +
                         std::to_string(size) + " bytes");
            GR_D3D_Clear(0xFF203040u, 1.0f, 0, 7);
            const int before = Device_SharedDraws();
            auto* list = static_cast<uint8_t*>(GR_AllocVerts(PR_TRIANGLELIST, size == 24 ? checked : nullptr, size,
                                                                  6 * kQuads));
            ASSERT_NE(list, nullptr);
            for (int q = 0; q < kQuads; ++q) WriteQuad(list + 6 * size * q, size, q, c.order);
            std::vector<uint32_t> together = ReadWindowPixels();
            EXPECT_EQ(Device_SharedDraws() - before, c.shared ? 1 : 0);

            GR_D3D_Clear(0xFF203040u, 1.0f, 0, 7);
            for (int q = 0; q < kQuads; ++q) {
                void* v = GR_AllocVerts(PR_TRIANGLELIST, size == 24 ? checked : nullptr, size, 6);
                ASSERT_NE(v, nullptr);
                WriteQuad(v, size, q, c.order);
                GraphicsFlush();  // six vertices a draw: too few to be worth an index list
            }
            std::vector<uint32_t> apart = ReadWindowPixels();
            EXPECT_EQ(Device_SharedDraws() - before, c.shared ? 1 : 0);
            EXPECT_NE(std::count(apart.begin(), apart.end(), 0xFF203040u), long(apart.size()));
            for (size_t i = 0; i < apart.size(); ++i)
                ASSERT_EQ(together[i], apart[i]) << "pixel " << i % kWidth << "," << i / kWidth;
        }
    }
}

// A draw between two clears of a surface's depth and stencil: the second clear must undo whatever it wrote.
// A quad drawn after it passes a depth test against 1 and a stencil test against 0 everywhere.
TEST_F(GfxSharedVertices, DepthAndStencilClearsRunAgainAfterADrawThatCouldWriteThem)
{
    struct Case {
        const char* name;
        int         zEnable, zWrite, stencilEnable;
    };
    const Case cases[] = {
        {"no depth or stencil test", 0, 1, 0},
        {"a depth test that writes", 1, 1, 0},
        {"a stencil test that replaces", 0, 0, 1},
    };
    int id = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(id, 0);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Surface_SetTarget(0, id));
        SetPixelProjection(kWidth, kHeight);  // depth = z
        SetDepthStencil(0, 0, 8, 0, 8, 1);
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
        SetDepthStencil(c.zEnable, c.zWrite, 8, c.stencilEnable, 8, 3);  // always pass; the stencil takes 1
        DrawQuadToHeight(float(kWidth) / 2, 0.5f, 0xFF00FF00u);
        SetDepthStencil(0, 0, 8, 0, 8, 1);
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 6);  // depth and stencil only
        SetDepthStencil(1, 0, 2, 1, 3, 1);              // depth less than, stencil equal to 0
        g_States.SetRenderState(GPURS_StencilRef, 0);
        DrawQuadToHeight(float(kWidth), 0.7f, 0xFFFFFFFFu);
        SetDepthStencil(0, 0, 8, 0, 8, 1);
        GraphicsFlush();
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(Surface_ReadPixels(id, 0, 0, kWidth, kHeight, &pixels));
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFFFFFFFu), kWidth * kHeight) << std::hex << pixels[0];
        ASSERT_TRUE(Surface_ResetTarget());
    }
}

} // namespace
