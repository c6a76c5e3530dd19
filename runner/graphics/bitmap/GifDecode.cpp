// GIF decoding through giflib from memory: the first image, placed on the logical screen.
#include "runner/graphics/bitmap/ImageDecode.h"

#include <gif_lib.h>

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

// The transparent colour index named by the first image's graphics-control block, or -1.
int TransparentIndex(const SavedImage& image)
{
    for (int i = 0; i < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        if (block.Function == GRAPHICS_EXT_FUNC_CODE && block.ByteCount == 4 && (block.Bytes[0] & 1)) return block.Bytes[3];
    }
    return -1;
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
    bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0 && gif->SWidth > 0 && gif->SHeight > 0 &&
              int64_t(gif->SWidth) * gif->SHeight <= kMaxDecodedPixels;
    if (ok) {
        const SavedImage& image = gif->SavedImages[0];
        // The global colour map, else the image's own; pixels outside the image or the map stay clear.
        const ColorMapObject* map = gif->SColorMap ? gif->SColorMap : image.ImageDesc.ColorMap;
        int transparent = TransparentIndex(image);
        int32_t w = gif->SWidth, h = gif->SHeight;
        pixels.assign(size_t(w) * size_t(h), 0);
        const GifImageDesc& desc = image.ImageDesc;
        for (int32_t y = 0; y < desc.Height && image.RasterBits; ++y) {
            int32_t sy = desc.Top + y;
            if (sy < 0 || sy >= h) continue;
            for (int32_t x = 0; x < desc.Width; ++x) {
                int32_t sx = desc.Left + x;
                if (sx < 0 || sx >= w) continue;
                int index = image.RasterBits[size_t(y) * size_t(desc.Width) + size_t(x)];
                if (!map || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                uint32_t alpha = index == transparent ? 0u : 0xFFu;
                pixels[size_t(sy) * size_t(w) + size_t(sx)] = alpha << 24 | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
            }
        }
        *width = w;
        *height = h;
    }
    DGifCloseFile(gif, &error);
    return pixels;
}

bool Image_IsGIF(const void* data, size_t size)
{
    return data && size >= 4 && memcmp(data, "GIF8", 4) == 0;
}
