// The built-in image table, one row per image, and its packing for the graphics layer: u32 count, count
// {u32 size, u32 offset} pairs, then the image bytes. An index without a row is an empty entry.
#include "runner/graphics/builtinimages/BuiltinImageTable.h"

#include "runner/graphics/builtinimages/ParticleShapeImages.h"
#include "runner/graphics/transform/Matrix.h"

#include <vector>

namespace {

#include "runner/graphics/builtinimages/DebugFontImage.inc"

// Turns the rows of kBuiltinImages into one block of bytes for the graphics layer, while lookups
// by id read the rows directly. Pack fills the header entry chosen by a row's id, not by its
// position, so rows may stand in any order. The rows only point at image data held elsewhere; the
// packed table is a copy.
BuiltinImage Shape(int32_t id, const BuiltinImageBytes& image) { return {id, image.data, image.size}; }

const BuiltinImage kBuiltinImages[] = {
    Shape(0, kShapeImage_white),
    Shape(1, kShapeImage_pixel),
    Shape(2, kShapeImage_disk),
    Shape(3, kShapeImage_square),
    Shape(4, kShapeImage_line),
    Shape(5, kShapeImage_star),
    Shape(6, kShapeImage_circle),
    Shape(7, kShapeImage_ring),
    Shape(8, kShapeImage_sphere),
    Shape(9, kShapeImage_flare),
    Shape(10, kShapeImage_spark),
    Shape(11, kShapeImage_explosion),
    Shape(12, kShapeImage_cloud),
    Shape(13, kShapeImage_smoke),
    Shape(14, kShapeImage_snow),
    {BuiltinImage_DebugFont, kDebugFontPng, sizeof kDebugFontPng, kDebugFontGlyphs, 105},
};

void PutWord(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    // Low byte first, whatever the byte order of the machine: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(value >> (8 * i));
}

std::vector<uint8_t> Pack()
{
    uint32_t count = 0;
    // Highest id plus one, not the number of rows.
    for (const BuiltinImage& row : kBuiltinImages) count = uint32_t(row.id) + 1 > count ? uint32_t(row.id) + 1 : count;
    // The header gets its full size before any image is appended, so offsets are final: 16 entries
    // take 4 + 8 * 16 = 132 bytes, where the first image starts.
    std::vector<uint8_t> table(4 + 8 * size_t(count), 0);
    PutWord(table, 0, count);
    for (const BuiltinImage& row : kBuiltinImages) {
        size_t offset = table.size();
        table.insert(table.end(), row.png, row.png + row.pngSize);
        PutWord(table, 4 + 8 * size_t(row.id), uint32_t(row.pngSize));
        PutWord(table, 8 + 8 * size_t(row.id), uint32_t(offset));
    }
    return table;
}

} // namespace

void BuiltinImages_Install()
{
    // Static, so the bytes outlive this call and a second call hands over the same block.
    static const std::vector<uint8_t> table = Pack();
    GR_SetBuiltinImages(table.data(), table.size());
}

const BuiltinImage* BuiltinImage_Get(int32_t id)
{
    for (const BuiltinImage& row : kBuiltinImages)
        if (row.id == id) return &row;
    return nullptr;
}
