// GIF decoding through giflib from memory: the first image, placed on the logical screen. Records are read
// one by one (not slurped) so that an image's size is checked before its raster is allocated; later images
// are skipped without decoding, and the file must read to its end, as a whole-file read requires.
#include "runner/graphics/bitmap/ImageDecode.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

struct MemoryInput {
    const uint8_t* data;
    size_t size, position;
};

int ReadInput(GifFileType* gif, GifByteType* out, int count)
{
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    if (count <= 0) return 0;
    size_t n = std::min(size_t(count), in->size - in->position);
    memcpy(out, in->data + in->position, n);
    in->position += n;
    return int(n);
}

// The raster of the current image, rows in display order (interlaced rows put back in place).
bool ReadRaster(GifFileType* gif, std::vector<GifPixelType>* raster)
{
    const GifImageDesc& d = gif->Image;
    if (d.Width <= 0 || d.Height <= 0 || int64_t(d.Width) * d.Height > kMaxDecodedPixels) return false;
    raster->assign(size_t(d.Width) * size_t(d.Height), 0);
    auto row = [&](int y) { return DGifGetLine(gif, raster->data() + size_t(y) * size_t(d.Width), d.Width) == GIF_OK; };
    if (d.Interlace) {
        const int offsets[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = offsets[pass]; y < d.Height; y += steps[pass])
                if (!row(y)) return false;
    } else {
        for (int y = 0; y < d.Height; ++y)
            if (!row(y)) return false;
    }
    return true;
}

// Skips the compressed data of an image after the first.
bool SkipImage(GifFileType* gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK) return false;
    while (block)
        if (DGifGetCodeNext(gif, &block) != GIF_OK) return false;
    return true;
}

// Reads every record; the first image's raster, map and transparent index are kept.
bool ReadRecords(GifFileType* gif, std::vector<GifPixelType>* raster, GifImageDesc* desc, ColorMapObject** localMap,
                 int* transparent)
{
    bool haveImage = false;
    int pendingTransparent = -1;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
        if (type == TERMINATE_RECORD_TYPE) return haveImage;
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK) return false;
            if (haveImage) {
                if (!SkipImage(gif)) return false;
                continue;
            }
            if (!ReadRaster(gif, raster)) return false;
            *desc = gif->Image;
            *localMap = gif->Image.ColorMap ? GifMakeMapObject(gif->Image.ColorMap->ColorCount, gif->Image.ColorMap->Colors)
                                            : nullptr;
            *transparent = pendingTransparent;
            haveImage = true;
        } else if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
            // A graphics-control block of 4 bytes with bit 0 set names the transparent index (its fourth byte).
            if (!haveImage && code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4 && (block[1] & 1))
                pendingTransparent = block[4];
            while (block)
                if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
        }
    }
}

} // namespace

std::vector<uint32_t> GIF_Decode(const void* data, size_t size, int32_t* width, int32_t* height)
{
    std::vector<uint32_t> pixels;
    *width = *height = -1;
    if (!data || size == 0) return pixels;
    MemoryInput input{static_cast<const uint8_t*>(data), size, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadInput, &error);
    if (!gif) return pixels;
    std::vector<GifPixelType> raster;
    GifImageDesc desc{};
    ColorMapObject* localMap = nullptr;
    int transparent = -1;
    int32_t w = gif->SWidth, h = gif->SHeight;
    bool ok = w > 0 && h > 0 && int64_t(w) * h <= kMaxDecodedPixels &&
              ReadRecords(gif, &raster, &desc, &localMap, &transparent);
    if (ok) {
        // The global colour map, else the image's own; pixels outside the image or the map stay clear.
        const ColorMapObject* map = gif->SColorMap ? gif->SColorMap : localMap;
        pixels.assign(size_t(w) * size_t(h), 0);
        for (int32_t y = 0; y < desc.Height; ++y) {
            int32_t sy = desc.Top + y;
            if (sy < 0 || sy >= h) continue;
            for (int32_t x = 0; x < desc.Width; ++x) {
                int32_t sx = desc.Left + x;
                if (sx < 0 || sx >= w) continue;
                int index = raster[size_t(y) * size_t(desc.Width) + size_t(x)];
                if (!map || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                uint32_t alpha = index == transparent ? 0u : 0xFFu;
                pixels[size_t(sy) * size_t(w) + size_t(sx)] = alpha << 24 | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
            }
        }
        *width = w;
        *height = h;
    }
    if (localMap) GifFreeMapObject(localMap);
    DGifCloseFile(gif, &error);
    return pixels;
}

bool Image_IsGIF(const void* data, size_t size)
{
    return data && size >= 4 && memcmp(data, "GIF8", 4) == 0;
}
