/*
 * Reads little-endian words out of the data file with checks against its size: the chunk's list
 * yields record offsets, and each offset leads to a record whose first word locates its name.
 */
#include "runner/assets/AssetChunk.h"

#include <cstring>

namespace {
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
} // namespace

bool AssetChunk_RecordOffsets(const AssetChunk& chunk, std::vector<uint32_t>* offsets)
{
    offsets->clear();
    if (!chunk.file || chunk.bodyOffset > chunk.fileSize || chunk.bodySize > chunk.fileSize - chunk.bodyOffset ||
        chunk.bodySize < 4)
        return false;
    const uint8_t* body = chunk.file + chunk.bodyOffset;
    uint32_t count = Word(body);
    // Dividing the space, rather than multiplying the count, cannot overflow: a body of 12 bytes
    // admits (12 - 4) / 4 = 2 slots, so a count of 3 fails.
    if (count > (chunk.bodySize - 4) / 4) return false;
    offsets->resize(count);
    for (uint32_t i = 0; i < count; ++i) (*offsets)[i] = Word(body + 4 + 4 * size_t(i));
    return true;
}

const char* AssetChunk_RecordName(const AssetChunk& chunk, uint32_t recordOffset)
{
    if (chunk.fileSize < 4 || recordOffset > chunk.fileSize - 4) return nullptr;
    uint32_t nameOffset = Word(chunk.file + recordOffset);
    if (nameOffset == 0) return "";
    if (nameOffset >= chunk.fileSize || !memchr(chunk.file + nameOffset, 0, chunk.fileSize - nameOffset)) return nullptr;
    return reinterpret_cast<const char*>(chunk.file + nameOffset);
}
