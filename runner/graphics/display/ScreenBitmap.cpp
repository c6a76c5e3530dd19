// Reading a screen rectangle into a TBitmap (pixels 0xAARRGGBB, rows top first).
#include "runner/graphics/display/ScreenBitmap.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/display/PixelTransfer.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <memory>
#include <vector>

// Copies a rectangle of the current target into memory and returns the first frame of a bitmap
// loader built on those pixels. The size is cut to the view first, then GR_D3D_ReadScreenRect cuts
// it to the target and writes it back, so the loader gets the size really read.
TBitmap* GR_ScreenToBitmap(int x, int y, int width, int height)
{
    x = std::max(x, 0);
    y = std::max(y, 0);
    width = std::min(width, g_Graphics.view.viewRight - g_Graphics.view.viewLeft - x);
    height = std::min(height, g_Graphics.view.viewBottom - g_Graphics.view.viewTop - y);
    if (width < 1 || height < 1) return nullptr;
    const GraphicsDevice& d = g_GraphicsDevice;
    int targetW = d.backWidth, targetH = d.backHeight;
    // If no surface is found for the target, the back buffer's size stands.
    if (Surface* target = Surface_Find(Surface_GetTarget(0))) targetW = target->width, targetH = target->height;
    std::vector<uint32_t> pixels;
    if (!GR_D3D_ReadScreenRect(targetW, targetH, x, y, &width, &height, &pixels)) return nullptr;
    // The loader and the pixel buffer both end with this call; only the frame pointer goes out.
    std::unique_ptr<BitmapLoader> loader(BitmapLoader_New(pixels.data(), width, height));
    return loader ? loader->GetFrame(0) : nullptr;
}
