// The data file's container walk, every header and length checked against the data's end.
#include "runner/gamefile/ChunkWalker.h"

#include <cstring>

// Checks the outer header, then steps through the tagged chunks and hands each body to the
// callback as a view into the caller's bytes, so those bytes must outlive any body the callback
// keeps.
bool Chunk_HasFormHeader(const uint8_t* data, size_t size)
{
    return size >= 4 && (memcmp(data, "FORM", 4) == 0 || memcmp(data, "MROF", 4) == 0);
}

ChunkWalkResult Chunk_Walk(const uint8_t* data, size_t size, const std::function<void(const ChunkBody&)>& visit)
{
    if (size < 8 || !Chunk_HasFormHeader(data, size)) return ChunkWalkResult::NotContainer;
    if (uint64_t(ChunkReader::Word(data + 4)) + 8 != size) return ChunkWalkResult::NotContainer;
    size_t at = 8;
    while (at < size) {
        if (size - at < 8) return ChunkWalkResult::Truncated;
        uint32_t length = ChunkReader::Word(data + at + 4);
        // At least 8 bytes remain here, so this subtraction cannot wrap, whereas at + 8 + length
        // could where size_t has 32 bits.
        if (length > size - at - 8) return ChunkWalkResult::Truncated;
        ChunkBody body;
        body.file = data;
        body.fileSize = size;
        body.offset = at + 8;
        body.size = length;
        memcpy(body.tag, data + at, 4);
        body.tag[4] = 0;
        visit(body);
        at += 8 + size_t(length);
    }
    return ChunkWalkResult::Walked;
}
