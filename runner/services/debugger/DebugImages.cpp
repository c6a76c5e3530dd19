// The pixels of a surface as the debugger asks for them; a texture or a surface that cannot be read is -1.
#include "runner/services/debugger/DebugImages.h"

#include <vector>

#include "runner/graphics/surface/Surface.h"
#include "runner/services/debugger/DebugPacket.h"

void Debug_ReadImages(DebugReader& in, ByteWriter& out)
{
    CountedList list(out);
    for (int32_t n = in.S32(); n > 0 && in.Left() >= 8; --n) {
        int32_t id = in.S32();
        uint32_t isTexture = in.U32();
        ++list.count;
        Surface* surface = isTexture ? nullptr : Surface_Find(id);
        std::vector<uint32_t> pixels;
        if (!surface || surface->width <= 0 || surface->height <= 0 ||
            !Surface_ReadPixels(id, 0, 0, surface->width, surface->height, &pixels) ||
            pixels.size() != size_t(surface->width) * size_t(surface->height)) {
            out.S32(-1);
            continue;
        }
        out.S32(surface->textureId);
        out.S32(surface->id);
        out.U32(uint32_t(surface->width));
        out.U32(uint32_t(surface->height));
        out.U32(uint32_t(pixels.size() * 4));
        for (uint32_t pixel : pixels) out.U32(pixel);
    }
    list.Finish();
}
