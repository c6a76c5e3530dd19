// Pixel transfers between byte buffers and surfaces, and the two built-ins over them.
#include "runner/graphics/surface/BufferSurface.h"

#include <cstring>
#include <string>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/display/PixelTransfer.h"
#include "runner/graphics/surface/Surface.h"

namespace {

// The surface's texture and size when its pixels, rows `rowGap` bytes apart, fit in the buffer from the offset.
DeviceTexture* Fitting(const IBuffer* buffer, int surface, int32_t offset, int32_t rowGap, int* width, int* height)
{
    Surface* s = Surface_Find(surface);
    // A negative offset would place rows before the buffer's data, and a negative gap would make
    // them overlap, so both are refused.
    if (!buffer || !s || offset < 0 || rowGap < 0) return nullptr;
    *width = Surface_GetWidth(surface);
    *height = Surface_GetHeight(surface);
    if (*width <= 0 || *height <= 0) return nullptr;
    // Sizes are worked out in 64 bits, so a large surface cannot wrap round and pass the test
    // below.
    int64_t row = int64_t(*width) * 4;
    // No gap is counted after the last row. A 4 by 3 surface at offset 16 with a gap of 8 ends at
    // 16 + 48 + 16 = 80.
    int64_t end = offset + row * *height + int64_t(rowGap) * (*height - 1);
    if (end > buffer->size) return nullptr;
    return Texture_GetDeviceTexture(s->textureId);
}

} // namespace

void IBuffer_GetSurface(IBuffer* buffer, int surface, int32_t offset, int32_t rowGap)
{
    int width = 0, height = 0;
    DeviceTexture* texture = Fitting(buffer, surface, offset, rowGap, &width, &height);
    std::vector<uint32_t> pixels;
    // A texture from Fitting also means that the buffer is not null and every row fits. If reading
    // fails, the buffer is left untouched.
    if (!texture || !GR_D3D_ReadTextureRect(texture, 0, 0, width, height, &pixels)) return;
    size_t row = size_t(width) * 4;
    int64_t at = offset;
    for (int y = 0; y < height; ++y) {
        // The pixels read back are packed without gaps, so only the buffer side steps over rowGap;
        // the bytes in the gaps keep their values.
        memcpy(buffer->data + at, pixels.data() + size_t(y) * width, row);
        at += int64_t(row) + rowGap;
    }
    // The loop also added a gap after the last row; taking it off gives the same end as in
    // Fitting, here 88 - 8 = 80 for the example there.
    int64_t end = at - rowGap;
    // The used size only grows, so writing near the start does not cut off data further on.
    if (end > buffer->usedSize) buffer->usedSize = int32_t(end);
}

void IBuffer_SetSurface(IBuffer* buffer, int surface, int32_t offset)
{
    int width = 0, height = 0;
    DeviceTexture* texture = Fitting(buffer, surface, offset, 0, &width, &height);
    if (!texture) return;
    std::vector<uint32_t> pixels(size_t(width) * height);
    // Fitting tested against the buffer's full size, not its used size, so bytes beyond the used
    // part are copied as well.
    memcpy(pixels.data(), buffer->data + offset, pixels.size() * 4);
    GR_D3D_WriteTextureRect(pixels.data(), texture, 0, 0, width, height);
}

namespace {

// The buffer and surface of a transfer's arguments, or null after the built-in's error.
IBuffer* Checked(const ScriptValue* args, const char* name)
{
    IBuffer* buffer = Buffer_Get(Arg_GetInt32(args, 0));
    std::string prefix = std::string("Error in ") + name + "(): ";
    // The buffer is tested first, so when both arguments are wrong only the buffer error is
    // reported.
    if (!buffer) {
        Error_ReportRuntime((prefix + "Illegal Buffer Index").c_str(), false);
        return nullptr;
    }
    if (!Surface_Exists(Arg_GetInt32(args, 1))) {
        Error_ReportRuntime((prefix + "surface does not exist").c_str(), false);
        return nullptr;
    }
    return buffer;
}

GFX_BUILTIN(F_BUFFER_Get_Surface)
{
    // With too few arguments the call ends silently, before any argument is read.
    if (argc < 5) return;
    IBuffer* buffer = Checked(args, "buffer_get_surface");
    if (buffer) IBuffer_GetSurface(buffer, Arg_GetInt32(args, 1), Arg_GetInt32(args, 3), Arg_GetInt32(args, 4));
}

GFX_BUILTIN(F_BUFFER_Set_Surface)
{
    if (argc < 5) return;
    IBuffer* buffer = Checked(args, "buffer_set_surface");
    // Only the offset is passed on, as IBuffer_SetSurface reads rows without gaps.
    if (buffer) IBuffer_SetSurface(buffer, Arg_GetInt32(args, 1), Arg_GetInt32(args, 3));
}

const BuiltinRegistration kBufferSurfaceBuiltins[] = {
    {"buffer_get_surface", F_BUFFER_Get_Surface, 5, 0},
    {"buffer_set_surface", F_BUFFER_Set_Surface, 5, 0},
};

} // namespace

void InitBufferSurfaceFunctions() { Code_Function_AddTable(kBufferSurfaceBuiltins); }
