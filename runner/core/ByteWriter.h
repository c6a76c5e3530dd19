// A little-endian byte writer over a growing vector, with a position that can be moved back to patch a
// field written earlier (counts and lengths written last).
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

class ByteWriter {
public:
    std::vector<uint8_t> bytes;
    size_t position = 0;

    void Clear()
    {
        bytes.clear();
        position = 0;
    }
    void Raw(const void* data, size_t n)
    {
        if (position + n > bytes.size()) bytes.resize(position + n);
        if (n) std::memcpy(bytes.data() + position, data, n);
        position += n;
    }
    void U32(uint32_t v)
    {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        Raw(b, 4);
    }
    void S32(int32_t v) { U32(uint32_t(v)); }
    void U64(uint64_t v)
    {
        U32(uint32_t(v));
        U32(uint32_t(v >> 32));
    }
    void F32(float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    void F64(double v)
    {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        U64(u);
    }
    size_t Size() const { return bytes.size(); }
    // Overwrites a u32 at an earlier offset; the position stays.
    void PatchU32(size_t at, uint32_t v)
    {
        size_t keep = position;
        position = at;
        U32(v);
        position = keep;
    }
};

// A counted list: a u32 0 now, the real count patched in by Finish.
struct CountedList {
    ByteWriter& out;
    size_t at;
    uint32_t count = 0;
    explicit CountedList(ByteWriter& w) : out(w), at(w.position) { w.U32(0); }
    void Finish() { out.PatchU32(at, count); }
};
