// Bounds-checked reads of 32-bit little-endian words and texts at absolute offsets of a loaded data file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runner/instance/ObjectLoad.h"

class ChunkWords {
public:
    explicit ChunkWords(const DataChunk& chunk) : data_(chunk.file), size_(chunk.fileSize) {}

    bool U32(size_t offset, uint32_t* out) const
    {
        if (!data_ || offset > size_ || size_ - offset < 4) return false;
        const uint8_t* p = data_ + offset;
        *out = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        return true;
    }
    bool I32(size_t offset, int32_t* out) const
    {
        uint32_t v;
        if (!U32(offset, &v)) return false;
        *out = static_cast<int32_t>(v);
        return true;
    }
    bool F32(size_t offset, float* out) const
    {
        uint32_t v;
        if (!U32(offset, &v)) return false;
        std::memcpy(out, &v, 4);
        return true;
    }
    // A NUL-terminated text at the offset; null for offset 0 or a text that runs off the file.
    const char* Text(uint32_t offset) const
    {
        if (!data_ || offset == 0 || offset >= size_) return nullptr;
        if (!std::memchr(data_ + offset, 0, size_ - offset)) return nullptr;
        return reinterpret_cast<const char*>(data_ + offset);
    }
    // Whether count words from the offset lie inside the file.
    bool Fits(size_t offset, uint64_t count) const { return data_ && offset <= size_ && (size_ - offset) / 4 >= count; }

private:
    const uint8_t* data_;
    size_t size_;
};

// A chunk body that starts with a count and that many words inside the body: the count, or false.
inline bool ChunkWords_ListCount(const DataChunk& chunk, uint32_t* count)
{
    ChunkWords words{chunk};
    if (chunk.bodySize < 4 || !words.U32(chunk.bodyOffset, count)) return false;
    return (chunk.bodySize - 4) / 4 >= *count && words.Fits(chunk.bodyOffset + 4, *count);
}
