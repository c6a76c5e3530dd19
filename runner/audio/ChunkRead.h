// Reading the sound chunks: little-endian words and NUL-terminated texts at offsets from the file's start.
#pragma once
#include <cstdint>
#include <cstring>

#include "runner/audio/AudioChunks.h"

inline uint32_t Chunk_Word(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The text at a file offset, or null when the offset is 0 or the text leaves the file.
inline const char* Chunk_FileText(const AudioChunk& c, uint32_t at)
{
    if (at == 0 || at >= c.fileSize || !memchr(c.file + at, 0, c.fileSize - at)) return nullptr;
    return reinterpret_cast<const char*>(c.file + at);
}

// The body lies inside the file and holds at least its count word.
inline bool Chunk_BodyFits(const AudioChunk& c) { return c.size >= 4 && c.offset <= c.fileSize && c.size <= c.fileSize - c.offset; }
