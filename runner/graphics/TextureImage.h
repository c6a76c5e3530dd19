// Page-image decoding: the "RAW " pixel block and PNG, both checked against their size before use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum : int { TextureKind_File = 0, TextureKind_ARGB8 = 6, TextureKind_ARGB4 = 11 };

struct DecodedImage {
    int                  width = 0, height = 0;
    int                  kind = TextureKind_ARGB8;  // 6: 32-bit 0xAARRGGBB pixels, 11: 16-bit A4R4G4B4
    std::vector<uint8_t> pixels;                    // rows of width x 4 (or x 2) bytes
};

// Whether the bytes begin a "RAW " block or a PNG.
bool TextureImage_IsRaw(const void* data, size_t size);
bool TextureImage_IsPng(const void* data, size_t size);
// Reads the size (and kind) of a "RAW " block or a PNG from its header; false for a bad header.
bool TextureImage_GetInfo(const void* data, size_t size, int* width, int* height, int* kind);
// Decodes into device-order pixels; false (with a reason) for a short, malformed or refused image.
bool TextureImage_Decode(const void* data, size_t size, DecodedImage* out, const char** reason);
