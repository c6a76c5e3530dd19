// Fuzzes the run-time image decoders (PNG, JPEG, GIF) and the BMP reader: any bytes must decode to an image
// of the size reported or fail, without a read outside the input.
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/bitmap/Bitmap32.h"
#include "runner/graphics/bitmap/ImageDecode.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
void CheckSize(size_t pixels, int32_t w, int32_t h)
{
    if (pixels == 0 ? (w != -1 || h != -1) : pixels != size_t(w) * size_t(h)) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so any read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    int32_t w = 0, h = 0;
    const uint32_t* png = PNG_LoadScaled(bytes.data(), bytes.size(), &w, &h, false);
    if (png) {
        uint32_t sum = 0;
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) sum += png[i];
        (void)sum;
    } else if (w != -1 || h != -1) {
        std::abort();
    }
    PNG_Release();
    PNG_GetSize(bytes.data(), bytes.size(), &w, &h, true);
    std::vector<uint32_t> jpeg = JPEG_Decode(bytes.data(), bytes.size(), &w, &h);
    CheckSize(jpeg.size(), w, h);
    std::vector<uint32_t> gif = GIF_Decode(bytes.data(), bytes.size(), &w, &h);
    CheckSize(gif.size(), w, h);
    TBitmap bmp;
    if (bmp.LoadFromMemory(bytes.data(), bytes.size())) {
        CBitmap32 image;
        image.InitFromBitmap(bmp, true, true);
        image.GetBoundingBox();
    }
    return 0;
}
