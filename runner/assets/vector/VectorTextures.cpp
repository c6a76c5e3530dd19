// The textures of vector data: gradient ramps (linear 256 x 1, radial 64 x 64) and decoded bitmap objects.
#include "runner/assets/vector/VectorData.h"

#include "runner/assets/Sprite.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/bitmap/ImageDecode.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Turns gradients and encoded bitmaps into 0xAARRGGBB pixels, uploads them as textures and
// releases those textures again. The block reader calls in here while it parses: a gradient is
// sampled into a ramp, a bitmap is decoded by its type, and both end in MakeTexture, which records
// the id and device texture in the fill or object. VectorData_Free is the counterpart and has to
// run before the tree's memory goes, because the tree holds only handles to the textures.
uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

int32_t MakeTexture(int32_t width, int32_t height, const std::vector<uint32_t>& pixels, DeviceTexture** device)
{
    int32_t id = Texture_Create(width, height, pixels.data(), pixels.size() * 4);
    *device = id >= 0 ? Texture_GetDeviceTexture(id) : nullptr;
    return id;
}

// Resetting the id to -1 makes a second call harmless, and the existence test skips a texture that
// has already gone from the table.
void ReleaseTexture(int32_t* id, DeviceTexture** device)
{
    if (*id >= 0 && Texture_Exists(*id)) Texture_Delete(*id);
    *id = -1;
    *device = nullptr;
}

bool Decoded(VectorObject* bitmap, std::vector<uint32_t> pixels, int32_t width, int32_t height)
{
    // The common end of the decoders. An empty result fails here, since the size or the pixel
    // count does not match; on success the decoded size replaces the one stored in the block.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return false;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->textureId = MakeTexture(width, height, pixels, &bitmap->texture);
    return bitmap->textureId >= 0;
}

} // namespace

uint32_t VectorGradient_ColourAt(const VectorFill& gradient, int32_t ratio)
{
    const auto& stops = gradient.stops;
    // A gradient without stops is fully transparent.
    if (stops.empty()) return 0;
    ratio = std::clamp(ratio, 0, 255);
    if (ratio < stops.front().ratio) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (stops[i].ratio < ratio) continue;
        int32_t c = stops[i - 1].ratio, b = stops[i].ratio;
        uint32_t e = stops[i - 1].colour, f = stops[i].colour;
        // The scan gets here only with c <= ratio <= b, so d stays within 0..256 even if the stops
        // are out of order. Between black at 0 and white at 255, both opaque, ratio 128 gives d =
        // 128 and colour channels of 127. Alpha becomes 127 + 127 = 254, as each product is cut
        // off separately.
        int32_t d = c == b ? 0 : ((ratio - c) * 256) / (b - c);
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t ce = (e >> shift) & 0xFF, cf = (f >> shift) & 0xFF;
            uint32_t v = ((ce * uint32_t(256 - d)) >> 8) + ((cf * uint32_t(d)) >> 8);
            out |= (v & 0xFF) << shift;
        }
        return out;
    }
    return stops.back().colour;
}

void VectorGradient_MakeTexture(VectorFill* gradient)
{
    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
    if (gradient->gradientType == 0) {
        width = 256;
        height = 1;
        for (int i = 0; i < 256; ++i) pixels.push_back(VectorGradient_ColourAt(*gradient, i));
    } else if (gradient->gradientType == 1) {
        width = height = 64;
        for (int r = 0; r < 64; ++r)
            for (int c = 0; c < 64; ++c) {
                double distance = std::sqrt(double((c - 31) * (c - 31) + (r - 31) * (r - 31)));
                // The ramp is centred on texel 31, 31 and reaches ratio 255 at 31 texels. Corners
                // go beyond that, 63, 63 giving 372, and rely on the clamp in
                // VectorGradient_ColourAt.
                pixels.push_back(VectorGradient_ColourAt(*gradient, int32_t(distance / 31.0 * 255.0)));
            }
    } else {
        return;
    }
    gradient->textureId = MakeTexture(width, height, pixels, &gradient->texture);
}

bool VectorBitmap_Decode(VectorObject* bitmap, int32_t type, const uint8_t* data, size_t dataLength,
                         const uint8_t* alpha, size_t alphaLength, const uint8_t* table, size_t tableLength,
                         const uint8_t* jpegTables, size_t jpegTablesLength)
{
    int32_t width = bitmap->width, height = bitmap->height;
    int32_t w = -1, h = -1;
    switch (type) {
    case 0: {
        std::vector<uint8_t> joined(jpegTables, jpegTables + jpegTablesLength);
        // This type keeps its JPEG tables apart, shared by the block's bitmaps, so they are put in
        // front of the image data to form one stream.
        joined.insert(joined.end(), data, data + dataLength);
        auto pixels = JPEG_Decode(joined.data(), joined.size(), &w, &h);
        return Decoded(bitmap, std::move(pixels), w, h);
    }
    case 1: return Decoded(bitmap, JPEG_Decode(data, dataLength, &w, &h), w, h);
    case 2: {
        auto pixels = JPEG_Decode(data, dataLength, &w, &h);
        if (pixels.empty()) return false;
        std::vector<uint8_t> plane(size_t(w) * size_t(h));
        uLongf planeLength = uLongf(plane.size());
        // The alpha plane is zlib data that must unpack to exactly one byte per pixel; a shorter
        // or longer plane rejects the bitmap. planeLength goes in as the capacity and comes back
        // as the size written.
        if (alphaLength == 0 || uncompress(plane.data(), &planeLength, alpha, uLong(alphaLength)) != Z_OK ||
            planeLength != plane.size())
            return false;
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (pixels[i] & 0xFFFFFFu) | uint32_t(plane[i]) << 24;
        return Decoded(bitmap, std::move(pixels), w, h);
    }
    case 3: {
        const uint32_t* png = PNG_LoadScaled(data, dataLength, &w, &h, false);
        if (!png || w <= 0 || h <= 0) return false;
        // The pixels are copied out before PNG_Release, and png is not used after it.
        std::vector<uint32_t> pixels(png, png + size_t(w) * size_t(h));
        PNG_Release();
        return Decoded(bitmap, std::move(pixels), w, h);
    }
    case 4: return Decoded(bitmap, GIF_Decode(data, dataLength, &w, &h), w, h);
    case 5:
    case 8: {
        if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxDecodedPixels) return false;
        // Rows of palette indices are padded to 4 bytes, so a width of 5 takes 8 bytes per row.
        size_t stride = (size_t(width) + 3) / 4 * 4;
        if (dataLength < stride * size_t(height)) return false;
        std::vector<uint32_t> pixels;
        pixels.reserve(size_t(width) * size_t(height));
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                size_t entry = size_t(data[size_t(y) * stride + size_t(x)]) * 4;
                // Table entries are four bytes, R, G, B, A. Index 3 needs a table of at least 16
                // bytes; an index past the end gives a transparent pixel instead of failing the
                // bitmap.
                pixels.push_back(entry + 4 <= tableLength
                                     ? Argb(table[entry], table[entry + 1], table[entry + 2], table[entry + 3]) : 0);
            }
        return Decoded(bitmap, std::move(pixels), width, height);
    }
    case 6:
    case 7:
    case 9: {
        if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxDecodedPixels) return false;
        size_t count = size_t(width) * size_t(height);
        // Four bytes per pixel with no row padding, in the order R, G, B, A.
        if (dataLength < count * 4) return false;
        std::vector<uint32_t> pixels(count);
        for (size_t i = 0; i < count; ++i)
            pixels[i] = Argb(data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]);
        return Decoded(bitmap, std::move(pixels), width, height);
    }
    default: return false;
    }
}

void VectorDataDelete::operator()(VectorData* data) const { VectorData_Free(data); }

void VectorData_Free(VectorData* data)
{
    if (!data) return;
    // Textures can hang on the fills of a shape as well as on the object itself, so both levels
    // are walked before the delete.
    for (VectorObject& object : data->objects) {
        for (VectorSubshape& sub : object.subshapes)
            for (VectorFill& fill : sub.fills) ReleaseTexture(&fill.textureId, &fill.texture);
        ReleaseTexture(&object.textureId, &object.texture);
    }
    delete data;
}
