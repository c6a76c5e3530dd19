// Hue, saturation and value conversions and colour merging.
#include "runner/graphics/display/ColourHSV.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts packed colours with red in the low byte to and from hue, saturation and value bytes,
// blends two colours and reorders channel bytes. Both conversions work in doubles and finish in
// ToByte, which rounds halves up and holds the result within 0..255. Hue also has to fit a byte,
// so 255 stands for 360 degrees and a round trip can shift a colour slightly. No state is kept
// between calls.
uint8_t ToByte(double unit, double scale)
{
    int v = int(unit * scale + 0.5);
    if (v > 254) return 255;
    if (v < 0) return 0;
    return uint8_t(v);
}

} // namespace

HSVBytes Colour_RGBToHSV(uint32_t colour)
{
    double r = double(colour & 0xFF) / 255.0, g = double((colour >> 8) & 0xFF) / 255.0,
           b = double((colour >> 16) & 0xFF) / 255.0;
    double v = std::max({r, g, b}), m = std::min({r, g, b});
    // Black would divide by zero, so it gets saturation 0. Greys get 0 as well and keep hue 0,
    // since v - m is the divisor below.
    double s = v == 0 ? 0 : (v - m) / v;
    double h = 0;
    if (s != 0) {
        if (r == v) h = (g - b) * 60 / (v - m);
        else if (g == v) h = (b - r) * 60 / (v - m) + 120;
        else h = (r - g) * 60 / (v - m) + 240;
        // Only the red branch can go negative: magenta gives -60, which becomes 300.
        if (h < 0) h += 360;
    }
    HSVBytes out;
    out.value = ToByte(v, 255);
    out.saturation = ToByte(s, 255);
    out.hue = ToByte(h, 255.0 / 360.0);
    return out;
}

uint32_t Colour_HSVToRGB(int hue, int saturation, int value)
{
    double s = saturation / 255.0, v = value / 255.0;
    double r = v, g = v, b = v;
    if (s != 0) {
        double h = hue * 360.0 / 255.0;
        // Hue 255 is 360 degrees, the same as 0. Unwrapped, it would reach the default case with f
        // = 0 and turn red into magenta.
        if (h == 360) h = 0;
        h /= 60;
        int i = int(h);
        double f = h - i;
        // Within a 60 degree sector p is the lowest channel, q falls and t rises. Hue 85 at full
        // saturation is 120 degrees: i = 2, f = 0, so p and t are 0 and the result is pure green.
        double p = (1 - s) * v, q = (1 - f * s) * v, t = (1 - (1 - f) * s) * v;
        switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
        }
    }
    return uint32_t(ToByte(r, 255)) | uint32_t(ToByte(g, 255)) << 8 | uint32_t(ToByte(b, 255)) << 16;
}

void Colour_SetHSV(uint8_t* record, uint8_t hue, uint8_t saturation, uint8_t value)
{
    record[0] = hue;
    record[1] = saturation;
    record[2] = value;
}

uint32_t GR_MergeColour(uint32_t colour1, uint32_t colour2, double amount)
{
    float a = float(amount), b = 1.0f - a;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        float c1 = float((colour1 >> shift) & 0xFF), c2 = float((colour2 >> shift) & 0xFF);
        // The default rounding mode, ties to even; an amount outside 0..1 extrapolates, and only the low
        // 8 bits of the channel stay (an amount that is no finite number gives 0).
        float c = std::nearbyint(c1 * b + c2 * a);
        // The range test comes before the cast because converting a float that does not fit is
        // undefined; NaN fails both comparisons. Channels 100 and 200 with amount 2 give 300,
        // stored as 44.
        int64_t whole = c >= -2147483648.0f && c < 2147483648.0f ? int64_t(c) : 0;
        out |= uint32_t(whole & 0xFF) << shift;
    }
    return out;
}

void Colour_ToReversedBytes(uint32_t colour, uint8_t* record)
{
    record[0] = uint8_t(colour >> 16);
    record[1] = uint8_t(colour >> 8);
    record[2] = uint8_t(colour);
}

// Undoes Colour_ToReversedBytes: 0x112233 is split into 0x11, 0x22, 0x33 and packed back to
// 0x112233.
uint32_t Colour_PackBytes(uint8_t b0, uint8_t b1, uint8_t b2) { return uint32_t(b0) << 16 | uint32_t(b1) << 8 | b2; }
