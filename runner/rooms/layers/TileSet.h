// A background's tile-set description, as tile maps read it: the words after the tile size and borders
// are the columns, the frames per tile and the tile count; the two words after the skipped one are the
// frame time in microseconds (low word first); the tile data is the frame table of tile count x frames
// per tile 32-bit entries.
#pragma once
#include <cstdint>

class CBackground;

struct TileSetInfo {
    CBackground* background = nullptr;
    int32_t tileWidth = 0, tileHeight = 0, borderX = 0, borderY = 0;
    int32_t columns = 0, framesPerTile = 0, tileCount = 0;
    int64_t frameTime = 0;
    const uint8_t* frames = nullptr; // tileCount x framesPerTile entries; null when the file does not hold them

    // The tile image of an index in an animation frame; 0 (nothing) for an index outside the table.
    uint32_t ImageOf(uint32_t index, int32_t frame) const;
};

// False when the index names no background.
bool TileSet_Get(int32_t background, TileSetInfo* out);
