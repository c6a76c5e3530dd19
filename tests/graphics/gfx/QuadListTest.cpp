// The batch's quad list (four corners a quad and one index list) draws exactly the pixels of the same triangles
// written as a six-vertex triangle list, in every buffer method, past the most quads one indexed draw covers,
// with two position values as with three whose z is 0; and a caller's primitive type outside 1 to 6 still
// draws nothing.
#include "GfxFixture.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/TextureTable.h"

#include <algorithm>
#include <string>

namespace {

using GfxQuadList = GfxTest;

constexpr uint32_t kQuadGround = 0xFF203040u;

// A 16 x 16 image whose every texel differs from its neighbours, so a texture place a little off shows.
DeviceTexture* MakeQuadTexture()
{
    uint32_t pixels[16 * 16];
    for (int i = 0; i < 16 * 16; ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    Texture* t = Texture_Get(Texture_Create(16, 16, pixels, sizeof pixels));
    return t ? t->texture : nullptr;
}

// Corner k (0 top-left, then clockwise) of quad q: overlapping its neighbours, not on pixel centres, each corner
// its own half-transparent colour and texture place. The first `hidden` quads lie left of the window.
void WriteCorner(void* vertex, int size, int q, int k, int hidden)
{
    const int   n = q % 64;
    const float x = (q < hidden ? -40.0f : 2.25f + float(n) * 3.5f), y = 1.75f + float(n % 5) * 9.0f;
    const float xs[4] = {x, x + 21.5f, x + 19.0f, x + 1.5f}, ys[4] = {y, y + 0.5f, y + 17.25f, y + 16.0f};
    const uint32_t colour = uint32_t(0x60 + 0x18 * k) << 24 | uint32_t(n * 37 + k * 50) % 256 << 16 |
                            uint32_t(255 - n * 3) << 8 | uint32_t(k * 40);
    if (size == 16) *static_cast<BatchVertex16*>(vertex) = {xs[k], ys[k], 0, colour};
    else if (size == 20) *static_cast<BatchVertexXY*>(vertex) = {xs[k], ys[k], colour, float(k) * 0.25f, float(k % 2)};
    else *static_cast<BatchVertex*>(vertex) = {xs[k], ys[k], 0, colour, float(k) * 0.25f, float(k % 2)};
}

// The batch's format argument for a vertex size: 20 is the two-value position's layout code.
int FormatOf(int size) { return size == 20 ? BatchVertexXY_Format : size; }

struct Order {
    const char* name;
    int         corners[4];  // the quad list's vertices, as corners
};
const Order kOrders[] = {{"corners 0 1 2 3", {0, 1, 2, 3}}, {"corners 3 0 1 2", {3, 0, 1, 2}}};

// `quads` quads written into the batch as a quad list, `step` at a time (the run continues between them).
void DrawAsQuadList(DeviceTexture* texture, int size, int quads, int step, const Order& o, int hidden)
{
    for (int first = 0; first < quads; first += step) {
        const int n = std::min(step, quads - first);
        auto*     v = static_cast<uint8_t*>(GR_AllocQuads(texture, FormatOf(size), n));
        ASSERT_NE(v, nullptr);
        for (int q = 0; q < n; ++q)
            for (int i = 0; i < 4; ++i)
                WriteCorner(v + size_t(4 * q + i) * size, size, first + q, o.corners[i], hidden);
    }
}

// The same triangles as a triangle list, (c0, c1, c2) and (c2, c3, c0) a quad, one quad a draw; the hidden
// quads, which change no pixel, left out. Two-value positions are written as three, z 0.
void DrawAsTriangles(DeviceTexture* texture, int size, int quads, const Order& o, int hidden)
{
    if (size == 20) size = 24;
    static const int kPattern[6] = {0, 1, 2, 2, 3, 0};
    for (int q = hidden; q < quads; ++q) {
        auto* v = static_cast<uint8_t*>(GR_AllocVerts(PR_TRIANGLELIST, texture, size, 6));
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 6; ++i) WriteCorner(v + size_t(i) * size, size, q, o.corners[kPattern[i]], hidden);
        GraphicsFlush();
    }
}

TEST_F(GfxQuadList, QuadsDrawThePixelsOfTheirTriangles)
{
    DeviceTexture* checked = MakeQuadTexture();
    ASSERT_NE(checked, nullptr);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    GR_SetBlendMode(0);
    struct Run {
        int  method, size, quads, step, hidden;
        int  draws;  // device draws of the quad list
    };
    const Run runs[] = {
        {0, 24, 1, 1, 0, 1},  {0, 24, 40, 40, 0, 1}, {0, 16, 40, 7, 0, 1}, {0, 20, 40, 5, 0, 1},
        {1, 24, 40, 40, 0, 1}, {1, 20, 40, 40, 0, 1}, {2, 24, 40, 3, 0, 1}, {2, 16, 40, 40, 0, 1},
        {2, 20, 40, 40, 0, 1},
        // More quads than one indexed draw covers, in one run: the last 40 come after the first draw's 16,384
        // (outside the window), so they show whether the next draw's corners start where they should.
        {0, 24, 16384 + 40, 16384, 16384, 2}, {2, 20, 16384 + 40, 16384, 16384, 2},
    };
    for (const Run& run : runs) {
        GR_SetVertexBufferMethod(run.method);
        DeviceTexture* texture = run.size == 16 ? nullptr : checked;
        for (const Order& o : kOrders) {
            SCOPED_TRACE(std::string(o.name) + ", method " + std::to_string(run.method) + ", " +
                         std::to_string(run.size) + " bytes, " + std::to_string(run.quads) + " quads");
            GR_D3D_Clear(kQuadGround, 1.0f, 0, 7);
            const std::vector<uint32_t> ground = ReadWindowPixels();
            Device_ResetDrawCalls();
            DrawAsQuadList(texture, run.size, run.quads, run.step, o, run.hidden);
            GraphicsFlush();
            EXPECT_EQ(Device_DrawCalls(), run.draws);
            std::vector<uint32_t> quads = ReadWindowPixels();

            GR_D3D_Clear(kQuadGround, 1.0f, 0, 7);
            DrawAsTriangles(texture, run.size, run.quads, o, run.hidden);
            std::vector<uint32_t> triangles = ReadWindowPixels();
            EXPECT_NE(triangles, ground);
            for (size_t i = 0; i < triangles.size(); ++i)
                ASSERT_EQ(quads[i], triangles[i]) << "pixel " << i % kWidth << "," << i / kWidth;
        }
    }
    GR_SetVertexBufferMethod(2);
}

TEST_F(GfxQuadList, TypesOutsideOneToSixDrawNothing)
{
    for (int type : {0, int(PR_QUADLIST), 8, -3}) {
        SCOPED_TRACE(type);
        GR_D3D_Clear(kQuadGround, 1.0f, 0, 7);
        const std::vector<uint32_t> ground = ReadWindowPixels();
        auto* v = static_cast<uint8_t*>(GR_AllocVerts(type, nullptr, 16, 8));
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 8; ++i) WriteCorner(v + size_t(i) * 16, 16, i / 4, i % 4, 0);
        EXPECT_EQ(ReadWindowPixels(), ground);
    }
}

} // namespace
