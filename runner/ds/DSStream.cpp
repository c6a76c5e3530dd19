// Byte stream of the data-structure text form.
#include "runner/ds/DSStream.h"

#include "runner/core/HexText.h"

#include <algorithm>
#include <cstring>

// Holds a byte array and one position shared by reading and writing. Writers go through Put, which
// appends or overwrites at the position, and fixed-size readers go through Take, which fills the
// result with zeros when too few bytes remain. The hexadecimal conversions turn the bytes into
// text and back.
void DSStream::Put(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    if (pos_ == bytes_.size()) {
        bytes_.insert(bytes_.end(), p, p + n);
    } else {
        // Writing 4 bytes at position 6 of 8 extends the array to 10 and overwrites the last two.
        if (bytes_.size() < pos_ + n) bytes_.resize(pos_ + n);
        memcpy(bytes_.data() + pos_, p, n);
    }
    pos_ += n;
}

bool DSStream::Take(void* out, size_t n)
{
    if (Remaining() < n) {
        memset(out, 0, n);
        return false;
    }
    memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
}

void DSStream::WriteString(const char* text)
{
    int32_t n = text ? static_cast<int32_t>(strlen(text)) : 0;
    WriteInteger(n);
    if (n > 0) Put(text, static_cast<size_t>(n));
}

int32_t DSStream::ReadInteger()
{
    // Needs no start value, as Take fills it even when it fails.
    int32_t v;
    Take(&v, 4);
    return v;
}

int64_t DSStream::ReadInt64()
{
    int64_t v;
    Take(&v, 8);
    return v;
}

double DSStream::ReadReal()
{
    double v;
    Take(&v, 8);
    return v;
}

int32_t DSStream::PeekInteger() const
{
    int32_t v = 0;
    if (Remaining() >= 4) memcpy(&v, bytes_.data() + pos_, 4);
    return v;
}

bool DSStream::ReadString(std::string* out)
{
    out->clear();
    int32_t n;
    if (!Take(&n, 4)) {
        pos_ = bytes_.size(); // a count cut short consumes the rest
        return false;
    }
    if (n <= 0) return false;
    // A count of 10 with 6 bytes left takes 6, so a false count cannot read past the end.
    size_t take = std::min(static_cast<size_t>(n), Remaining());
    out->assign(reinterpret_cast<const char*>(bytes_.data() + pos_), take);
    pos_ += take;
    // Text stops at an embedded zero byte, as a C text would.
    out->resize(strnlen(out->c_str(), out->size()));
    return true;
}

std::string DSStream::ConvertToHex() const
{
    // Only the bytes before the position are encoded, two characters each; after plain writing
    // that is the whole stream.
    std::string text(pos_ * 2, '\0');
    Hex_Encode(bytes_.data(), pos_, text.data());
    return text;
}

void DSStream::ConvertFromHex(const char* text)
{
    if (!text || !*text) return;
    bytes_.assign(Hex_PairCount(text), 0);
    Hex_DecodePairs(text, bytes_.size(), bytes_.data());
    pos_ = 0;
}
