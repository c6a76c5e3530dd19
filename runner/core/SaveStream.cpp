// Save streams: typed little-endian fields over a byte vector.
#include "runner/core/SaveStream.h"

#include <cstring>

// Turns typed values into bytes and back, least significant byte first whatever the host's own
// order. Written fields all end in Put, numbers going through WriteU32 as 32-bit words. Reading
// mirrors this through Take, except for text, which is scanned for its closing zero. Fields carry
// no type mark, so they must be read in the order and with the types they were written.
void SaveWriter::Put(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
}

void SaveWriter::WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }

void SaveWriter::WriteU32(uint32_t v)
{
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    Put(b, 4);
}

void SaveWriter::WriteF32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    WriteU32(bits);
}

void SaveWriter::WriteF64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    WriteU32(static_cast<uint32_t>(bits));
    WriteU32(static_cast<uint32_t>(bits >> 32));
}

void SaveWriter::WriteString(const char* text)
{
    if (!text) text = "\x04";
    Put(text, std::strlen(text) + 1);
}

bool SaveReader::Take(void* out, size_t n)
{
    // Compared with the bytes left, since pos_ + n could wrap; pos_ never passes size_, so the
    // subtraction cannot.
    if (failed_ || n > size_ - pos_) {
        failed_ = true;
        std::memset(out, 0, n);
        return false;
    }
    std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool SaveReader::ReadU32(uint32_t* out)
{
    uint8_t b[4];
    bool ok = Take(b, 4);
    *out = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return ok;
}

bool SaveReader::ReadI32(int32_t* out)
{
    uint32_t v;
    bool ok = ReadU32(&v);
    *out = static_cast<int32_t>(v);
    return ok;
}

bool SaveReader::ReadF32(float* out)
{
    uint32_t bits;
    bool ok = ReadU32(&bits);
    std::memcpy(out, &bits, 4);
    return ok;
}

bool SaveReader::ReadF64(double* out)
{
    uint32_t lo, hi;
    bool ok = ReadU32(&lo);
    // The read stands before ok so that it runs even after the first one failed; otherwise hi
    // would be used unset.
    ok = ReadU32(&hi) && ok;
    uint64_t bits = uint64_t(lo) | uint64_t(hi) << 32;
    std::memcpy(out, &bits, 8);
    return ok;
}

bool SaveReader::ReadString(std::string* out)
{
    out->clear();
    if (failed_) return false;
    const void* end = std::memchr(data_ + pos_, 0, size_ - pos_);
    if (!end) {
        failed_ = true;
        return false;
    }
    size_t n = static_cast<const uint8_t*>(end) - (data_ + pos_);
    out->assign(reinterpret_cast<const char*>(data_ + pos_), n);
    // Steps over the closing zero too: "abc" moves the position by 4.
    pos_ += n + 1;
    return true;
}
