// Pixel transfers over the device: render targets are read by binding them, other textures from the pixels
// kept beside them; writes go to the device texture and the kept pixels alike.
#include "runner/graphics/display/PixelTransfer.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <cstring>

namespace {

// Reads a rectangle of a render target through the device, the current target put back after.
bool ReadRenderTarget(DeviceTexture* texture, int x, int y, int width, int height, uint32_t* out)
{
    // The texture may still have no device side after this call, so the pointer is tested before
    // use.
    GR_D3D_EnsureTexture(texture);
    if (!texture->texture) return false;
    DevTexture* previous = Device_GetRenderTarget();
    if (!Device_SetRenderTarget(texture->texture)) return false;
    bool ok = Device_ReadPixels(x, y, width, height, out);
    // The result is held in ok so that the previous target comes back even when the read failed.
    Device_SetRenderTarget(previous);
    const ViewState& view = g_Graphics.view;
    // The target was switched twice, so the viewport is set again from the stored view for the
    // drawing that follows.
    GR_D3D_SetViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    return ok;
}

// The kept pixels of a 32-bit texture, or null.
uint32_t* KeptPixels(DeviceTexture* texture)
{
    // Pixels of the ARGB4 kind are not 32 bits each and would be misread through this cast; null
    // makes readers turn to the device.
    return texture->pixels && texture->kind != TextureKind_ARGB4 ? reinterpret_cast<uint32_t*>(texture->pixels) : nullptr;
}

} // namespace

bool GR_D3D_ReadScreenRect(int targetWidth, int targetHeight, int x, int y, int* width, int* height,
                           std::vector<uint32_t>* out)
{
    if (!g_GraphicsDevice.exists || !width || !height || !out) return false;
    // Draws still waiting in the batch would otherwise be absent from the pixels read.
    GraphicsFlush();
    x = std::max(x, 0);
    y = std::max(y, 0);
    // Raising a negative x to 0 does not shorten the width: x = -10 with width 50 reads columns 0
    // to 49.
    int w = std::min(*width, targetWidth - x), h = std::min(*height, targetHeight - y);
    if (w <= 0 || h <= 0) return false;
    int sourceW = g_GraphicsDevice.backWidth, sourceH = g_GraphicsDevice.backHeight;
    // A target of -1 is the back buffer, whose size was taken above.
    int target = Surface_GetTarget(0);
    if (target != -1) {
        Surface* s = Surface_Find(target);
        DeviceTexture* texture = s ? Texture_GetDeviceTexture(s->textureId) : nullptr;
        if (!texture) return false;
        GR_D3D_EnsureTexture(texture);
        if (!texture->texture) return false;
        sourceW = s->width;
        sourceH = s->height;
    }
    // The size passed in may exceed the real source, so it is clipped again. With a target width
    // of 800, a source 640 wide, x = 600 and width 100, the first clip leaves 100 and this one 40.
    w = std::min(w, sourceW - x);
    h = std::min(h, sourceH - y);
    // Up to here a failure leaves the caller's width and height unchanged; a failed device read
    // below comes after they are overwritten.
    if (w <= 0 || h <= 0) return false;
    *width = w;
    *height = h;
    out->assign(size_t(w) * h, 0);
    return Device_ReadPixels(x, y, w, h, out->data());
}

bool GR_D3D_ReadTextureRect(DeviceTexture* texture, int x, int y, int width, int height, std::vector<uint32_t>* out)
{
    if (!texture || !out) return false;
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (width <= 0 || height <= 0) return false;
    GraphicsFlush();
    // The buffer keeps the full requested size, so callers can index it by width even where the
    // texture ends sooner.
    out->assign(size_t(width) * height, 0);
    int cw = std::min(width, texture->Width() - x), ch = std::min(height, texture->Height() - y);
    // A rectangle wholly outside the texture succeeds with zeroed pixels. One partly outside is
    // filled in part: 10 columns from x = 60 of a texture 64 wide get 4 copied and 6 left at 0.
    if (cw <= 0 || ch <= 0) return true;
    if (texture->renderTarget) {
        // The device fills tightly packed rows of cw pixels, while the result has rows of width
        // pixels, so the copy goes row by row.
        std::vector<uint32_t> part(size_t(cw) * ch);
        if (!ReadRenderTarget(texture, x, y, cw, ch, part.data())) return false;
        for (int row = 0; row < ch; ++row)
            std::memcpy(out->data() + size_t(row) * width, part.data() + size_t(row) * cw, size_t(cw) * 4);
        return true;
    }
    // Pixels kept in memory spare a read back from the device.
    const uint32_t* kept = KeptPixels(texture);
    if (!kept) {
        // Pixels kept only by the device are read from it.
        GR_D3D_EnsureTexture(texture);
        std::vector<uint32_t> part(size_t(cw) * ch);
        if (!texture->texture || !Device_ReadTexture(texture->texture, x, y, cw, ch, part.data())) return false;
        for (int row = 0; row < ch; ++row)
            std::memcpy(out->data() + size_t(row) * width, part.data() + size_t(row) * cw, size_t(cw) * 4);
        return true;
    }
    for (int row = 0; row < ch; ++row)
        std::memcpy(out->data() + size_t(row) * width, kept + size_t(y + row) * texture->Width() + x, size_t(cw) * 4);
    return true;
}

bool GR_D3D_WriteTextureRect(const uint32_t* pixels, DeviceTexture* texture, int x, int y, int width, int height)
{
    if (!pixels || !texture) return false;
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (width <= 0 || height <= 0) return false;
    int cw = std::min(width, texture->Width() - x), ch = std::min(height, texture->Height() - y);
    // Unlike a read, a write that lies wholly outside the texture fails.
    if (cw <= 0 || ch <= 0) return false;
    GraphicsFlush();
    // The record of opaque texels described the old pixels, so it is cleared before new ones go
    // in.
    texture->opaque = OpaqueTexels{};
    DeviceTexture_Changed(texture);
    // Later reads prefer the kept pixels and would return old content if these were not updated
    // too. Render targets are left out because they are read through the device.
    if (uint32_t* kept = KeptPixels(texture); kept && !texture->renderTarget)
        for (int row = 0; row < ch; ++row)
            std::memcpy(kept + size_t(y + row) * texture->Width() + x, pixels + size_t(row) * width, size_t(cw) * 4);
    GR_D3D_EnsureTexture(texture);
    // The pitch is that of the whole block, not of the clipped part, so each row starts at the
    // right pixel after clipping.
    if (!texture->texture || !Device_UpdateTexture(texture->texture, 0, x, y, cw, ch, pixels, width * 4)) return false;
    texture->flags |= DeviceTexture_Drawn;
    return true;
}

bool GR_D3D_CopyTextureRect(DeviceTexture* destination, int x, int y, DeviceTexture* source, int sourceX, int sourceY,
                            int width, int height)
{
    if (!destination || !source) return false;
    // What is cut from one side moves the other by the same amount. With sourceX = -5, x = 10 and
    // width 20, the copy becomes sourceX 0, x = 15 and width 15.
    if (sourceX < 0) width += sourceX, x -= sourceX, sourceX = 0;
    if (sourceY < 0) height += sourceY, y -= sourceY, sourceY = 0;
    // This runs after the source trim: x = -3 takes 3 columns off the width and moves sourceX 3 to
    // the right.
    if (x < 0) width += x, sourceX -= x, x = 0;
    if (y < 0) height += y, sourceY -= y, y = 0;
    // Clipping to both textures here means neither call below has to cut the block further.
    width = std::min({width, source->Width() - sourceX, destination->Width() - x});
    height = std::min({height, source->Height() - sourceY, destination->Height() - y});
    if (width <= 0 || height <= 0) return false;
    // Going through memory keeps an overlapping copy within one texture correct, as all pixels are
    // read before any is written.
    std::vector<uint32_t> block;
    if (!GR_D3D_ReadTextureRect(source, sourceX, sourceY, width, height, &block)) return false;
    return GR_D3D_WriteTextureRect(block.data(), destination, x, y, width, height);
}
