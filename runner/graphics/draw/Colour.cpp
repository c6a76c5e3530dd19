// Colour conversions and the blend of two script colours.
#include "runner/graphics/draw/Colour.h"

#include "runner/graphics/transform/Matrix.h"

#include <cmath>

// Packs script colours and alpha into device colours, blends two colours channel by channel and
// scales a vector by its inverse length. The functions share no state and can be called in any
// order.
uint8_t Colour_AlphaToByte(double alpha)
{
    if (alpha > 1.0) return 255;
    // NaN fails both comparisons, so it needs its own test before the cast to an integer.
    if (alpha < 0.0 || std::isnan(alpha)) return 0;
    return uint8_t(alpha * 255.0);
}

uint32_t Colour_MakeARGB(uint32_t colour, uint8_t alpha)
{
    // Red and blue change places while green stays: 0x00332211 with alpha 0xFF gives 0xFF112233.
    return uint32_t(alpha) << 24 | (colour & 0xFF) << 16 | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

uint32_t Colour_SetAlphaByte(uint32_t argb, uint8_t alpha) { return (argb & 0x00FFFFFFu) | uint32_t(alpha) << 24; }

uint32_t Colour_Lerp(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double ca = double((a >> shift) & 0xFF), cb = double((b >> shift) & 0xFF);
        // A t outside 0..1 wraps rather than clamps: channels 0 and 200 with t = 2 give 400,
        // stored as 144.
        out |= (uint32_t(int64_t(std::nearbyint(cb * t + ca * (1.0 - t)))) & 0xFF) << shift;
    }
    return out;
}

uint32_t Colour_MakeRGB(int red, int green, int blue)
{
    return uint32_t(blue & 0xFF) << 16 | uint32_t(green & 0xFF) << 8 | uint32_t(red & 0xFF);
}

void Vec3_NormaliseInPlace(Vec3* v)
{
    float inv = 1.0f / std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    v->x *= inv;
    v->y *= inv;
    v->z *= inv;
}
