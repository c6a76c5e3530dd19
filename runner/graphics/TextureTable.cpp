// The texture table: ids, the entries' sizes and reciprocals, creation from pixels, images and pages.
#include "runner/graphics/TextureTable.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/bitmap/Bitmap32.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/texture/PageDecode.h"

#include <memory>
#include <vector>

namespace {

// Hands out integer ids for device textures and keeps beside each one the image size and the
// factors that turn pixels into texture coordinates. The creation functions obtain a device
// texture first and then pass it to Store, which takes a free slot and marks it valid. Lookups
// check the id here, so a bad or deleted one gives null or a neutral value. Deleting frees the
// device texture but leaves the slot, whose id a later creation may reuse.
bool Valid(int id) { return id >= 0 && size_t(id) < g_Graphics.textures.size() && g_Graphics.textures[id] && g_Graphics.textures[id]->valid; }

// Needs a non-null record, which the callers check. Width and height are the image's, the
// reciprocals the device texture's: a 300-pixel image in a 512-pixel texture stores 300 and 1/512.
int Store(DeviceTexture* record, int width, int height)
{
    // The slot is not reserved until `valid` is set below; a second Texture_Alloc before that
    // could return the same id.
    int id = Texture_Alloc();
    Texture* t = g_Graphics.textures[id].get();
    *t = Texture{};
    t->texture = record;
    t->width = int16_t(width);
    t->height = int16_t(height);
    t->oneOverWidth = 1.0f / float(record->Width());
    t->oneOverHeight = 1.0f / float(record->Height());
    t->valid = true;
    return id;
}
int LoadPage(const void* image, size_t size, uint32_t, PageDecodeJob* decoded)
{
    TextureImageInfo info;
    // The page image lies in the data file, which outlives the page's texture (Texture_ForgetPageImages).
    DeviceTexture* record = GR_D3D_CreateTextureFromMemory(image, size, &info, 0, decoded, true);
    if (!record) return -1;
    // The image sits in the top-left of a larger texture: reciprocals of the device texture's size.
    return Store(record, info.width, info.height);
}
} // namespace

// Returns the lowest free slot, so an id kept after Texture_Delete can come to name a different
// texture. Every slot in the table holds an object, valid or not, which the scan relies on.
int Texture_Alloc()
{
    for (size_t i = 0; i < g_Graphics.textures.size(); ++i)
        if (!g_Graphics.textures[i]->valid) return int(i);
    g_Graphics.textures.push_back(std::make_unique<Texture>());
    return int(g_Graphics.textures.size() - 1);
}

int Texture_Create(int width, int height, const void* data, size_t size)
{
    if (!data || width <= 0 || height <= 0) return -1;
    TextureImageInfo info;
    // The byte count alone decides: 16 bytes for a 2 x 2 texture are taken as pixels, any other
    // count as an encoded image. The recorded size is the caller's in both cases, not the one
    // found in the image.
    DeviceTexture* record = size == size_t(width) * height * 4
                                ? GR_D3D_CreateTextureFromPixels(static_cast<const uint32_t*>(data), width, height, &info)
                                : GR_D3D_CreateTextureFromMemory(data, size, &info, 6);
    if (!record) return -1;
    return Store(record, width, height);
}

int Texture_CreateFromImage(const void* data, size_t size, int32_t* width, int32_t* height)
{
    if (!data || size == 0) return -1;
    TextureImageInfo info;
    DeviceTexture* record = GR_D3D_CreateTextureFromMemory(data, size, &info, 6);
    if (!record) return -1;
    // The size is reported only after the texture exists; on failure the caller's variables keep
    // their values.
    if (width) *width = info.width;
    if (height) *height = info.height;
    return Store(record, info.width, info.height);
}

int Texture_CreateFromBitmap(const CBitmap32* bitmap)
{
    if (!bitmap || !bitmap->IsValid()) return -1;
    return Texture_Create(bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetBits(), bitmap->GetByteSize());
}

// From here on the table owns the record, and Texture_Delete will free it.
int Texture_AddDeviceTexture(DeviceTexture* record, int width, int height)
{
    if (!record || width <= 0 || height <= 0) return -1;
    int id = Store(record, width, height);
    // Replaces the reciprocals Store took from the record with ones for the given size, so the
    // whole width counts as used: 640 x 1/640 makes Texture_GetWidth 1.
    g_Graphics.textures[id]->oneOverWidth = 1.0f / float(width);
    g_Graphics.textures[id]->oneOverHeight = 1.0f / float(height);
    return id;
}

int Texture_CreateBlank(int width, int height, bool renderTarget, bool withDepth, int specialKind)
{
    // A depth-stencil is asked for only together with a render target; withDepth alone has no
    // effect.
    int flags = renderTarget ? (withDepth ? 10 : 2) : 0;
    int kind = specialKind == 1 ? 12 : specialKind == 2 ? 13 : 6;
    DeviceTexture* record = GR_D3D_CreateTexture(width, height, flags, kind);
    if (record) return Store(record, width, height);
    // The device made nothing, but the caller still gets a valid id with the requested size.
    // Texture_Exists is therefore true for it, and users have to test Texture_GetDeviceTexture for
    // null before drawing.
    int id = Texture_Alloc();
    Texture* t = g_Graphics.textures[id].get();
    *t = Texture{};
    t->width = int16_t(width);
    t->height = int16_t(height);
    t->valid = true;
    return id;
}

int Texture_CreateFromAlpha8(int width, int height, const uint8_t* alpha)
{
    if (!alpha || width <= 0 || height <= 0) return -1;
    std::vector<uint32_t> pixels(size_t(width) * height);
    // The colour is full white and the byte becomes the alpha: 0x80 gives 0x80FFFFFF.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint32_t(alpha[i]) << 24 | 0xFFFFFFu;
    DeviceTexture* record = GR_D3D_CreateTexture(width, height, 0, 6);
    if (!record) return -1;
    int id = Store(record, width, height);
    // The texture is already in the table, so a failed upload is undone through Texture_Delete,
    // which frees both the device texture and the slot.
    if (!GR_D3D_UploadPixels(record, 0, width, height, pixels.data())) {
        Texture_Delete(id);
        return -1;
    }
    return id;
}

// The device keeps every texture resident: preloading and priorities have nothing to change.
void Texture_Preload(int id) { (void)id; }
void Texture_SetPriority(int id, int priority) { (void)id, (void)priority; }

int Texture_LoadPage(const void* image, size_t size, uint32_t flags)
{
    return LoadPage(image, size, flags, nullptr);
}

// Takes the image address and size from the job, which must not be null.
int Texture_LoadDecodedPage(PageDecodeJob* decoded, uint32_t flags)
{
    return LoadPage(decoded->data, decoded->size, flags, decoded);
}

bool Texture_Exists(int id) { return Valid(id); }
int Texture_Count() { return int(g_Graphics.textures.size()); }
// The entries are allocated one by one, so the returned pointer survives growth of the table, but
// not Texture_FreeAll. After a delete the same object may describe another texture.
Texture* Texture_Get(int id) { return Valid(id) ? g_Graphics.textures[id].get() : nullptr; }
DeviceTexture* Texture_GetDeviceTexture(int id) { return Valid(id) ? g_Graphics.textures[id]->texture : nullptr; }

void Texture_Delete(int id)
{
    // Makes a repeated delete harmless: the first one clears `valid`, and the second returns here
    // before freeing anything.
    if (!Valid(id)) return;
    GR_D3D_FreeTexture(g_Graphics.textures[id]->texture);
    g_Graphics.textures[id]->texture = nullptr;
    g_Graphics.textures[id]->valid = false;
}

// With a 300-pixel image in a 512-pixel texture this is 300/512, about 0.586, the right edge of
// the image in texture coordinates.
float Texture_GetWidth(int id) { return Valid(id) ? float(g_Graphics.textures[id]->width) * g_Graphics.textures[id]->oneOverWidth : 1.0f; }
float Texture_GetHeight(int id) { return Valid(id) ? float(g_Graphics.textures[id]->height) * g_Graphics.textures[id]->oneOverHeight : 1.0f; }

void Texture_FreeAll()
{
    g_Graphics.textures.clear();
}

// Device textures have to go first, while the table still holds their pointers; clearing it
// earlier would leave them unreachable. Texture_Delete never shrinks the table, so the index loop
// visits every slot.
void Texture_Shutdown()
{
    for (size_t i = 0; i < g_Graphics.textures.size(); ++i) Texture_Delete(int(i));
    Texture_FreeAll();
    Surface_FreeAll();
}
