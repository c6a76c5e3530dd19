// Fixture writer for the SPRT chunk: sprite records (frames pointing at TPAG records, packed masks, the
// extended form).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

// A frame's texture page: a TPAG record label, or none (offset 0).
struct FrameRef {
    bool present = false;
    Label entry;
    static FrameRef none() { return {}; }
    static FrameRef to(const Label& label) { return {true, label}; }
};

struct SpriteDef {
    bool present = true; // false: an empty slot
    std::string name;
    int32_t width = 1, height = 1;
    int32_t bboxLeft = 0, bboxRight = 0, bboxBottom = 0, bboxTop = 0;
    bool transparent = true, smooth = false, preload = true;
    int32_t bboxMode = 0;
    bool precise = false;
    int32_t xOrigin = 0, yOrigin = 0;
    std::vector<FrameRef> frames;
    // Masks as width x height bytes (non-zero = solid), packed by the writer into rows of bits.
    std::vector<std::vector<uint8_t>> masks;
    // Extended form (frame-count word -1): the kind, and in the newer format the playback speed.
    bool extended = false;
    int32_t kind = 0;
    float playbackSpeed = 30.0f;
    // Kind 2: the skeleton block's texts and texture.
    std::string skeletonJson, skeletonAtlas;
    std::vector<uint8_t> skeletonTexture;
    int32_t skeletonTextureWidth = 0, skeletonTextureHeight = 0;
};

// Adds a SPRT chunk; `newerFormat` writes the playback speed and the kind-0 frame count of extended records.
ChunkWriter& writeSpriteChunk(DataFileWriter& file, const std::vector<SpriteDef>& sprites, bool newerFormat = false);
// The same into a chunk added earlier (a SPRT placed before the TPAG chunk its frames point into).
ChunkWriter& fillSpriteChunk(ChunkWriter& chunk, const std::vector<SpriteDef>& sprites, bool newerFormat = false);

} // namespace datafile
