// Fuzzes the texture-page chunks: the input is a whole data file whose first two words say where a TPAG
// body and a TXTR body lie in it. Every record and image offset must be refused or read inside the file.
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/texture/TexturePage.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Stands in for the device: checks the image header as page creation does and hands out ids.
int CheckPage(const void* image, size_t size, uint32_t)
{
    int width = 0, height = 0, kind = 0;
    static int next = 0;
    return TextureImage_GetInfo(image, size, &width, &height, &kind) ? next++ & 0x7FFF : -1;
}

uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    // A copy of exactly the input's size, so any read past it is caught.
    std::vector<uint8_t> file(data, data + size);
    uint32_t tpag = Word(data), txtr = Word(data + 4);
    size_t tpagOffset = tpag & 0xFFFF, tpagSize = tpag >> 16, txtrOffset = txtr & 0xFFFF, txtrSize = txtr >> 16;
    TexturePage_Reset();
    if (TexturePage_LoadTable(file.data(), file.size(), tpagOffset, tpagSize)) {
        for (size_t i = 0; i < TexturePage_TableCount(); ++i) (void)TexturePage_TableEntry(i)->sourceX;
    }
    Texture_LoadChunk(file.data(), file.size(), txtrOffset, txtrSize, CheckPage);
    TexturePage_Reset();
    return 0;
}
