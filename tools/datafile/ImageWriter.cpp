// Encoders of the test images.
#include "tools/datafile/ImageWriter.h"

#include <cstdio>
#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>

namespace datafile {

namespace {
// An image of the size and libpng format, with the writer's flags.
png_image Described(int width, int height, uint32_t format, uint32_t flags = 0)
{
    // Zeroing the structure matters: libpng expects its opaque pointer to be null and its unused
    // fields to be 0 before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    image.flags = flags;
    return image;
}

// Writes the described image to memory: the first call asks the size, the second fills it.
std::vector<uint8_t> WritePng(png_image& image, const void* pixels, const void* colormap)
{
    png_alloc_size_t size = 0;
    // The zero after the size asks for no conversion to 8 bits, which keeps linear input at 16.
    // The zero after the pixels is the row stride and means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap);
    // The second call sets size to the bytes really written, so the buffer is trimmed to that.
    out.resize(size);
    return out;
}
} // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& pixels, uint32_t format)
{
    png_image image = Described(width, height, format);
    return WritePng(image, pixels.data(), nullptr);
}

std::vector<uint8_t> EncodeFastPng(int width, int height, const std::vector<uint8_t>& rgba)
{
    png_image image = Described(width, height, PNG_FORMAT_RGBA, PNG_IMAGE_FLAG_FAST);
    return WritePng(image, rgba.data(), nullptr);
}

std::vector<uint8_t> EncodePalettePng(int width, int height, const std::vector<uint8_t>& indices, const std::vector<uint8_t>& rgbaMap)
{
    png_image image = Described(width, height, PNG_FORMAT_RGBA_COLORMAP);
    // Four bytes make one entry, so a 16-byte map has 4 colours; the indices have to stay below
    // that count.
    image.colormap_entries = png_uint_32(rgbaMap.size() / 4);
    return WritePng(image, indices.data(), rgbaMap.data());
}

std::vector<uint8_t> EncodePng16(int width, int height, uint16_t r, uint16_t g, uint16_t b, uint16_t a)
{
    std::vector<uint16_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, a});
    // libpng takes this format as linear light with premultiplied alpha, so r, g and b count as
    // already scaled by a.
    png_image image = Described(width, height, PNG_FORMAT_LINEAR_RGB_ALPHA);
    return WritePng(image, pixels.data(), nullptr);
}

std::vector<uint8_t> EncodeJpeg(int width, int height, int components, uint8_t r, uint8_t g, uint8_t b)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the compressor is created, since creation can
    // already report errors. The standard handler ends the process on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality comes after
    // because this call would reset it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    // The picture is one colour, so a single row is built and passed for every scanline. With one
    // component, r is the grey level and g and b are ignored.
    for (int x = 0; x < width; ++x) {
        if (components == 1)
            row.push_back(r);
        else
            row.insert(row.end(), {r, g, b});
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and size are final only once jpeg_finish_compress has run. The library allocated
    // the memory with malloc, so it is copied out and freed here.
    std::vector<uint8_t> out(buffer, buffer + size);
    free(buffer);
    return out;
}

namespace {
// giflib hands over encoded bytes piece by piece; UserData is the vector given to EGifOpen.
// Returning any number other than count would be taken as a failed write.
int WriteGif(GifFileType* gif, const GifByteType* data, int count)
{
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}
} // namespace

std::vector<uint8_t> EncodeGif(int width, int height, const std::vector<uint8_t>& indices, const std::vector<uint8_t>& rgbMap,
                         int transparent)
{
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteGif, &error);
    // GIF colour tables hold a power of two entries, at least 2: 5 colours round up to 8, and the
    // 3 spare ones stay black.
    int entries = int(rgbMap.size() / 3), rounded = 2;
    while (rounded < entries) rounded *= 2;
    std::vector<GifColorType> colours(size_t(rounded), GifColorType{0, 0, 0});
    for (int i = 0; i < entries; ++i) colours[size_t(i)] = {rgbMap[size_t(3 * i)], rgbMap[size_t(3 * i + 1)], rgbMap[size_t(3 * i + 2)]};
    ColorMapObject* map = GifMakeMapObject(rounded, colours.data());
    // Has to come before the screen descriptor, which writes the version header; the transparency
    // block belongs to GIF89a.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    if (transparent >= 0) {
        // The flag for a transparent colour, a two-byte delay of 0, and the colour's index. The
        // block applies to the image that follows it, so it goes before the image descriptor.
        GifByteType control[4] = {1, 0, 0, GifByteType(transparent)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    // EGifPutLine takes a writable row and masks its pixels in place, so each row is copied to
    // leave the caller's indices unchanged.
    std::vector<GifByteType> line(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        memcpy(line.data(), indices.data() + size_t(y) * size_t(width), size_t(width));
        EGifPutLine(gif, line.data(), width);
    }
    // Closing writes the end of the file, so out is complete only after this. giflib made its own
    // copy of the map, which leaves this one to be freed here.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

} // namespace datafile
