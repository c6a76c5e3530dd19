// A texture's table of opaque rectangles answers exactly which rectangles of texels are opaque throughout: it
// may leave out short runs (answering no), never a texel that is not opaque (answering yes).
#include <gtest/gtest.h>

#include "runner/graphics/texture/OpaqueTexels.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

struct Texels {
    int width, height;
    std::vector<uint32_t> argb;
    uint32_t& At(int x, int y) { return argb[size_t(y) * size_t(width) + size_t(x)]; }
    OpaqueTexels Table() const
    {
        return OpaqueTexels_Of(reinterpret_cast<const uint8_t*>(argb.data()), width, height, size_t(width) * 4);
    }
    // The truth: every texel of the rectangle has alpha 255 (a rectangle reaching past the texture has
    // texels that are not there, so it is not opaque).
    bool Opaque(int x0, int y0, int x1, int y1) const
    {
        if (x1 <= x0 || y1 <= y0) return false;
        if (x0 < 0 || y0 < 0 || x1 > width || y1 > height) return false;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((argb[size_t(y) * size_t(width) + size_t(x)] >> 24) != 0xFF) return false;
        return true;
    }
};

Texels Filled(int width, int height, uint32_t argb) { return {width, height, std::vector<uint32_t>(size_t(width) * height, argb)}; }

TEST(OpaqueTexels, AnswersForRectanglesInsideAcrossAndAroundHoles)
{
    // 200 x 150 opaque, with a transparent texel, a translucent column and a clear corner; rows cross the
    // table's bands of 64.
    Texels t = Filled(200, 150, 0xFF336699u);
    t.At(50, 70) = 0x00FFFFFFu;
    for (int y = 0; y < 150; ++y) t.At(120, y) = 0xFE000000u;
    for (int y = 130; y < 150; ++y)
        for (int x = 180; x < 200; ++x) t.At(x, y) = 0;
    const OpaqueTexels table = t.Table();
    struct Case {
        int x0, y0, x1, y1;
        bool opaque;
    } cases[] = {
        {0, 0, 50, 150, true},       // left of the hole, across all three bands
        {0, 0, 51, 71, false},       // takes the hole's texel
        {51, 60, 120, 130, true},    // right of the hole, up to the column
        {51, 60, 121, 130, false},   // takes the translucent column
        {121, 0, 200, 130, true},    // right of the column, above the corner
        {121, 0, 200, 131, false},   // into the corner
        {0, 63, 40, 65, true},       // two rows either side of a band's edge
        {10, 10, 10, 20, false},     // empty
        {190, 140, 210, 160, false}, // past the texture
        {-1, 0, 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0) + " .. " + std::to_string(c.x1) + "," + std::to_string(c.y1));
        EXPECT_EQ(t.Opaque(c.x0, c.y0, c.x1, c.y1), c.opaque);  // the case says what the texels are
        EXPECT_EQ(OpaqueTexels_Covers(table, c.x0, c.y0, c.x1, c.y1), c.opaque);
    }
}

TEST(OpaqueTexels, NeverCallsARectangleWithAClearTexelOpaque)
{
    // Random blobs of opaque texels on a clear texture: every answer of yes is true, and the plain cases (a
    // rectangle inside one blob) answer yes.
    std::mt19937 random(7);
    Texels t = Filled(256, 192, 0);
    std::vector<std::array<int, 4>> blobs;
    for (int i = 0; i < 40; ++i) {
        int x = int(random() % 220), y = int(random() % 160), w = 4 + int(random() % 30), h = 1 + int(random() % 30);
        for (int yy = y; yy < std::min(y + h, 192); ++yy)
            for (int xx = x; xx < std::min(x + w, 256); ++xx) t.At(xx, yy) = 0xFF000000u | uint32_t(xx * 131 + yy);
        blobs.push_back({x, y, std::min(x + w, 256), std::min(y + h, 192)});
    }
    const OpaqueTexels table = t.Table();
    for (int i = 0; i < 20000; ++i) {
        int x0 = int(random() % 256), y0 = int(random() % 192);
        int x1 = x0 + 1 + int(random() % 40), y1 = y0 + 1 + int(random() % 40);
        x1 = std::min(x1, 256), y1 = std::min(y1, 192);
        if (OpaqueTexels_Covers(table, x0, y0, x1, y1)) {
            ASSERT_TRUE(t.Opaque(x0, y0, x1, y1)) << x0 << "," << y0 << " .. " << x1 << "," << y1;
        }
    }
    for (const auto& b : blobs)
        if (t.Opaque(b[0], b[1], b[2], b[3])) {
            EXPECT_TRUE(OpaqueTexels_Covers(table, b[0], b[1], b[2], b[3]));
        }
}

TEST(OpaqueTexels, ShortRunsAndBadSizesMakeNoTable)
{
    // Runs shorter than four texels are left out; the answer is then no, never a wrong yes.
    Texels narrow = Filled(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 3; ++x) narrow.At(x * 5, y) = 0xFF000000u;
    EXPECT_TRUE(narrow.Table().Empty());
    EXPECT_FALSE(OpaqueTexels_Covers(narrow.Table(), 0, 0, 1, 16));
    const uint32_t one = 0xFF000000u;
    EXPECT_TRUE(OpaqueTexels_Of(nullptr, 4, 4, 16).Empty());
    EXPECT_TRUE(OpaqueTexels_Of(reinterpret_cast<const uint8_t*>(&one), 0, 1, 4).Empty());
    EXPECT_TRUE(OpaqueTexels_Of(reinterpret_cast<const uint8_t*>(&one), 70000, 1, 4).Empty());
    EXPECT_FALSE(OpaqueTexels_Covers(OpaqueTexels{}, 0, 0, 1, 1));
}

} // namespace
