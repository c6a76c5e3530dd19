// Reads a surface rectangle back into a TBitmap (pixels 0xAARRGGBB in memory order blue, green, red, alpha).
#include "runner/assets/SpriteSurface.h"

#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/surface/Surface.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// Clips the rectangle to the surface, reads its pixels and copies them into a new bitmap that the
// caller then owns. With x -10 and width 50 on a wide surface, columns 0 to 39 are read, so the
// bitmap is 40 wide.
TBitmap* Sprite_BitmapFromSurface(int32_t surface, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!Surface_Exists(surface)) return nullptr;
    int32_t sw = Surface_GetWidth(surface), sh = Surface_GetHeight(surface);
    int32_t left = std::max(x, 0), top = std::max(y, 0);
    // Summed in 64 bits, since x + width can pass the int32_t range.
    int32_t right = int32_t(std::min<int64_t>(int64_t(x) + width, sw)), bottom = int32_t(std::min<int64_t>(int64_t(y) + height, sh));
    if (right <= left || bottom <= top) return nullptr;
    std::vector<uint32_t> pixels;
    if (!Surface_ReadPixels(surface, left, top, right - left, bottom - top, &pixels)) return nullptr;
    // Held by a unique_ptr so that a failed Lock frees it.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(BitmapFormat_32);
    bitmap->SetWidth(right - left);
    bitmap->SetHeight(bottom - top);
    uint8_t* out = bitmap->Lock(0, nullptr, nullptr);
    if (!out) return nullptr;
    memcpy(out, pixels.data(), pixels.size() * 4);
    return bitmap.release();
}
