// The texture table: integer texture ids over device textures, with the image size and the reciprocals of
// the device texture's size (u = pixels x reciprocal).
#pragma once
#include <cstddef>
#include <cstdint>

struct DeviceTexture;
struct PageDecodeJob;
class CBitmap32;

struct Texture {
    DeviceTexture* texture = nullptr;
    int16_t        width = 0, height = 0;
    float          oneOverWidth = 1.0f, oneOverHeight = 1.0f;
    bool           valid = false;
};

int            Texture_Alloc();
// Raw 32-bit pixels when size == width x height x 4, else an encoded image; -1 when nothing could be made.
int            Texture_Create(int width, int height, const void* data, size_t size);
// An encoded image (PNG or "RAW ") as a texture, the image kept (as a copy) to make it from; its size in
// `width` and `height`; -1 for a bad image.
int            Texture_CreateFromImage(const void* data, size_t size, int32_t* width, int32_t* height);
// A texture of a bitmap's size and pixels; -1 for a null or empty bitmap.
int            Texture_CreateFromBitmap(const CBitmap32* bitmap);
int            Texture_AddDeviceTexture(DeviceTexture* record, int width, int height);
// An empty texture (render target, with a depth-stencil, special kinds 1 and 2 ask for formats 12 and 13).
// Always an id; its device texture is null (reciprocals 1) when the device refused to make it.
int            Texture_CreateBlank(int width, int height, bool renderTarget, bool withDepth, int specialKind);
// Each byte of the map becomes a white pixel with that alpha; -1 when it cannot be made.
int            Texture_CreateFromAlpha8(int width, int height, const uint8_t* alpha);
void           Texture_Preload(int id);
void           Texture_SetPriority(int id, int priority);
// A page image of the data file (PNG or "RAW "); size is an upper bound. -1 for a bad image. The image is
// kept where it lies (the data file, a built-in table), so that memory must outlive the texture.
int            Texture_LoadPage(const void* image, size_t size, uint32_t flags);
// Texture_LoadPage with the image's decoding already done (PageDecode_Run).
int            Texture_LoadDecodedPage(PageDecodeJob* decoded, uint32_t flags);
bool           Texture_Exists(int id);
// The number of texture ids in the table (ids 0 up to it, some of them possibly free).
int            Texture_Count();
Texture*       Texture_Get(int id);
DeviceTexture* Texture_GetDeviceTexture(int id);
void           Texture_Delete(int id);
// The used fraction of the device texture: width x its reciprocal (1 for a bad id).
float          Texture_GetWidth(int id);
float          Texture_GetHeight(int id);
// Frees the table without touching device textures.
void           Texture_FreeAll();
// Frees every valid entry's device texture, then the table, and empties the surface table.
void           Texture_Shutdown();
