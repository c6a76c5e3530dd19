// Fuzzes the SPRT and BGND loaders over a whole data file: every chunk of either tag is loaded; loaded sprites
// unpack their stored masks and run a precise test, so a record that claims more than the file holds is caught.
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/shapes/PreciseCollision.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    TexturePage_Reset();
    // Chunks follow the 8-byte container header; the first input byte's low bit picks the data format.
    bool newer = size > 0 && (data[0] & 1);
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = Word(file.data() + at + 4);
        size_t body = at + 8;
        if (length > file.size() - body) break;
        if (std::memcmp(file.data() + at, "SPRT", 4) == 0 && Sprite_Load({file.data(), file.size(), body, length, newer})) {
            for (int32_t i = 0; i < Sprite_Count(); ++i) {
                CSprite* s = Sprite_Get(i);
                if (!s) continue;
                SpriteShape& shape = s->Shape();
                if (shape.frameCount < 1 || shape.kind != SpriteKind_Bitmap) continue;
                shape.UnpackMasks();
                PreciseBox box{0, 0, 7, 7};
                PreciseCollision(&shape, 0, box, 0, 0, 1, 1, 0, &shape, 1, box, 1, 1, 1, 1, 0);
                s->GetFrameBounds(0);
            }
        }
        if (std::memcmp(file.data() + at, "BGND", 4) == 0) Background_Load({file.data(), file.size(), body, length, newer});
        at = body + length;
    }
    Sprite_FreeAll();
    Background_DeleteAll();
    TexturePage_Reset();
    return 0;
}
