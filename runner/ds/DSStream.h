// Byte stream of the data-structure text form: little-endian fields and their upper-case hexadecimal text.
// Reads past the end give 0 (and no text) without moving the position, so short or hostile texts read safely.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DSStream {
public:
    void WriteInteger(int32_t v) { Put(&v, 4); }
    void WriteInt64(int64_t v) { Put(&v, 8); }
    void WriteReal(double v) { Put(&v, 8); }
    // The byte count, then the bytes (no terminator); none writes the count 0.
    void WriteString(const char* text);

    int32_t ReadInteger();
    int64_t ReadInt64();
    double ReadReal();
    // Reads the count and up to that many bytes; false for a count of 0 (no text).
    bool ReadString(std::string* out);
    // The next int32 without moving; 0 when fewer than 4 bytes are left.
    int32_t PeekInteger() const;

    // Gives up on the rest of the data: every later read sees the end.
    void Exhaust() { pos_ = bytes_.size(); }
    size_t Remaining() const { return bytes_.size() - pos_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

    std::string ConvertToHex() const;
    // Decodes as many leading character pairs as the text has pairs of hexadecimal digits; position 0.
    void ConvertFromHex(const char* text);

private:
    void Put(const void* data, size_t n);
    bool Take(void* out, size_t n);
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};
