// PNG reading through libpng from memory, into blue-green-red-alpha rows; the shared reader and its scaling.
#include "runner/graphics/bitmap/ImageDecode.h"

#include "runner/core/Console.h"
#include "runner/graphics/GraphicsState.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>

namespace {

// Decodes PNG data held in memory into rows of blue, green, red, alpha bytes. ReadPass does the
// work for both the header-only and the full read, and ReadPNG and ReadPNG_Info wrap it to settle
// the failed flag. PNG_LoadScaled parks its result in this one shared reader, and while that is
// held a further load returns it without looking at the new data, so PNG_Release must come between
// two images. PNG_GetSize releases it too.
std::unique_ptr<PngReader> g_Shared; // kept: a cache of the PNG reader's buffers

// Never below 1, so it can serve as a divisor.
int32_t TextureScale() { return g_Graphics.textureGlobalScale < 1 ? 1 : g_Graphics.textureGlobalScale; }

// One object serves libpng as both error pointer and read pointer, so the callbacks reach the
// reader and the jump target without globals.
struct ReadContext {
    PngReader* reader;
    jmp_buf jump;
};

void OnError(png_structp png, png_const_charp)
{
    auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
    // libpng requires that an error handler does not return, so control goes back to the setjmp in
    // ReadPass.
    longjmp(context->jump, 1);
}
void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* context = static_cast<ReadContext*>(png_get_io_ptr(png));
    PngReader* r = context->reader;
    // Position never exceeds size, so the subtraction cannot wrap, whereas position + count might.
    // png_error does not return, so the copy is skipped.
    if (count > r->size - r->position) png_error(png, "read past the end of the data");
    memcpy(out, r->data + r->position, count);
    r->position += count;
}

// The common steps of both passes; `pixels` also reads the whole image.
bool ReadPass(PngReader* reader, bool pixels)
{
    if (!reader->data || reader->size < 8 || png_sig_cmp(reader->data, 0, 8) != 0) {
        Console_Output("Not a PNG\n");
        return false;
    }
    ReadContext context{reader, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    png_infop endInfo = png_create_info_struct(png);
    if (!info || !endInfo) {
        png_destroy_read_struct(&png, info ? &info : nullptr, endInfo ? &endInfo : nullptr);
        return false;
    }
    // Every later libpng error lands here. The three pointers are not changed after this point, so
    // they still hold good values after the jump, and the pixel buffers belong to the reader
    // rather than to this frame.
    if (setjmp(context.jump)) {
        png_destroy_read_struct(&png, &info, &endInfo);
        reader->failed = true;
        Console_Output("ReadPNG :: a PNG error occured\n");
        return false;
    }
    // The signature was already checked from memory, so reading starts after it; this offset and
    // the count given to png_set_sig_bytes must agree.
    reader->position = 8;
    png_set_read_fn(png, &context, ReadBytes);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);

    int colourType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    bool hasTransparency = colourType == PNG_COLOR_TYPE_PALETTE && png_get_valid(png, info, PNG_INFO_tRNS);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // 16-bit channels are cut to 8 so every image reaches the 32-bit callers in one form.
    if (bitDepth == 16) png_set_strip_16(png);
    // Small grey values are stretched to the full range, so a 1-bit 1 becomes 255.
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_RGB) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
        if (hasTransparency)
            png_set_tRNS_to_alpha(png);
        else
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    reader->width = int32_t(png_get_image_width(png, info));
    reader->height = int32_t(png_get_image_height(png, info));
    reader->bitDepth = bitDepth;
    reader->colourType = colourType;
    // Blue first makes the four bytes read as 0xAARRGGBB on a little-endian machine, which the
    // uint32_t pointer from PNG_LoadScaled relies on.
    if (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_PALETTE || colourType == PNG_COLOR_TYPE_RGB_ALPHA ||
        colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_bgr(png);
    png_set_interlace_handling(png);
    // The transformations have to be requested before this call, which makes the row size reported
    // below that of the converted output.
    png_read_update_info(png, info);
    // The header-only pass ends before the pixel limit is checked, so it can report a size that a
    // full read refuses.
    if (!pixels) {
        png_destroy_read_struct(&png, &info, &endInfo);
        return true;
    }
    if (reader->width <= 0 || reader->height <= 0 || int64_t(reader->width) * reader->height > kMaxDecodedPixels)
        png_error(png, "image too large");
    reader->rowBytes = png_get_rowbytes(png, info);
    // Confirms that the conversions above gave exactly four bytes per pixel, which Halve and the
    // callers take for granted.
    if (reader->rowBytes != size_t(reader->width) * 4) png_error(png, "unexpected row layout");
    reader->pixels.assign(reader->rowBytes * size_t(reader->height), 0);
    reader->rows.resize(size_t(reader->height));
    for (int32_t y = 0; y < reader->height; ++y) reader->rows[size_t(y)] = reader->pixels.data() + size_t(y) * reader->rowBytes;
    png_read_image(png, reader->rows.data());
    png_destroy_read_struct(&png, &info, &endInfo);
    return true;
}

// Halves the shared image once: each 2 x 2 block becomes its per-channel average.
void Halve(PngReader* r)
{
    // An odd last column or row is dropped: 5 x 3 becomes 2 x 1. The caller makes sure both sides
    // are at least 2.
    int32_t w = r->width / 2, h = r->height / 2;
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int32_t px, int32_t py) { return r->pixels[(size_t(py) * r->width + px) * 4 + c]; };
                int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                // The average is rounded down: 255, 255, 255 and 0 give 191.
                out[(size_t(y) * w + x) * 4 + c] = uint8_t(sum / 4);
            }
    r->pixels.swap(out);
    r->width = w;
    r->height = h;
    r->rowBytes = size_t(w) * 4;
    // The row pointers refer to the old buffer, which is freed when this function returns.
    r->rows.clear();
}

} // namespace

bool ReadPNG(PngReader* reader)
{
    reader->failed = false;
    if (ReadPass(reader, true)) return true;
    // ReadPass can fail without setting the flag, for instance on a bad signature, so it is set
    // here and partly read pixels are dropped.
    reader->failed = true;
    reader->pixels.clear();
    reader->rows.clear();
    return false;
}

bool ReadPNG_Info(PngReader* reader)
{
    reader->failed = false;
    bool ok = ReadPass(reader, false);
    reader->failed = !ok;
    return ok;
}

const uint32_t* PNG_LoadScaled(const void* data, size_t size, int32_t* width, int32_t* height, bool scale)
{
    if (!g_Shared) {
        auto reader = std::make_unique<PngReader>();
        reader->data = static_cast<const uint8_t*>(data);
        reader->size = size;
        if (!ReadPNG(reader.get())) {
            *width = *height = -1;
            return nullptr;
        }
        if (scale)
            for (int32_t s = TextureScale(); s >= 2 && reader->width >= 2 && reader->height >= 2; s /= 2) Halve(reader.get());
        // Stored only after success, so a failed load leaves nothing behind and the next call
        // tries again.
        g_Shared = std::move(reader);
    }
    *width = g_Shared->width;
    *height = g_Shared->height;
    return reinterpret_cast<const uint32_t*>(g_Shared->pixels.data());
}

void PNG_Release() { g_Shared.reset(); }

bool PNG_GetSize(const void* data, size_t size, int32_t* width, int32_t* height, bool scale)
{
    PngReader reader;
    reader.data = static_cast<const uint8_t*>(data);
    reader.size = size;
    bool ok = ReadPNG_Info(&reader);
    // The header was read into a local reader, but the shared one is dropped as well, so a pointer
    // obtained earlier from PNG_LoadScaled is no longer valid after this call.
    PNG_Release();
    if (!ok) {
        *width = *height = -1;
        return false;
    }
    int32_t divisor = scale ? TextureScale() : 1;
    *width = reader.width / divisor;
    *height = reader.height / divisor;
    return true;
}

bool Image_IsPNG(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    // Only four bytes are compared here; ReadPass checks all eight of the signature, so data
    // accepted here can still fail to decode.
    return p && size >= 4 && p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G';
}
