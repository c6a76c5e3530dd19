// "RAW " blocks and PNG images decoded into device-order pixels, refusing anything that does not fit its size.
#include "runner/graphics/TextureImage.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace {

// Recognises an image by its leading bytes and turns it into rows of pixels without padding, blue
// first in memory for the 32-bit kind. TextureImage_GetInfo stops at the header, while
// TextureImage_Decode goes on to the pixels, by a direct copy and reorder for "RAW " blocks and
// through libpng for PNG. Both paths cap each side at kMaxSide before sizing a buffer. libpng
// errors come back to DecodePng by longjmp, and a failed decode leaves the caller an empty image.
const int      kMaxSide = 16384;
const uint8_t  kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The top byte is widened to unsigned before the shift, since a value of 0x80 or more shifted by
// 24 would not fit a signed int. ReadU32BE does the same for its first byte.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint32_t ReadU32BE(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Expects a 16-byte header: tag, width, height and format, little-endian. The outputs are written
// only once every check has passed.
bool RawHeader(const uint8_t* p, size_t size, int* width, int* height, int* kind, size_t* bytes)
{
    if (size < 16) return false;
    uint32_t w = ReadU32(p + 4), h = ReadU32(p + 8), format = ReadU32(p + 12);
    // Capping the sides also bounds the product below: 16384 x 16384 x 4 is 1 GiB, which fits even
    // a 32-bit size_t.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || format > 1) return false;
    size_t need = size_t(w) * h * (format == 0 ? 4 : 2);
    // The first check guarantees at least 16 bytes, so the subtraction cannot wrap. A 2 x 2 block
    // of format 1 needs 8 bytes, hence 24 in total; extra bytes at the end are accepted.
    if (size - 16 < need) return false;
    *width = int(w);
    *height = int(h);
    *kind = format == 0 ? TextureKind_ARGB8 : TextureKind_ARGB4;
    *bytes = need;
    return true;
}

// A read cursor over memory it does not own; `at` never passes `size`.
struct PngReader {
    const uint8_t* data;
    size_t         size, at;
};

void ReadPng(png_structp png, png_bytep out, png_size_t count)
{
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    // Compares with what remains instead of adding to `at`, which could overflow. png_error does
    // not return, so the copy is not reached for a short image.
    if (count > reader->size - reader->at) png_error(png, "truncated image");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

// libpng requires an error handler that does not return; this one jumps to the setjmp in DecodePng
// and drops the message.
void PngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void PngWarning(png_structp, png_const_charp) {}

bool DecodePng(const uint8_t* data, size_t size, DecodedImage* out)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngReader reader{data, size, 0};
    std::vector<png_bytep> rows;
    // Reached directly when `info` could not be made, and again with a nonzero setjmp result
    // whenever libpng reports an error further down; both release the reader here.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, ReadPng);
    // Makes png_read_info itself fail on an oversized image, before its width and height are used
    // for allocation.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colour = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    // Everything becomes 8-bit B, G, R, A (0xAARRGGBB in memory).
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Turns transparency kept in a separate chunk into a real alpha channel, so that the filler
    // below applies only to images without any transparency.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Supplies opaque alpha as the fourth byte where the image has none; images that already carry
    // alpha are not changed by it.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    // Must follow the transformation requests, since only then does the row size reported by
    // libpng describe the converted pixels.
    png_read_update_info(png, info);
    // The rows below are laid out for exactly 4 bytes a pixel, 400 for a width of 100; a longer
    // row would be written past its place.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row size");
    out->width = int(w);
    out->height = int(h);
    out->kind = TextureKind_ARGB8;
    // Every row is written whole below: storage handed over from an earlier page keeps its bytes unfilled.
    out->pixels.resize(size_t(w) * h * 4);
    rows.resize(h);
    // The row pointers lead into `pixels`, so that vector must not be resized until the image has
    // been read.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = out->pixels.data() + size_t(y) * w * 4;
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

bool TextureImage_IsRaw(const void* data, size_t size)
{
    return data && size >= 4 && std::memcmp(data, "RAW ", 4) == 0;
}

bool TextureImage_IsPng(const void* data, size_t size)
{
    return data && size >= 8 && std::memcmp(data, kPngMagic, 8) == 0;
}

// For a PNG only the header is examined, so a file cut off later still succeeds here and fails in
// TextureImage_Decode. A "RAW " block must have all its pixel bytes present. The outputs may be
// null and stay untouched on failure.
bool TextureImage_GetInfo(const void* data, size_t size, int* width, int* height, int* kind)
{
    const auto* p = static_cast<const uint8_t*>(data);
    int w = 0, h = 0, k = TextureKind_ARGB8;
    size_t bytes = 0;
    if (TextureImage_IsRaw(data, size)) {
        if (!RawHeader(p, size, &w, &h, &k, &bytes)) return false;
    } else if (TextureImage_IsPng(data, size)) {
        // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
        if (size < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
        uint32_t pw = ReadU32BE(p + 16), ph = ReadU32BE(p + 20);
        if (pw == 0 || ph == 0 || pw > kMaxSide || ph > kMaxSide) return false;
        w = int(pw);
        h = int(ph);
    } else {
        return false;
    }
    if (width) *width = w;
    if (height) *height = h;
    if (kind) *kind = k;
    return true;
}

bool TextureImage_Decode(const void* data, size_t size, DecodedImage* out, const char** reason)
{
    const auto* p = static_cast<const uint8_t*>(data);
    const char* why = nullptr;
    if (TextureImage_IsRaw(data, size)) {
        size_t bytes = 0;
        if (RawHeader(p, size, &out->width, &out->height, &out->kind, &bytes)) {
            out->pixels.assign(p + 16, p + 16 + bytes);
            if (out->kind == TextureKind_ARGB8) {
                // R, G, B, A bytes become B, G, R, A.
                for (size_t i = 0; i < bytes; i += 4) std::swap(out->pixels[i], out->pixels[i + 2]);
            } else {
                // The four nibbles of each 16-bit value are reversed (RGBA4444 to ARGB4444).
                for (size_t i = 0; i < bytes; i += 2) {
                    uint16_t v = uint16_t(out->pixels[i] | (out->pixels[i + 1] << 8));
                    // Example: 0x1234 gives 0x4000 | 0x0300 | 0x0020 | 0x0001 = 0x4321.
                    uint16_t r = uint16_t(((v & 0xF) << 12) | ((v & 0xF0) << 4) | ((v >> 4) & 0xF0) | (v >> 12));
                    out->pixels[i] = uint8_t(r);
                    out->pixels[i + 1] = uint8_t(r >> 8);
                }
            }
            return true;
        }
        why = "bad RAW block";
    } else if (TextureImage_IsPng(data, size)) {
        if (DecodePng(p, size, out)) return true;
        why = "bad PNG image";
    } else {
        why = "unknown image format";
    }
    // A failed PNG may have set the size and allocated pixels already, so both are cleared here.
    // The reason is a string literal, set only on failure, and must not be freed.
    out->pixels.clear();
    out->width = out->height = 0;
    if (reason) *reason = why;
    return false;
}
