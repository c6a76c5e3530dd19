// The opaque rectangles of a texture: made from its pixels when they are uploaded whole (a page at its load),
// and asked whether a rectangle of texels is opaque throughout. A quad that samples only opaque texels with
// an opaque vertex colour gives the same pixels under the normal blend mode as with blending off (the product
// with an alpha of one is the texel itself), which a software rasteriser fills several times faster.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Texels [x0, x1) x [y0, y1).
struct OpaqueRect {
    uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Disjoint rectangles that hold only texels of alpha 255, in rows of bands for the look-up: band b lists
// the rectangles that reach into texel rows [b * kOpaqueBand, (b + 1) * kOpaqueBand). Runs shorter than a
// few texels are left out, which only makes fewer quads count as opaque.
constexpr int kOpaqueBand = 64;
struct OpaqueTexels {
    std::vector<OpaqueRect> rects;
    std::vector<uint32_t>   bandStart;  // band b's indices are bandRects[bandStart[b] .. bandStart[b + 1])
    std::vector<uint32_t>   bandRects;
    // Answers already found, by rectangle: a tile or a sprite frame asks about the same texels every frame.
    // A cache of the table's own, emptied when it grows past a bound (part draws at ever new offsets).
    mutable std::unordered_map<uint64_t, bool> answers;

    bool Empty() const { return rects.empty(); }
};

// The table of 32-bit pixels 0xAARRGGBB (rows `pitch` bytes apart); textures of more than 65,535 texels a
// side get none.
OpaqueTexels OpaqueTexels_Of(const uint8_t* pixels, int width, int height, size_t pitch);
// Whether every texel of [x0, x1) x [y0, y1) lies in the table's rectangles; false for an empty rectangle.
bool OpaqueTexels_Covers(const OpaqueTexels& table, int x0, int y0, int x1, int y1);
