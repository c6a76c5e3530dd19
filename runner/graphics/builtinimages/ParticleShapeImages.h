// The PNG images of the particle shapes and the plain white image, each 64 x 64 and white with the shape
// in the alpha channel (made by tools/shapes).
#pragma once
#include <cstddef>
#include <cstdint>

struct BuiltinImageBytes {
    const uint8_t* data;
    size_t size;
};

extern const BuiltinImageBytes kShapeImage_white, kShapeImage_pixel, kShapeImage_disk, kShapeImage_square,
    kShapeImage_line, kShapeImage_star, kShapeImage_circle, kShapeImage_ring, kShapeImage_sphere, kShapeImage_flare,
    kShapeImage_spark, kShapeImage_explosion, kShapeImage_cloud, kShapeImage_smoke, kShapeImage_snow;
