// MurmurHash3, the x86 32-bit variant: little-endian 4-byte blocks, the standard tail and final mix.
#include "runner/core/Hashing.h"

#include <cstring>

namespace {

constexpr uint32_t kC1 = 0xCC9E2D51;
constexpr uint32_t kC2 = 0x1B873593;

// The count must stay within 1 to 31, since a shift by 0 would make the other shift 32, which is
// undefined; the callers pass 13 and 15.
inline uint32_t Rotl(uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

inline uint32_t MixK(uint32_t k)
{
    k *= kC1;
    k = Rotl(k, 15);
    return k * kC2;
}

}  // namespace

uint32_t MurmurHash3_32(const void* bytes, size_t length, uint32_t seed)
{
    const auto* data = static_cast<const uint8_t*>(bytes);
    size_t blocks = length / 4;
    uint32_t h = seed;
    for (size_t i = 0; i < blocks; ++i) {
        const uint8_t* p = data + i * 4;
        // Built byte by byte, so the data needs no alignment and the hash is the same on machines
        // of either byte order.
        uint32_t k = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        h ^= MixK(k);
        h = Rotl(h, 13);
        h = h * 5 + 0xE6546B64;
    }
    const uint8_t* tail = data + blocks * 4;
    uint32_t k = 0;
    // A length of 7 leaves three bytes: case 3 falls through to case 1, which alone mixes the
    // gathered bytes into the hash. A multiple of 4 skips all of this.
    switch (length & 3) {
    case 3: k ^= uint32_t(tail[2]) << 16; [[fallthrough]];
    case 2: k ^= uint32_t(tail[1]) << 8; [[fallthrough]];
    case 1: k ^= tail[0]; h ^= MixK(k);
    }
    h ^= static_cast<uint32_t>(length);
    h ^= h >> 16;
    h *= 0x85EBCA6B;
    h ^= h >> 13;
    h *= 0xC2B2AE35;
    h ^= h >> 16;
    return h;
}

uint32_t MurmurHash3_String(const char* text)
{
    // Null hashes as the empty text does, so the two cannot be told apart by hash.
    return text ? MurmurHash3_32(text, std::strlen(text), 0) : MurmurHash3_32("", 0, 0);
}
