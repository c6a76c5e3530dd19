// Save streams: a growable little-endian byte writer and a bounds-checked reader for the saved-game forms.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Appends typed fields at the end of its bytes.
class SaveWriter {
public:
    void WriteI32(int32_t v);
    void WriteU32(uint32_t v);
    void WriteF32(float v);
    void WriteF64(double v);
    // The text's bytes and a terminating 0; a null text is stored as the one-character text "\x04".
    void WriteString(const char* text);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    void Put(const void* data, size_t n);
    std::vector<uint8_t> bytes_;
};

// Reads typed fields from a byte range it does not own. A read past the end fails, yields 0 (or the
// empty text) and leaves the reader failed: every later read fails too, so callers may check once.
class SaveReader {
public:
    SaveReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ReadI32(int32_t* out);
    bool ReadU32(uint32_t* out);
    bool ReadF32(float* out);
    bool ReadF64(double* out);
    bool ReadString(std::string* out);

    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ >= size_; }
    size_t Position() const { return pos_; }

private:
    bool Take(void* out, size_t n);
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// One field at a time over a reader, for the saved-game forms: the value read, or 0 once the reader failed
// (its failure state carries through every read, so a form checks once at its end).
struct SaveFields {
    SaveReader& in;
    int32_t I32()
    {
        int32_t v = 0;
        in.ReadI32(&v);
        return v;
    }
    bool Flag() { return I32() != 0; }
    float F32()
    {
        float v = 0;
        in.ReadF32(&v);
        return v;
    }
};
