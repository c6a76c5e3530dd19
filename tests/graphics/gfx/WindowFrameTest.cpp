// Frames made only of clears of the window and copies of a surface onto it: an unchanged one is not swapped
// again, anything that can change the picture is, and a copy that waits for the frame's end still shows what
// the surface held, with the states it was drawn with, whatever came after it.
#include "GfxFixture.h"

#include "platform/window/Window.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace {

using GfxWindowFrame = GfxTest;

DevTexture* FrameDeviceOf(int surface)
{
    Surface* s = Surface_Find(surface);
    Texture* t = s ? Texture_Get(s->textureId) : nullptr;
    return t && t->texture ? t->texture->texture : nullptr;
}

void Fill(int surface, int width, int height, uint32_t seed)
{
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u + seed) >> 8;
    ASSERT_TRUE(Device_UpdateTexture(FrameDeviceOf(surface), 0, 0, 0, width, height, pixels.data(), width * 4));
}

// Whether the present of the frame drawn by `draw` was left out.
bool LeftOut(const std::function<void()>& draw)
{
    int before = Device_PresentsLeftOut();
    draw();
    GraphicsFlush();
    Device_Present();
    return Device_PresentsLeftOut() != before;
}

TEST_F(GfxWindowFrame, OnlyAnUnchangedFrameIsLeftOut)
{
    int source = Surface_Create(16, 12, -1);
    ASSERT_GE(source, 0);
    Fill(source, 16, 12, 1);
    int texture = Surface_Find(source)->textureId;
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    auto frame = [&](uint32_t clear, float x) {
        GR_D3D_Clear(clear, 1.0f, 0, 7);
        ASSERT_TRUE(Texture_DrawCopy(texture, x, 2, 2, 2));
    };
    auto base = [&] { frame(0xFF000000u, 3); };
    struct Case {
        const char*           name;
        std::function<void()> before;  // between the two frames
        std::function<void()> draw;    // the second frame
        bool                  leftOut;
    };
    const std::vector<Case> cases = {
        {"the same frame", [] {}, base, true},
        {"another clear colour", [] {}, [&] { frame(0xFF102030u, 3); }, false},
        {"the copy placed elsewhere", [] {}, [&] { frame(0xFF000000u, 4); }, false},
        {"blending switched on", [] { g_States.SetRenderState(GPURS_AlphaBlendEnable, 1); }, base, false},
        {"a quad drawn on the window after the copy", [] {},
         [&] { base(); DrawQuad(g_GraphicsDevice.whiteTexture, 1, 1, 4, 4, 0xFF00FF00u); }, false},
        {"the surface drawn into",
         [&] {
             ASSERT_TRUE(Surface_SetTarget(0, source));
             DrawQuad(g_GraphicsDevice.whiteTexture, 1, 1, 4, 4, 0xFF00FF00u);
             GraphicsFlush();
             ASSERT_TRUE(Surface_ResetTarget());
         },
         base, false},
        {"the surface's pixels written", [&] { Fill(source, 16, 12, 2); }, base, false},
        {"the window exposed",
         [] {
             SDL_Event event{};
             event.type = SDL_WINDOWEVENT;
             event.window.event = SDL_WINDOWEVENT_EXPOSED;
             Window_Proc(event);
         },
         base, false},
    };
    Device_Present();  // the fixture's clear of the window
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeftOut(base);
        ASSERT_TRUE(LeftOut(base)) << "an unchanged frame";
        c.before();
        EXPECT_EQ(LeftOut(c.draw), c.leftOut);
        g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    }
}

// What a waiting copy shows is decided when it is recorded: neither the states set afterwards nor writes to its
// surface change the window's pixels.
TEST_F(GfxWindowFrame, AWaitingCopyShowsWhatItWasRecordedWith)
{
    int source = Surface_Create(16, 12, -1);
    ASSERT_GE(source, 0);
    int texture = Surface_Find(source)->textureId;
    struct Case {
        const char*           name;
        std::function<void()> after;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"states, sampler, transform and viewport changed",
         [] {
             g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
             g_States.SetRenderState(GPURS_SrcBlend, 2);   // one
             g_States.SetRenderState(GPURS_DestBlend, 2);  // one
             g_States.SetRenderState(GPURS_ColorWriteEnable, 1);
             g_States.SetSamplerState(0, GPUSamp_MagFilter, 2);
             GR_D3D_SetViewport(2, 2, 8, 8);
             SetPixelProjection(8, 8);
         }},
        {"its pixels written", [&] { Fill(source, 16, 12, 7); }},
        {"the surface cleared as a target",
         [&] {
             ASSERT_TRUE(Surface_SetTarget(0, source));
             GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 7);
             ASSERT_TRUE(Surface_ResetTarget());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device_Present();  // a frame holds a few waiting operations only
        Fill(source, 16, 12, 3);
        g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
        g_States.SetSamplerState(0, GPUSamp_MagFilter, 1);
        GR_D3D_SetViewport(0, 0, kWidth, kHeight);
        SetPixelProjection(kWidth, kHeight);
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        ASSERT_TRUE(Texture_DrawCopy(texture, 1.5f, 2, 1.5f, 1.25f));
        std::vector<uint32_t> expected = ReadWindowPixels();  // the read runs the copy at once
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        ASSERT_TRUE(Texture_DrawCopy(texture, 1.5f, 2, 1.5f, 1.25f));
        c.after();
        std::vector<uint32_t> pixels = ReadWindowPixels();
        for (size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(pixels[i], expected[i]) << "pixel " << i % kWidth << "," << i / kWidth;
    }
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    g_States.SetRenderState(GPURS_SrcBlend, 5);
    g_States.SetRenderState(GPURS_DestBlend, 6);
    g_States.SetRenderState(GPURS_ColorWriteEnable, 15);
    SetPixelProjection(kWidth, kHeight);
}

// A copy of a whole surface onto the whole window, one texel a pixel, is a block transfer: the window shows
// exactly the surface's pixels, the same as the drawn copy; any copy that may give a pixel something else is
// drawn.
TEST_F(GfxWindowFrame, AWholeSurfaceCopiedTexelForPixelIsABlockTransfer)
{
    int source = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(source, 0);
    int texture = Surface_Find(source)->textureId;
    std::vector<uint32_t> filled(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < filled.size(); ++i) filled[i] = 0xFF000000u | uint32_t(i * 2654435761u + 9) >> 8;
    ASSERT_TRUE(Device_UpdateTexture(FrameDeviceOf(source), 0, 0, 0, kWidth, kHeight, filled.data(), kWidth * 4));
    auto plain = [] {
        g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
        g_States.SetRenderState(GPURS_ZEnable, 0);
        g_States.SetRenderState(GPURS_ColorWriteEnable, 15);
        g_States.SetSamplerState(0, GPUSamp_MagFilter, 1);  // point
        g_States.SetSamplerState(0, GPUSamp_MinFilter, 1);
        GR_D3D_SetViewport(0, 0, kWidth, kHeight);
        SetPixelProjection(kWidth, kHeight);
    };
    struct Case {
        const char*           name;
        std::function<void()> states;
        float                 x, scale;
        bool                  blitted;
    };
    const std::vector<Case> cases = {
        {"the whole surface, point sampling", [] {}, 0, 1, true},
        {"a depth test that always passes", [] {
             g_States.SetRenderState(GPURS_ZEnable, 1);
             g_States.SetRenderState(GPURS_ZFunc, 8);
         }, 0, 1, false},
        {"alpha not written", [] { g_States.SetRenderState(GPURS_ColorWriteEnable, 7); }, 0, 1, false},
        {"blending on", [] { g_States.SetRenderState(GPURS_AlphaBlendEnable, 1); }, 0, 1, false},
        {"a pixel to the right", [] {}, 1, 1, false},
        {"scaled", [] {}, 0, 0.5f, false},
    };
    std::vector<uint32_t> drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device_Present();
        plain();
        c.states();
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        const int before = Device_CopiesBlitted();
        ASSERT_TRUE(Texture_DrawCopy(texture, c.x, 0, c.scale, c.scale));
        std::vector<uint32_t> pixels = ReadWindowPixels();
        EXPECT_EQ(Device_CopiesBlitted() - before, c.blitted ? 1 : 0);
        if (c.blitted) {
            for (size_t i = 0; i < pixels.size(); ++i)
                ASSERT_EQ(pixels[i], filled[i]) << "pixel " << i % kWidth << "," << i / kWidth;
        } else if (drawn.empty()) {
            drawn = pixels;  // the same copy drawn by the program (its depth test passes every pixel)
            for (size_t i = 0; i < pixels.size(); ++i)
                ASSERT_EQ(pixels[i], filled[i]) << "drawn pixel " << i % kWidth << "," << i / kWidth;
        }
    }
    plain();
    g_States.SetRenderState(GPURS_ColorWriteEnable, 15);
}

// A window clear under a drawn copy that covers the whole window unblended is left out: the window comes out
// as it does with the clear run under the same copy blended, whose opaque texels replace what was there.
// Copies that leave a pixel of the window uncovered keep the clear, which shows there.
TEST_F(GfxWindowFrame, AClearUnderACopyOverTheWholeWindowChangesNoPixel)
{
    const int w = kWidth / 2, h = kHeight / 2;
    int source = Surface_Create(w, h, -1);
    ASSERT_GE(source, 0);
    Fill(source, w, h, 5);
    int texture = Surface_Find(source)->textureId;
    struct Case {
        const char* name;
        float       x, y, scale;
        bool        covers;
    };
    const Case cases[] = {
        {"stretched onto the whole window", 0, 0, 2, true},
        {"past every edge", -1.5f, -1, 2.2f, true},
        {"a pixel to the right", 1, 0, 2, false},
        {"short of the bottom right", 0, 0, 1.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pictures[2];
        for (bool blend : {false, true}) {
            Device_Present();
            g_States.SetRenderState(GPURS_AlphaBlendEnable, blend ? 1 : 0);
            g_States.SetRenderState(GPURS_CullMode, 0);  // none
            g_States.SetSamplerState(0, GPUSamp_MagFilter, 2);  // linear: drawn, not a block transfer
            g_States.SetSamplerState(0, GPUSamp_MinFilter, 2);
            GR_D3D_SetViewport(0, 0, kWidth, kHeight);
            SetPixelProjection(kWidth, kHeight);
            GR_D3D_Clear(0xFF20A040u, 1.0f, 0, 7);  // 0xFF40A020 in the window's pixels
            ASSERT_TRUE(Texture_DrawCopy(texture, c.x, c.y, c.scale, c.scale));
            pictures[blend] = ReadWindowPixels();
        }
        const long cleared = std::count(pictures[1].begin(), pictures[1].end(), 0xFF40A020u);
        EXPECT_EQ(cleared > 0, !c.covers);
        for (size_t i = 0; i < pictures[0].size(); ++i)
            ASSERT_EQ(pictures[0][i], pictures[1][i]) << "pixel " << i % kWidth << "," << i / kWidth;
    }
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
}

// A clear of the window's depth or stencil waits for a draw that tests them, and runs before it: the draw
// finds the cleared values, not those an earlier draw wrote; a frame that never tests them goes without it.
TEST_F(GfxWindowFrame, AWindowDepthOrStencilClearRunsBeforeTheDrawThatTestsIt)
{
    struct Case {
        const char* name;
        int         writeZ, writeStencil;  // the left half's draw writes depth 0.2 or stencil 1
        int         testZ, testStencil;    // the last draw: depth less than 0.5, or stencil equal to 0
    };
    const Case cases[] = {
        {"depth", 1, 0, 1, 0},
        {"stencil", 0, 1, 0, 1},
    };
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
    SetPixelProjection(kWidth, kHeight);  // depth = z
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDepthStencil(0, 0, 8, 0, 8, 1);
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
        SetDepthStencil(c.writeZ, c.writeZ, 8, c.writeStencil, 8, 3);  // always pass; the stencil takes 1
        DrawQuadToHeight(float(kWidth) / 2, 0.2f, 0xFF00FF00u);
        SetDepthStencil(0, 0, 8, 0, 8, 1);
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 6);  // depth and stencil only: waits
        DrawQuadToHeight(8, 0.9f, 0xFFFF0000u);             // tests neither
        const int leftOut = Device_DepthClearsLeftOut();
        SetDepthStencil(c.testZ, 0, 2, c.testStencil, 3, 1);
        g_States.SetRenderState(GPURS_StencilRef, 0);
        DrawQuadToHeight(float(kWidth), 0.5f, 0xFFFFFFFFu);
        SetDepthStencil(0, 0, 8, 0, 8, 1);
        std::vector<uint32_t> pixels = ReadWindowPixels();
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFFFFFFFu), kWidth * kHeight) << std::hex << pixels[0];
        Device_Present();
        EXPECT_EQ(Device_DepthClearsLeftOut(), leftOut);
    }

    // Nothing tests them before the present: the clear is left out, and the colours are as drawn.
    const int leftOut = Device_DepthClearsLeftOut();
    GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
    DrawQuadToHeight(8, 0.9f, 0xFF00FF00u);
    std::vector<uint32_t> pixels = ReadWindowPixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFF00FF00u), 8 * kHeight);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), pixels[kWidth - 1]), (kWidth - 8) * kHeight);
    Device_Present();
    EXPECT_EQ(Device_DepthClearsLeftOut(), leftOut + 1);

    // More clears than the frame holds: they run as they come, and the depth clear that waited runs before
    // the later one, so a depth test against 0.3 fails everywhere.
    SetDepthStencil(0, 0, 8, 0, 8, 1);
    GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
    DrawQuadToHeight(8, 0.9f, 0xFF00FF00u);  // the clears so far run, the depth clear waits
    for (int i = 0; i < 9; ++i) GR_D3D_Clear(0xFF0000FFu + uint32_t(i), 1.0f, 0, 1);
    GR_D3D_Clear(0xFF0000FFu, 0.3f, 0, 2);
    SetDepthStencil(1, 0, 2, 0, 8, 1);
    DrawQuadToHeight(float(kWidth), 0.5f, 0xFFFFFFFFu);
    SetDepthStencil(0, 0, 8, 0, 8, 1);
    pixels = ReadWindowPixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFFFFFFFu), 0);
    Device_Present();
}

} // namespace
