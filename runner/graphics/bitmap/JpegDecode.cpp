// JPEG decoding through libjpeg from memory. Library errors return here (never end the process), and the
// memory source never reads past the data: at its end it supplies an end-of-image marker.
#include "runner/graphics/bitmap/ImageDecode.h"

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
};

void OnError(j_common_ptr info)
{
    longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}
boolean FillInput(j_decompress_ptr info)
{
    // The data has ended: an end marker lets the library finish (it warns of the premature end).
    info->src->next_input_byte = kEndOfImage;
    info->src->bytes_in_buffer = 2;
    return TRUE;
}
void SkipInput(j_decompress_ptr info, long count)
{
    if (count <= 0) return;
    jpeg_source_mgr* src = info->src;
    if (size_t(count) > src->bytes_in_buffer) {
        FillInput(info);
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

// The decode proper; pixels land in `out`. Kept free of C++ objects with destructors across the jump.
bool Decode(const uint8_t* data, size_t size, std::vector<uint32_t>* out, int32_t* width, int32_t* height)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    JSAMPLE* volatile row = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete[] row;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_source_mgr source;
    source.init_source = InitSource;
    source.fill_input_buffer = FillInput;
    source.skip_input_data = SkipInput;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = TermSource;
    source.next_input_byte = data;
    source.bytes_in_buffer = size;
    info.src = &source;

    int header;
    do header = jpeg_read_header(&info, FALSE);
    while (header == JPEG_HEADER_TABLES_ONLY);
    if (header != JPEG_HEADER_OK) longjmp(errors.jump, 1);
    // Checked before decompression starts, which may allocate buffers of the whole image.
    if (int64_t(info.image_width) * info.image_height > kMaxDecodedPixels) longjmp(errors.jump, 1);
    jpeg_start_decompress(&info);
    int32_t w = int32_t(info.output_width), h = int32_t(info.output_height), components = info.output_components;
    if (w <= 0 || h <= 0 || int64_t(w) * h > kMaxDecodedPixels || (components != 1 && components != 3 && components != 4))
        longjmp(errors.jump, 1);
    out->assign(size_t(w) * size_t(h), 0);
    row = new JSAMPLE[size_t(w) * size_t(components)];
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row};
        uint32_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, rows, 1) != 1) longjmp(errors.jump, 1);
        uint32_t* target = out->data() + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            const JSAMPLE* p = row + size_t(x) * size_t(components);
            if (components == 1)
                target[x] = 0xFF000000u + uint32_t(p[0]) * 0x010101u;
            else if (components == 3)
                target[x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            else
                target[x] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete[] row;
    *width = w;
    *height = h;
    return true;
}

} // namespace

std::vector<uint32_t> JPEG_Decode(const void* data, size_t size, int32_t* width, int32_t* height)
{
    std::vector<uint32_t> pixels;
    *width = *height = -1;
    if (!data || size == 0) return pixels;
    if (!Decode(static_cast<const uint8_t*>(data), size, &pixels, width, height)) {
        *width = *height = -1;
        return {};
    }
    return pixels;
}

bool Image_IsJPEG(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    return p && size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF;
}
