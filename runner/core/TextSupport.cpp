// Text support: '#' line breaks, UTF-16 to narrow copies and environment variables.
#include "runner/core/TextSupport.h"

#include "runner/core/MemoryManager.h"

#include <cstdlib>
#include <cstring>

namespace {

// Bytes in the UTF-8 sequence that starts with the byte, checked against the bytes that follow; a byte
// that starts no complete sequence counts as one character of its own.
size_t SequenceLength(const unsigned char* p)
{
    size_t length = p[0] < 0x80 ? 1 : (p[0] >> 5) == 0x6 ? 2 : (p[0] >> 4) == 0xE ? 3 : (p[0] >> 3) == 0x1E ? 4 : 1;
    for (size_t i = 1; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80) return 1;
    return length;
}

}  // namespace

int Text_HashToNewline(char* text)
{
    if (!text) return 0;
    auto* in = reinterpret_cast<unsigned char*>(text);
    unsigned char* out = in;
    int count = 0;
    bool afterBackslash = false;
    while (*in) {
        size_t length = SequenceLength(in);
        if (*in == '#') {
            if (afterBackslash) {
                out[-1] = '#';
            } else {
                *out++ = '\r';
                ++count;
            }
            afterBackslash = false;
        } else {
            afterBackslash = *in == '\\';
            std::memmove(out, in, length);
            out += length;
            ++count;
        }
        in += length;
    }
    *out = '\0';
    return count;
}

char* Text_WideToNarrow(const uint16_t* text)
{
    if (!text) return nullptr;
    size_t length = 0;
    while (text[length]) ++length;
    auto* out = static_cast<char*>(MEMORY_ALLOC(length + 1, false));
    if (!out) return nullptr;
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<char>(text[i] & 0xFF);
    out[length] = '\0';
    return out;
}

char* Platform_GetEnvironmentVariable(const char* name)
{
    if (!name) return nullptr;
    const char* value = std::getenv(name);
    if (!value) return nullptr;
    size_t length = std::strlen(value);
    auto* out = static_cast<char*>(MEMORY_ALLOC(length + 1, false));
    if (!out) return nullptr;
    std::memcpy(out, value, length + 1);
    return out;
}

bool Stub_ReturnFalse() { return false; }
