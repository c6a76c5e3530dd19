// The pixels of a texture or a surface as the debugger asks for them; one that cannot be read is -1.
#include "runner/services/debugger/DebugImages.h"

#include <vector>

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/display/PixelTransfer.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/services/debugger/DebugPacket.h"

namespace {
// What one request names: its texture and surface ids, its size and its pixels.
struct DebugImage {
    // An id left at -1 tells the debugger there is none, as for the surface of an image requested
    // by texture.
    int32_t textureId = -1, surfaceId = -1;
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

bool ReadTexture(int32_t id, DebugImage* image)
{
    DeviceTexture* texture = id >= 0 ? Texture_GetDeviceTexture(id) : nullptr;
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return false;
    image->textureId = id;
    image->width = texture->Width();
    image->height = texture->Height();
    return GR_ReadTextureRect(texture, 0, 0, image->width, image->height, &image->pixels);
}

bool ReadSurface(int32_t id, DebugImage* image)
{
    Surface* surface = Surface_Find(id);
    if (!surface || surface->width <= 0 || surface->height <= 0) return false;
    // A surface is reported with both ids, its own and that of its texture.
    image->textureId = surface->textureId;
    image->surfaceId = surface->id;
    image->width = surface->width;
    image->height = surface->height;
    return Surface_ReadPixels(id, 0, 0, surface->width, surface->height, &image->pixels);
}
} // namespace

void Debug_ReadImages(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    // A request is 8 bytes, an id and a kind, so a count larger than the packet holds ends the
    // loop early, and a count of 0 or below gives an empty list.
    for (int32_t n = in.S32(); n > 0 && in.Left() >= 8; --n) {
        int32_t id = in.S32();
        uint32_t isTexture = in.U32();
        // Counted before reading, so an image that fails still has its entry, a single -1, and
        // answers stay in step with requests.
        ++list.count;
        DebugImage image;
        bool read = isTexture ? ReadTexture(id, &image) : ReadSurface(id, &image);
        // The pixels must match the announced size exactly. The product is taken in size_t, as two
        // int32_t sides could overflow.
        if (!read || image.pixels.size() != size_t(image.width) * size_t(image.height)) {
            out.S32(-1);
            continue;
        }
        out.S32(image.textureId);
        out.S32(image.surfaceId);
        out.U32(uint32_t(image.width));
        out.U32(uint32_t(image.height));
        // The length is in bytes, four per pixel: 2 by 3 pixels announce 24.
        out.U32(uint32_t(image.pixels.size() * 4));
        for (uint32_t pixel : image.pixels) out.U32(pixel);
    }
    list.Finish();
}
