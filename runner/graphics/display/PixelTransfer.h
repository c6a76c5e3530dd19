// Pixel transfers between the screen, textures and memory (screen_save, surface_save, surface_copy,
// surface_getpixel_ext and the buffer-surface transfers). Pixels are 32-bit 0xAARRGGBB, rows top first.
// Every transfer flushes the batch first.
#pragma once
#include <cstdint>
#include <vector>

struct DeviceTexture;

// The rectangle of the current target (the back buffer, or the surface set as target), clipped to the target
// size given and to the source; width and height are written back. False when nothing is left to read.
bool GR_D3D_ReadScreenRect(int targetWidth, int targetHeight, int x, int y, int* width, int* height,
                           std::vector<uint32_t>* out);
// width x height pixels starting zeroed; the part inside the texture is copied. False for an empty request
// or a texture that cannot be read.
bool GR_D3D_ReadTextureRect(DeviceTexture* texture, int x, int y, int width, int height, std::vector<uint32_t>* out);
inline bool GR_ReadTextureRect(DeviceTexture* texture, int x, int y, int width, int height, std::vector<uint32_t>* out)
{
    return GR_D3D_ReadTextureRect(texture, x, y, width, height, out);
}
// Writes the part of a width x height block that lies inside the texture.
bool GR_D3D_WriteTextureRect(const uint32_t* pixels, DeviceTexture* texture, int x, int y, int width, int height);
// Copies a rectangle between textures; negative coordinates on either side shrink it.
bool GR_D3D_CopyTextureRect(DeviceTexture* destination, int x, int y, DeviceTexture* source, int sourceX, int sourceY,
                            int width, int height);
