// Byte stream of the data-structure text form.
#include "runner/ds/DSStream.h"

#include <algorithm>
#include <cstring>

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

void DSStream::Put(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    if (pos_ == bytes_.size()) {
        bytes_.insert(bytes_.end(), p, p + n);
    } else {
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
    size_t take = std::min(static_cast<size_t>(n), Remaining());
    out->assign(reinterpret_cast<const char*>(bytes_.data() + pos_), take);
    pos_ += take;
    // Text stops at an embedded zero byte, as a C text would.
    out->resize(strnlen(out->c_str(), out->size()));
    return true;
}

std::string DSStream::ConvertToHex() const
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(pos_ * 2);
    for (size_t i = 0; i < pos_; ++i) {
        text.push_back(kDigits[bytes_[i] >> 4]);
        text.push_back(kDigits[bytes_[i] & 15]);
    }
    return text;
}

void DSStream::ConvertFromHex(const char* text)
{
    if (!text || !*text) return;
    size_t pairs = 0, length = strlen(text);
    for (size_t i = 0; i + 1 < length; i += 2)
        if (HexDigit(text[i]) >= 0 && HexDigit(text[i + 1]) >= 0) ++pairs;
    bytes_.assign(pairs, 0);
    for (size_t i = 0; i < pairs; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        bytes_[i] = static_cast<uint8_t>(((hi < 0 ? 0 : hi) << 4) | (lo < 0 ? 0 : lo));
    }
    pos_ = 0;
}
