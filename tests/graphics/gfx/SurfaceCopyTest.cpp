// The plain copy of a surface (the application surface onto the window) against the same quad drawn by the
// fixed-function program, and clears of a render target that already holds what they would write.
#include "GfxFixture.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"

#include <algorithm>
#include <functional>

namespace {

using GfxSurfaceCopy = GfxTest;

// Draws the same source once with Texture_DrawExt and once with Texture_DrawCopy, reads both
// pictures back and compares them pixel by pixel, on the window and on a surface of the window's
// size. The other tests clear a surface twice with work in between and look for traces of that
// work in the colour or the depth. Each test binds its surface, draws, reads through ReadTarget
// and resets the target, so sets and resets must stay paired. Clears take red in the low byte,
// while pixels read back hold it above green: 0xFF0000FF comes back as this 0xFFFF0000.
constexpr uint32_t kRedARGB = 0xFFFF0000u;

// Goes from the surface id to its texture entry and from there to the device texture; a missing
// link at any step gives null.
DevTexture* DeviceOf(int surface)
{
    Surface* s = Surface_Find(surface);
    Texture* t = s ? Texture_Get(s->textureId) : nullptr;
    return t && t->texture ? t->texture->texture : nullptr;
}

// Every pixel different, alpha included.
void FillPattern(int surface, int width, int height)
{
    std::vector<uint32_t> pixels(size_t(width) * height);
    // The channels fit in a byte only for small sizes: at 16x12 the last pixel has red 15 * 16 =
    // 240 and green 11 * 20 = 220. At x = 16 red would be 256 and spill into alpha.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] = uint32_t(0x80 + x * 7) << 24 | uint32_t(x * 16) << 16 |
                                            uint32_t(y * 20) << 8 | uint32_t(255 - x * 5 - y * 3);
    // The last argument is the row pitch in bytes, four per pixel. A failed assertion leaves only
    // this helper, and the calling test runs on.
    ASSERT_TRUE(Device_UpdateTexture(DeviceOf(surface), 0, 0, 0, width, height, pixels.data(), width * 4));
}

std::vector<uint32_t> ReadTarget(int surface)
{
    // Quads still waiting in the batch have to reach the target before it is read.
    GraphicsFlush();
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    // A negative id means the window. A surface must be kWidth by kHeight, as that whole area is
    // read.
    bool read = surface < 0 ? GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data())
                            : Surface_ReadPixels(surface, 0, 0, kWidth, kHeight, &pixels);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is recorded
    // and the pixels are returned anyway.
    EXPECT_TRUE(read);
    return pixels;
}

TEST_F(GfxSurfaceCopy, CopyGivesTheFixedFunctionPixelsOnTheWindowAndOnASurface)
{
    int source = Surface_Create(16, 12, -1);
    ASSERT_GE(source, 0);
    FillPattern(source, 16, 12);
    int sourceTexture = Surface_Find(source)->textureId;
    int into = Surface_Create(kWidth, kHeight, -1);  // a flipped target
    ASSERT_GE(into, 0);
    struct Case {
        float x, y, xScale, yScale;
        bool  linear;
    };
    // The cases cover whole and fractional positions, uneven scales and a quad starting off the
    // target: the one at -3,-2 scaled by 3 spans x from -3 to 45 and y from -2 to 34.
    const Case cases[] = {
        {0, 0, 1, 1, false},        {5, 3, 1, 1, false},    {2, 1, 2.5f, 1.5f, false}, {2, 1, 2.5f, 1.5f, true},
        {10.5f, 7.25f, 1, 1, true}, {-3, -2, 3, 3, false}, {0, 0, 4, 4, true},
    };
    for (int target : {-1, into}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(target < 0 ? "window" : "surface") + " at " + std::to_string(c.x) + "," +
                         std::to_string(c.y) + " scaled " + std::to_string(c.xScale) + (c.linear ? " linear" : ""));
            if (target >= 0) {
                ASSERT_TRUE(Surface_SetTarget(0, target));
            }
            int filter = c.linear ? 2 : 1;
            g_States.SetSamplerState(0, GPUSamp_MagFilter, filter);
            g_States.SetSamplerState(0, GPUSamp_MinFilter, filter);
            // The source's alpha varies from pixel to pixel; without blending it is not mixed with
            // the black below.
            g_States.SetRenderState(GPURS_AlphaBlendEnable, 0);
            GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
            ASSERT_TRUE(Texture_DrawExt(sourceTexture, 0, 0, c.x, c.y, c.xScale, c.yScale, 0, 0xFFFFFF, 1.0f));
            std::vector<uint32_t> fixed = ReadTarget(target);
            // The same clear precedes both draws, so pixels outside the quad agree and a copy that
            // draws nothing cannot pass on what the first draw left.
            GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
            ASSERT_TRUE(Texture_DrawCopy(sourceTexture, c.x, c.y, c.xScale, c.yScale));
            std::vector<uint32_t> copied = ReadTarget(target);
            // If all pixels equal the bottom-right one, the picture is uniform, and comparing two
            // empty pictures would prove nothing.
            EXPECT_NE(std::count(fixed.begin(), fixed.end(), fixed[size_t(kWidth) * kHeight - 1]), kWidth * kHeight)
                << "the quad drew nothing";
            for (size_t i = 0; i < fixed.size(); ++i)
                ASSERT_EQ(copied[i], fixed[i]) << "pixel " << i % kWidth << "," << i / kWidth;
            if (target >= 0) {
                ASSERT_TRUE(Surface_ResetTarget());
            }
        }
    }
    // Corner tags change the vertex colours, which the copy has none of: the caller draws the quad instead.
    g_Graphics.cornerIdEnabled = true;
    EXPECT_FALSE(Texture_DrawCopy(sourceTexture, 0, 0, 1, 1));
    g_Graphics.cornerIdEnabled = false;
}

// Two clears of a surface to red over the whole of it with something in between: red everywhere afterwards,
// whatever the thing was; nothing in between leaves the second clear with nothing to do.
TEST_F(GfxSurfaceCopy, ASecondClearUndoesWhateverCameBetween)
{
    int id = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(id, 0);
    // Green has the same value in both channel orders, so 0xFF00FF00 needs no swapping. The quad
    // covers only a part, leaving red around it.
    auto drawQuad = [] { DrawQuad(g_GraphicsDevice.whiteTexture, 2, 2, 9, 7, 0xFF00FF00u); };
    struct Case {
        const char* name;
        std::function<void()> between;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"a quad drawn", drawQuad},
        {"a quad drawn and the draw counter reset", [&] { drawQuad(); GraphicsFlush(); Device_ResetDrawCalls(); }},
        {"a quad drawn, then the window bound and drawn on",
         [&] {
             drawQuad();
             ASSERT_TRUE(Surface_ResetTarget());
             drawQuad();
             GraphicsFlush();
             // The surface is bound again so that the second clear hits it and not the window, and
             // so that the reset at the end of the loop has a set to undo.
             ASSERT_TRUE(Surface_SetTarget(0, id));
         }},
        {"its pixels written",
         [&] {
             const uint32_t green[4] = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u};
             // Writes a 2x2 block at (1, 1) straight into the texture, with no draw call involved;
             // the pitch is 2 pixels * 4 bytes = 8.
             ASSERT_TRUE(Device_UpdateTexture(DeviceOf(id), 0, 1, 1, 2, 2, green, 8));
         }},
        {"a clear of a part of it to green",
         [] {
             // The viewport limits the clear to 4x4 pixels. It has to be widened again afterwards,
             // or the second clear would be partial too.
             GR_D3D_SetViewport(2, 2, 4, 4);
             GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 7);
             GR_D3D_SetViewport(0, 0, kWidth, kHeight);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Surface_SetTarget(0, id));
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
        c.between();
        // Whatever the case queued must be in the target before the second clear, not drawn on top
        // of it later.
        GraphicsFlush();
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
        std::vector<uint32_t> pixels = ReadTarget(id);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kRedARGB), kWidth * kHeight);
        ASSERT_TRUE(Surface_ResetTarget());
    }
}

// Depth written between two clears to 1 must not survive the second: a quad behind the first one shows.
TEST_F(GfxSurfaceCopy, ASecondDepthClearUndoesTheDepthWrittenBetween)
{
    int id = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(Surface_SetTarget(0, id));
    SetPixelProjection(kWidth, kHeight);  // depth = z
    // Draws two triangles over the whole target at one depth, repeating two corners for the second
    // one. The flush inside makes each quad use the states set at that moment and land before the
    // next clear.
    auto quadAt = [](float z, uint32_t argb) {
        auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, g_GraphicsDevice.whiteTexture, 24, 6));
        ASSERT_NE(v, nullptr);
        v[0] = {0, 0, z, argb, 0, 0};
        v[1] = {float(kWidth), 0, z, argb, 1, 0};
        v[2] = {float(kWidth), float(kHeight), z, argb, 1, 1};
        v[3] = v[2];
        v[4] = {0, float(kHeight), z, argb, 0, 1};
        v[5] = v[0];
        GraphicsFlush();
    };
    g_States.SetRenderState(GPURS_ZEnable, 1);
    g_States.SetRenderState(GPURS_ZWriteEnable, 1);
    g_States.SetRenderState(GPURS_ZFunc, 2);  // less
    GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
    quadAt(0.5f, 0xFF00FF00u);
    // Depth must go back from 0.5 to 1. Then 0.7 < 1 passes and white covers all; had 0.5
    // survived, 0.7 < 0.5 would fail and the red of this clear would stay.
    GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 7);
    quadAt(0.7f, 0xFFFFFFFFu);  // white, behind where the green one was
    std::vector<uint32_t> pixels = ReadTarget(id);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFFFFFFFFu), kWidth * kHeight) << std::hex << pixels[0];
    // The states are global, so the depth test and depth writes are switched off again before
    // leaving.
    g_States.SetRenderState(GPURS_ZEnable, 0);
    g_States.SetRenderState(GPURS_ZWriteEnable, 0);
    ASSERT_TRUE(Surface_ResetTarget());
}

} // namespace
