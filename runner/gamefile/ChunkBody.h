// One chunk of the loaded data file, and bounds-checked little-endian reads of its words and strings.
//
// Every read names an offset inside the body (or, for strings, inside the whole file) and is checked
// against those bounds first; a read that does not fit answers 0 (or no text) and marks the reader failed,
// so a loader reads its fields and checks `ok()` once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

struct ChunkBody {
    const uint8_t* file = nullptr; // the whole data file (offsets inside bodies count from its first byte)
    size_t fileSize = 0;
    size_t offset = 0;             // where the body starts in the file
    size_t size = 0;               // body length in bytes
    char tag[5] = {};
    const uint8_t* data() const { return file + offset; }
    bool operator==(const ChunkBody&) const = default;
};

class ChunkReader {
public:
    explicit ChunkReader(const ChunkBody& body) : body_(body) {}

    bool ok() const { return ok_; }
    bool fits(size_t at, size_t width) const { return at <= body_.size && width <= body_.size - at; }

    uint8_t u8(size_t at) { return fits(at, 1) ? body_.data()[at] : fail<uint8_t>(); }
    uint16_t u16(size_t at) { return fits(at, 2) ? uint16_t(body_.data()[at] | body_.data()[at + 1] << 8) : fail<uint16_t>(); }
    uint32_t u32(size_t at) { return fits(at, 4) ? Word(body_.data() + at) : fail<uint32_t>(); }
    int32_t i32(size_t at) { return static_cast<int32_t>(u32(at)); }
    uint64_t u64(size_t at) { return fits(at, 8) ? uint64_t(Word(body_.data() + at)) | uint64_t(Word(body_.data() + at + 4)) << 32 : fail<uint64_t>(); }
    float f32(size_t at)
    {
        uint32_t bits = u32(at);
        float value;
        memcpy(&value, &bits, 4);
        return value;
    }

    // The NUL-terminated text at a file offset read from the body at `at`: none for offset 0; an offset
    // outside the file, or a text that runs to the file's end without its NUL, fails the reader.
    const char* string(size_t at) { return FileString(u32(at)); }
    const char* FileString(uint32_t fileOffset)
    {
        if (fileOffset == 0) return nullptr;
        if (fileOffset >= body_.fileSize || !memchr(body_.file + fileOffset, 0, body_.fileSize - fileOffset)) {
            ok_ = false;
            return nullptr;
        }
        return reinterpret_cast<const char*>(body_.file + fileOffset);
    }

    static uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

private:
    template <typename T>
    T fail()
    {
        ok_ = false;
        return T{};
    }
    const ChunkBody& body_;
    bool ok_ = true;
};
