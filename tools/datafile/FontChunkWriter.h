// Fixture writer for the FONT chunk: font records pointing at TPAG records, their glyph records right after
// each record's offset list, and the 256-entry code table that ends the chunk.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/datafile/SpriteChunkWriter.h"

namespace datafile {

struct FontGlyphDef {
    uint16_t character = 0;
    int16_t x = 0, y = 0, width = 0, height = 0, shift = 0, offset = 0;
    std::vector<std::pair<uint16_t, int16_t>> kerning;
};

struct FontDef {
    bool present = true; // false: an empty slot
    std::string name, face;
    uint32_t size = 12, bold = 0, italic = 0;
    uint32_t firstWord = 32; // bits 16..23 character set, 24..31 anti-aliasing + 1
    uint32_t last = 127;
    FrameRef page;
    float scaleX = 1.0f, scaleY = 1.0f;
    std::vector<FontGlyphDef> glyphs;
};

// The code table: entries 0..127 are the code itself, 128..255 '?' (63).
ChunkWriter& writeFontChunk(DataFileWriter& file, const std::vector<FontDef>& fonts);
ChunkWriter& fillFontChunk(ChunkWriter& chunk, const std::vector<FontDef>& fonts);

} // namespace datafile
