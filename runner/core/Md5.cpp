// MD5 message digest: 64-byte blocks of 16 little-endian words, four rounds of sixteen steps.
#include "runner/core/Hashing.h"

#include <cstring>

namespace {

// floor(|sin(i + 1)| x 2^32) for the 64 steps.
constexpr uint32_t kSine[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

// Left rotations per round, four steps each.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// r must lie in 1..31, since a shift by 32 is undefined; kShift stays within 4..23.
inline uint32_t Rotl(uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

void Transform(uint32_t state[4], const uint8_t block[64])
{
    uint32_t x[16];
    // Words are put together byte by byte, so neither host byte order nor the alignment of the
    // block matters: bytes 01 02 03 04 give 0x04030201.
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        int round = i / 16;
        uint32_t f;
        int g;
        // Each round mixes b, c and d differently and visits all sixteen words in its own order g:
        // step 16 reads word 1, step 17 word 6 (86 & 15).
        switch (round) {
        case 0: f = (b & c) | (~b & d); g = i; break;
        case 1: f = (d & b) | (~d & c); g = (5 * i + 1) & 15; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) & 15; break;
        default: f = c ^ (b | ~d); g = (7 * i) & 15; break;
        }
        // Computed before the shuffle below because it needs the old values of all four; the sums
        // wrap modulo 2^32.
        uint32_t next = b + Rotl(a + f + kSine[i] + x[g], kShift[round][i & 3]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

void MD5_Init(MD5Context* context)
{
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xEFCDAB89;
    context->state[2] = 0x98BADCFE;
    context->state[3] = 0x10325476;
    std::memset(context->buffer, 0, sizeof context->buffer);
    std::memset(context->digest, 0, sizeof context->digest);
}

void MD5_Update(MD5Context* context, const void* bytes, size_t length)
{
    // Leaving here also keeps a null pointer with length 0 away from memcpy.
    if (length == 0) return;
    const auto* in = static_cast<const uint8_t*>(bytes);
    // The count is in bits, so this is the number of bytes already waiting in the buffer, 0 to 63.
    size_t index = (context->count[0] >> 3) & 63;
    uint64_t bits = uint64_t(length) << 3;
    uint32_t low = context->count[0] + static_cast<uint32_t>(bits);
    // A sum smaller than before has wrapped, so carry into the high word: 0xFFFFFFF8 + 16 leaves 8
    // and carries 1.
    if (low < context->count[0]) ++context->count[1];
    context->count[0] = low;
    context->count[1] += static_cast<uint32_t>(bits >> 32);

    size_t room = 64 - index;
    size_t i = 0;
    // A full buffer is transformed at once, so it never stays full between calls. With 60 bytes
    // waiting and 100 arriving, 4 complete the buffer, 64 are transformed straight from the input
    // and 32 are kept.
    if (length >= room) {
        std::memcpy(context->buffer + index, in, room);
        Transform(context->state, context->buffer);
        for (i = room; i + 64 <= length; i += 64) Transform(context->state, in + i);
        index = 0;
    }
    std::memcpy(context->buffer + index, in + i, length - i);
}

void MD5_Final(MD5Context* context)
{
    uint8_t bits[8];
    // The message length is saved first, because the padding goes through MD5_Update and is
    // counted there too.
    for (int i = 0; i < 8; ++i) bits[i] = static_cast<uint8_t>(context->count[i / 4] >> (8 * (i & 3)));
    static const uint8_t kPadding[64] = {0x80};
    size_t index = (context->count[0] >> 3) & 63;
    // Pads to 56 bytes modulo 64, leaving 8 for the length, and always adds at least the 0x80
    // byte: index 3 gets 53, index 56 gets a whole 64.
    size_t padLength = index < 56 ? 56 - index : 120 - index;
    MD5_Update(context, kPadding, padLength);
    MD5_Update(context, bits, 8);
    // The state now includes the padding, so the context needs MD5_Init before another message.
    for (int i = 0; i < 16; ++i) context->digest[i] = static_cast<uint8_t>(context->state[i / 4] >> (8 * (i & 3)));
}
