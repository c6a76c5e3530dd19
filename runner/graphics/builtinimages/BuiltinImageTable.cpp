// The built-in image table, one row per image, and its packing: u32 count, count {u32 size, u32 offset}
// pairs, then the image bytes. An index without a row is an empty entry.
#include "runner/graphics/builtinimages/BuiltinImageTable.h"

#include "runner/graphics/builtinimages/ParticleShapeImages.h"
#include "runner/graphics/transform/Matrix.h"

#include <vector>

namespace {

struct BuiltinImageRow {
    uint32_t index;
    const BuiltinImageBytes* image;
};

const BuiltinImageRow kBuiltinImages[] = {
    {0, &kShapeImage_white},
    {1, &kShapeImage_pixel},
    {2, &kShapeImage_disk},
    {3, &kShapeImage_square},
    {4, &kShapeImage_line},
    {5, &kShapeImage_star},
    {6, &kShapeImage_circle},
    {7, &kShapeImage_ring},
    {8, &kShapeImage_sphere},
    {9, &kShapeImage_flare},
    {10, &kShapeImage_spark},
    {11, &kShapeImage_explosion},
    {12, &kShapeImage_cloud},
    {13, &kShapeImage_smoke},
    {14, &kShapeImage_snow},
};

void PutWord(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(value >> (8 * i));
}

std::vector<uint8_t> Pack()
{
    uint32_t count = 0;
    for (const BuiltinImageRow& row : kBuiltinImages) count = row.index + 1 > count ? row.index + 1 : count;
    std::vector<uint8_t> table(4 + 8 * size_t(count), 0);
    PutWord(table, 0, count);
    for (const BuiltinImageRow& row : kBuiltinImages) {
        size_t offset = table.size();
        table.insert(table.end(), row.image->data, row.image->data + row.image->size);
        PutWord(table, 4 + 8 * size_t(row.index), uint32_t(row.image->size));
        PutWord(table, 8 + 8 * size_t(row.index), uint32_t(offset));
    }
    return table;
}

} // namespace

void BuiltinImages_Install()
{
    static const std::vector<uint8_t> table = Pack();
    GR_SetBuiltinImages(table.data(), table.size());
}
