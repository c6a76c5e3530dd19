// Fixture writer for the BGND chunk: background records pointing at TPAG records, with the newer format's
// tile-set block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/SpriteChunkWriter.h"

namespace datafile {

struct BackgroundDef {
    bool present = true;
    std::string name;
    bool transparent = false, smooth = false, preload = true;
    FrameRef page;
    // Newer format: the word at +20 and, when above 1, the tile-set block.
    int32_t tileSetVersion = 0;
    int32_t tileWords[7] = {0, 0, 0, 0, 0, 0, 0};
    int32_t tileValues[2] = {0, 0};
    std::vector<uint8_t> tileData;
};

ChunkWriter& writeBackgroundChunk(DataFileWriter& file, const std::vector<BackgroundDef>& backgrounds, bool newerFormat = false);
// The same into a chunk added earlier.
ChunkWriter& fillBackgroundChunk(ChunkWriter& chunk, const std::vector<BackgroundDef>& backgrounds, bool newerFormat = false);

} // namespace datafile
