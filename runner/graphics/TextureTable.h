// The texture table: integer texture ids over device textures, with the image size and the reciprocals of
// the device texture's size (u = pixels x reciprocal).
#pragma once
#include <cstddef>
#include <cstdint>

struct DeviceTexture;

struct Texture {
    DeviceTexture* texture = nullptr;
    int16_t        width = 0, height = 0;
    float          oneOverWidth = 1.0f, oneOverHeight = 1.0f;
    bool           valid = false;
};

int            Texture_Alloc();
// Raw 32-bit pixels when size == width x height x 4, else an encoded image; -1 when nothing could be made.
int            Texture_Create(int width, int height, const void* data, size_t size);
int            Texture_AddDeviceTexture(DeviceTexture* record, int width, int height);
// A page image of the data file (PNG or "RAW "); size is an upper bound. -1 for a bad image.
int            Texture_LoadPage(const void* image, size_t size, uint32_t flags);
bool           Texture_Exists(int id);
Texture*       Texture_Get(int id);
DeviceTexture* Texture_GetDeviceTexture(int id);
void           Texture_Delete(int id);
// The used fraction of the device texture: width x its reciprocal (1 for a bad id).
float          Texture_GetWidth(int id);
float          Texture_GetHeight(int id);
// Frees the table without touching device textures.
void           Texture_FreeAll();
// Frees every valid entry's device texture, then the table.
void           Texture_Shutdown();
