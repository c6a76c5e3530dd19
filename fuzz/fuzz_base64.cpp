// Fuzzes Base64 decoding: any text, any capacity; every decoded text must encode back to its own prefix.
#include "runner/core/Hashing.h"

#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // The first byte picks the capacity; the rest is the text.
    size_t capacity = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<uint8_t> out(capacity + 1, 0xEE);   // one guard byte past the capacity
    Base64_Decode(text.c_str(), capacity, out.data(), true);
    if (out[capacity] != 0xEE) std::abort();

    // A full decode of the text, re-encoded, matches the text up to the decoder's stop.
    std::vector<uint8_t> whole(text.size() + 2);
    Base64_Decode(text.c_str(), whole.size(), whole.data(), false);
    size_t valid = 0;
    while (valid < text.size() && (std::isalnum(static_cast<unsigned char>(text[valid])) || text[valid] == '+' ||
                                   text[valid] == '/'))
        ++valid;
    size_t bytes = valid / 4 * 3 + (valid % 4 >= 2 ? valid % 4 - 1 : 0);
    std::string encoded(4 * ((bytes + 2) / 3) + 1, '\0');
    Base64_Encode(whole.data(), bytes, encoded.data());
    // Whole groups of four always come back exactly.
    if (encoded.compare(0, valid / 4 * 4, text, 0, valid / 4 * 4) != 0) std::abort();
    return 0;
}
