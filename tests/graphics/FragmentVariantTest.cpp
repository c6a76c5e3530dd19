// The fixed-function program's variants: an alpha test or fog that is on but changes nothing gives the pixels
// of the same scene with it off, and states switched between draws of one frame each take effect.
#include "GraphicsFixture.h"

#include "runner/graphics/TextureTable.h"

#include <cstring>
#include <string>

namespace {

uint32_t Bits(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

std::vector<uint32_t> ReadAll()
{
    GraphicsFlush();
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    return pixels;
}

// An 8 x 8 texture with every texel different, alpha from 0 up to 252.
DeviceTexture* PatternTexture()
{
    static int id = [] {
        std::vector<uint32_t> texels(64);
        for (int i = 0; i < 64; ++i)
            texels[size_t(i)] = uint32_t(i * 4) << 24 | uint32_t(255 - i * 3) << 16 | uint32_t(i * 2) << 8 | uint32_t(i);
        return Texture_Create(8, 8, texels.data(), texels.size() * 4);
    }();
    return Texture_GetDeviceTexture(id);
}

// Textured quads modulated and alone (scaled, so that texels are blended by filtering), blended onto a
// coloured background, and an untextured quad.
void DrawScene()
{
    GR_D3D_Clear(0xFF204060u, 1.0f, 0, 7);
    DeviceTexture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    DrawQuad(texture, 0, 0, 24, 24, 0xC080FF40u);
    GraphicsFlush();
    GR_SetTextureBlending(false);
    DrawQuad(texture, 26, 0, 50, 24, 0xFF00FF00u);
    GraphicsFlush();
    GR_SetTextureBlending(true);
    DrawQuad(nullptr, 4, 28, 60, 44, 0x9030C0F0u);
}

enum : uint32_t { kAlphaGreaterEqual = 7, kAlphaLess = 2, kAlways = 8 };

} // namespace

TEST_F(GraphicsTest, AlphaTestAndFogThatChangeNothingGiveThePixelsOfThemOff)
{
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    GR_SetBlendMode(0);
    GR_SetInterpolation(true);
    DrawScene();
    const std::vector<uint32_t> off = ReadAll();
    struct Case {
        const char* name;
        bool        alphaTest, tableFog, vertexFog;
    };
    const Case cases[] = {
        {"alpha test passing every alpha", true, false, false},
        {"table fog beyond the scene", false, true, false},
        {"vertex fog beyond the scene", false, false, true},
        {"both", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_States.SetRenderState(GPURS_AlphaTestEnable, c.alphaTest ? 1 : 0);
        g_States.SetRenderState(GPURS_AlphaFunc, kAlphaGreaterEqual);
        g_States.SetRenderState(GPURS_AlphaRef, 0);
        g_States.SetRenderState(GPURS_FogEnable, c.tableFog || c.vertexFog ? 1 : 0);
        g_States.SetRenderState(GPURS_FogTableMode, c.tableFog ? 3 : 0);
        g_States.SetRenderState(GPURS_FogVertexMode, c.vertexFog ? 3 : 0);
        g_States.SetRenderState(GPURS_FogColor, int(0xFFFF00FFu));
        // Fog starts past every depth and distance drawn: its factor is exactly 1.
        g_States.SetRenderState(GPURS_FogStart, int(Bits(1000.0f)));
        g_States.SetRenderState(GPURS_FogEnd, int(Bits(2000.0f)));
        DrawScene();
        std::vector<uint32_t> on = ReadAll();
        size_t differing = 0;
        for (size_t i = 0; i < on.size(); ++i) differing += on[i] != off[i];
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(GraphicsTest, AlphaTestAndFogSwitchedBetweenDrawsOfOneFrameEachTakeEffect)
{
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    DeviceTexture* texture = PatternTexture();
    ASSERT_NE(texture, nullptr);
    GR_SetInterpolation(false);
    // Alpha test on: only texels with alpha below 128 (the top half of the texture) are drawn.
    g_States.SetRenderState(GPURS_AlphaTestEnable, 1);
    g_States.SetRenderState(GPURS_AlphaFunc, kAlphaLess);
    g_States.SetRenderState(GPURS_AlphaRef, 128);
    DrawQuad(texture, 0, 0, 8, 8);
    GraphicsFlush();
    // Untextured right after, with no state changed: another program, which must be sent the same states.
    DrawQuad(nullptr, 0, 10, 8, 18, 0x40FFFFFFu);   // alpha 64 passes
    DrawQuad(nullptr, 10, 10, 18, 18, 0xC0FFFFFFu); // alpha 192 fails
    GraphicsFlush();
    // Off, with the reference changed while off; then on again: the new reference holds.
    g_States.SetRenderState(GPURS_AlphaTestEnable, 0);
    g_States.SetRenderState(GPURS_AlphaRef, 64);
    DrawQuad(texture, 10, 0, 18, 8);
    GraphicsFlush();
    g_States.SetRenderState(GPURS_AlphaTestEnable, 1);
    DrawQuad(texture, 20, 0, 28, 8);
    GraphicsFlush();
    // Always passes: drawn whole even with the test on.
    g_States.SetRenderState(GPURS_AlphaFunc, kAlways);
    DrawQuad(texture, 30, 0, 38, 8);
    GraphicsFlush();
    g_States.SetRenderState(GPURS_AlphaTestEnable, 0);
    // Table fog with every depth past its end: the fog colour alone; then fog off again.
    g_States.SetRenderState(GPURS_FogEnable, 1);
    g_States.SetRenderState(GPURS_FogTableMode, 3);
    g_States.SetRenderState(GPURS_FogColor, int(0xFF10E020u));
    g_States.SetRenderState(GPURS_FogStart, int(Bits(-2.0f)));
    g_States.SetRenderState(GPURS_FogEnd, int(Bits(-1.0f)));
    DrawQuad(texture, 40, 0, 48, 8);
    GraphicsFlush();
    g_States.SetRenderState(GPURS_FogEnable, 0);
    DrawQuad(texture, 50, 0, 58, 8);
    std::vector<uint32_t> pixels = ReadAll();
    // Colour only: the window's alpha channel is not what is tested here.
    auto at = [&](int x, int y) { return pixels[size_t(y) * kWidth + x] & 0xFFFFFFu; };
    auto texel = [](int tx, int ty) {
        int i = ty * 8 + tx;
        return uint32_t(255 - i * 3) << 16 | uint32_t(i * 2) << 8 | uint32_t(i);
    };
    const uint32_t background = 0;
    EXPECT_EQ(at(4, 14), 0xFFFFFFu);
    EXPECT_EQ(at(14, 14), background);
    for (int ty = 0; ty < 8; ++ty)
        for (int tx = 0; tx < 8; ++tx) {
            SCOPED_TRACE("texel " + std::to_string(tx) + "," + std::to_string(ty));
            int alpha = (ty * 8 + tx) * 4;
            uint32_t t = texel(tx, ty);
            EXPECT_EQ(at(tx, ty), alpha < 128 ? t : background);
            EXPECT_EQ(at(10 + tx, ty), t);
            EXPECT_EQ(at(20 + tx, ty), alpha < 64 ? t : background);
            EXPECT_EQ(at(30 + tx, ty), t);
            EXPECT_EQ(at(40 + tx, ty), 0x10E020u);
            EXPECT_EQ(at(50 + tx, ty), t);
        }
}
