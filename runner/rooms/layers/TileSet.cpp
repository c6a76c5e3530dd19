// Reading a background's tile-set words, with the frame table checked against the data it lies in.
#include "runner/rooms/layers/TileSet.h"

#include <cstring>

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"

// Gathers a background's tile-set words into a TileSetInfo that later answers which image an index
// shows in a frame. The other fields are filled even when the frame table is refused.
bool TileSet_Get(int32_t index, TileSetInfo* out)
{
    CBackground* background = Background_Get(index);
    if (!background) return false;
    TileSetInfo info;
    info.background = background;
    info.tileWidth = background->tileWidth, info.tileHeight = background->tileHeight;
    info.borderX = background->tileBorderX, info.borderY = background->tileBorderY;
    info.columns = background->tileWords[0];
    info.framesPerTile = background->tileWords[1];
    info.tileCount = background->tileWords[2];
    // Both halves go through uint32_t so that a negative low word cannot spread its sign into the
    // high half.
    info.frameTime = int64_t(uint64_t(uint32_t(background->tileValues[0])) | uint64_t(uint32_t(background->tileValues[1])) << 32);
    if (info.framesPerTile > 0 && info.tileCount > 0 && background->tileData) {
        uint64_t bytes = uint64_t(info.tileCount) * uint64_t(info.framesPerTile) * 4u;
        // A table larger than its data leaves frames null, and ImageOf then returns 0.
        if (bytes <= background->tileDataSize) info.frames = background->tileData;
    }
    *out = info;
    return true;
}

// With 2 frames per tile, index 5 in frame 1 is entry 11, at byte 44.
uint32_t TileSetInfo::ImageOf(uint32_t index, int32_t frame) const
{
    if (!frames || index >= uint32_t(tileCount) || frame < 0 || frame >= framesPerTile) return 0;
    uint32_t entry;
    std::memcpy(&entry, frames + (uint64_t(index) * uint64_t(framesPerTile) + uint64_t(frame)) * 4u, 4);
    return entry;
}
