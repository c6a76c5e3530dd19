// The chunk dispatcher: one constant table of tags, each with the loader of the subsystem that owns it (the
// library table's load column empties those tables before every walk). A tag whose owner has no loader yet
// accepts its chunk unread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/gamefile/ChunkBody.h"

// Reads one chunk; false when the body is corrupt, which fails the load.
using ChunkLoader = bool (*)(const ChunkBody& body);

// Test seam: replaces the loader of a tag a subsystem owns ("SPRT", "ROOM", ...); false for any other tag,
// or for one the dispatcher reads itself (GEN8, OPTN, LANG, GLOB, TPAG) or always skips. Tests only.
bool Chunk_SetLoaderTestSeam(const char* tag, ChunkLoader loader);
// Back to the table's own loaders.
void Chunk_ClearLoadersTestSeam();

struct DataChunk;
// The chunk as the instance library's loaders read it (with the data file's format version).
DataChunk Chunk_ToDataChunk(const ChunkBody& body);

// The walk's own state back to its start: the options' defaults, the languages, the kept chunks.
void Chunk_ResetWalk();

// Walks the chunks into tables the library table's load column has emptied (Runner_ProcessChunks, in the
// shell, runs it first) and binds the compiled game's names. False when the container does not match its
// size, a chunk runs past the end, a tag is unknown or a loader fails.
bool Chunk_ProcessAll(const uint8_t* data, size_t size);
