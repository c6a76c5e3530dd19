// SHA-1 message digest (FIPS 180-1): bytes fed one at a time into 64-byte big-endian blocks.
#include "runner/core/Hashing.h"

#include <cstring>

namespace {

// Hashes incrementally through a context the caller owns: Init resets it, Update buffers bytes and
// compresses each full block, and Final pads the rest and leaves the result as five words in
// digest. Init must run first. The corrupted flag is sticky: once set, Update takes no more input
// and Final returns 0 until the next Init.
inline uint32_t Rotl(uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

void ProcessBlock(SHA1Context* context)
{
    static constexpr uint32_t kRound[4] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
    uint32_t w[80];
    // Shifts build each word big-endian whatever the machine's byte order: 61 62 63 80 becomes
    // 0x61626380.
    for (int t = 0; t < 16; ++t)
        w[t] = uint32_t(context->block[t * 4]) << 24 | uint32_t(context->block[t * 4 + 1]) << 16 |
               uint32_t(context->block[t * 4 + 2]) << 8 | context->block[t * 4 + 3];
    for (int t = 16; t < 80; ++t) w[t] = Rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    uint32_t a = context->digest[0], b = context->digest[1], c = context->digest[2], d = context->digest[3],
             e = context->digest[4];
    for (int t = 0; t < 80; ++t) {
        uint32_t f;
        if (t < 20) f = (b & c) | (~b & d);
        else if (t < 40) f = b ^ c ^ d;
        else if (t < 60) f = (b & c) | (b & d) | (c & d);
        else f = b ^ c ^ d;
        uint32_t temp = Rotl(a, 5) + f + e + w[t] + kRound[t / 20];
        // The variables move from e upwards so that each takes its neighbour's old value; temp
        // already holds what needed the old a and e.
        e = d;
        d = c;
        c = Rotl(b, 30);
        b = a;
        a = temp;
    }
    context->digest[0] += a;
    context->digest[1] += b;
    context->digest[2] += c;
    context->digest[3] += d;
    context->digest[4] += e;
    // Pad relies on this reset to zero-fill a second block from its start.
    context->blockIndex = 0;
}

// Pads with 0x80, zeros and the 64-bit big-endian bit length, processing one or two blocks.
void Pad(SHA1Context* context)
{
    context->block[context->blockIndex++] = 0x80;
    // The length takes bytes 56 to 63. A 55-byte message leaves the index at 56 and fits one
    // block; 56 bytes leave it at 57 and need a second.
    if (context->blockIndex > 56) {
        while (context->blockIndex < 64) context->block[context->blockIndex++] = 0;
        ProcessBlock(context);
    }
    while (context->blockIndex < 56) context->block[context->blockIndex++] = 0;
    for (int i = 0; i < 4; ++i) {
        context->block[56 + i] = static_cast<uint8_t>(context->lengthHigh >> (24 - 8 * i));
        context->block[60 + i] = static_cast<uint8_t>(context->lengthLow >> (24 - 8 * i));
    }
    ProcessBlock(context);
}

}  // namespace

void SHA1_Init(SHA1Context* context)
{
    context->digest[0] = 0x67452301;
    context->digest[1] = 0xEFCDAB89;
    context->digest[2] = 0x98BADCFE;
    context->digest[3] = 0x10325476;
    context->digest[4] = 0xC3D2E1F0;
    context->lengthLow = context->lengthHigh = 0;
    std::memset(context->block, 0, sizeof context->block);
    context->blockIndex = 0;
    context->computed = false;
    context->corrupted = false;
}

void SHA1_Update(SHA1Context* context, const void* bytes, size_t length)
{
    if (length == 0) return;
    if (context->computed) context->corrupted = true;
    const auto* in = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < length && !context->corrupted; ++i) {
        context->block[context->blockIndex++] = in[i];
        context->lengthLow += 8;
        // The low word grows in steps of 8, so it wraps exactly to 0 and carries; a wrap of the
        // high word means 2^64 bits, more than the length field can hold.
        if (context->lengthLow == 0 && ++context->lengthHigh == 0) context->corrupted = true;
        if (context->blockIndex == 64) ProcessBlock(context);
    }
}

int SHA1_Final(SHA1Context* context)
{
    if (context->corrupted) return 0;
    // Padding runs once, so a repeated call returns 1 with the digest unchanged.
    if (!context->computed) {
        Pad(context);
        context->computed = true;
    }
    return 1;
}
