// The chunk dispatcher: one table of tags, each handed to the loader of the subsystem that owns it.
//
// A subsystem fills its table entry with Chunk_SetLoader (at start-up, before the walk); an entry that
// no one has filled yet accepts its chunk unread. An entry may also name a reset that empties the
// subsystem's table before every walk (run in the fixed order the walk needs).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/shell/ChunkBody.h"

// Reads one chunk; false when the body is corrupt, which fails the load.
using ChunkLoader = bool (*)(const ChunkBody& body);
using ChunkReset = void (*)();

// Fills the entry of a tag the table knows ("SPRT", "ROOM", ...); false for any other tag, or for one
// the dispatcher reads itself (GEN8, OPTN, LANG, GLOB, TPAG) or always skips.
bool Chunk_SetLoader(const char* tag, ChunkLoader loader, ChunkReset reset = nullptr);
// Back to the table as built (tests).
void Chunk_ClearLoaders();

// What the walk keeps of the chunks it reads itself.
struct WalkState {
    std::vector<int32_t> globalInitCodes; // GLOB: code indices
    ChunkBody texturePages;               // TPAG: kept as it is (size 0: none)
};
extern WalkState g_Walk;

// Resets the asset tables, walks the chunks and binds the compiled game's names. False when the
// container does not match its size, a chunk runs past the end, a tag is unknown or a loader fails.
bool Runner_ProcessChunks(const uint8_t* data, size_t size);
