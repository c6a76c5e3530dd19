// Decoders of the images loaded at run time: PNG (through one shared reader), JPEG and GIF, all to 32-bit
// pixels 0xAARRGGBB, top row first. Every decoder is given outside bytes and their size: a malformed or
// truncated image is a failure of that image (null or false), never a read past the data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Images with more pixels than this are refused before their pixels are allocated.
constexpr int64_t kMaxDecodedPixels = int64_t(1) << 26;

// The shared PNG reader's record.
struct PngReader {
    bool failed = false;
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
    int32_t width = 0, height = 0, bitDepth = 0, colourType = 0;
    std::vector<uint8_t> pixels;     // height rows of rowBytes
    std::vector<uint8_t*> rows;
    size_t rowBytes = 0;
};

// Decodes the reader's data into its pixel block; true on success.
bool ReadPNG(PngReader* reader);
// Reads only the header (size, bit depth, colour type); true on success.
bool ReadPNG_Info(PngReader* reader);

// Pixels (width x 4 bytes per row) owned by the shared reader until PNG_Release; null with -1, -1 on failure.
// A decode still held by the shared reader is returned again. With the scale flag and a texture scale of 2
// or more the image is halved per step of the scale.
const uint32_t* PNG_LoadScaled(const void* data, size_t size, int32_t* width, int32_t* height, bool scale);
void PNG_Release();
// The size from the header alone (divided by the texture scale with the flag); false with -1, -1.
// The texture scale is texture_global_scale's (g_Graphics.textureGlobalScale).
bool PNG_GetSize(const void* data, size_t size, int32_t* width, int32_t* height, bool scale);

// A new array of width x height pixels, or empty on failure (width and height then -1).
std::vector<uint32_t> JPEG_Decode(const void* data, size_t size, int32_t* width, int32_t* height);
// The first image of a GIF over its logical screen, the same way.
std::vector<uint32_t> GIF_Decode(const void* data, size_t size, int32_t* width, int32_t* height);

// Signature checks the loaders choose a decoder by.
bool Image_IsJPEG(const void* data, size_t size);
bool Image_IsGIF(const void* data, size_t size);
bool Image_IsPNG(const void* data, size_t size);
