// Fixture writers for the texture chunks: TPAG (texture-page entries) and TXTR (page images).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

// One TPAG record: the 11 int16 fields of a texture-page entry.
struct TexturePageEntryDef {
    int16_t sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    int16_t targetX = 0, targetY = 0, targetWidth = 0, targetHeight = 0;
    int16_t boundingWidth = 0, boundingHeight = 0;
    int16_t page = 0;
};

// Writes TPAG and returns the labels of the records (sprites and backgrounds point at them).
std::vector<Label> writeTexturePageChunk(DataFileWriter& file, const std::vector<TexturePageEntryDef>& entries);

struct TexturePageImageDef {
    uint32_t flags = 0;
    std::vector<uint8_t> image; // a PNG or a "RAW " block
};

ChunkWriter& writeTextureChunk(DataFileWriter& file, const std::vector<TexturePageImageDef>& pages);

// A "RAW " block of 8-bit RGBA pixels given as R, G, B, A bytes.
std::vector<uint8_t> RawRgbaBlock(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba);

} // namespace datafile
