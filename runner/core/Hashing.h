// Hashing and encoding: Base64, MurmurHash3 (x86, 32-bit), table-driven CRC-32, MD5 and SHA-1.
// Stateless apart from the CRC table; digest contexts belong to their callers.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes the Base64 of the bytes and a terminating zero; `out` holds at least 4 * ceil(length / 3) + 1 bytes.
void Base64_Encode(const void* bytes, size_t length, char* out);
// Decodes the text into at most capacity - 1 bytes, stopping at the first '=', the first character outside
// the alphabet or the end of the text; with `terminate` a zero byte follows when there is room below that
// limit. Bad input is not reported: the bytes decoded before the stop are what the caller gets.
void Base64_Decode(const char* text, size_t capacity, void* out, bool terminate);

uint32_t MurmurHash3_32(const void* bytes, size_t length, uint32_t seed);
// MurmurHash3_32 of the text's bytes (no terminator) with seed 0.
uint32_t MurmurHash3_String(const char* text);

// CRC-32 of the reflected polynomial 0xEDB88320, started at 0xFFFFFFFF and returned without the final
// inversion (the complement of the usual CRC-32).
void CRC32_InitTable();
uint32_t CRC32_Data(const void* bytes, size_t length);
// Over the bytes up to the terminator; a null text gives 0xFFFFFFFF.
uint32_t CRC32_String(const char* text);

struct SHA1Context {
    uint32_t digest[5];              // the chaining words; the digest once SHA1_Final answered 1
    uint32_t lengthLow, lengthHigh;  // message length in bits
    uint8_t block[64];
    int blockIndex;
    bool computed;
    bool corrupted;
};
void SHA1_Init(SHA1Context* context);
void SHA1_Update(SHA1Context* context, const void* bytes, size_t length);
// 1 when the digest is ready (padding is done once), 0 for a corrupted context.
int  SHA1_Final(SHA1Context* context);

struct MD5Context {
    uint32_t count[2];     // bit count, low word first
    uint32_t state[4];
    uint8_t buffer[64];
    uint8_t digest[16];
};
void MD5_Init(MD5Context* context);
void MD5_Update(MD5Context* context, const void* bytes, size_t length);
// Leaves the 16 digest bytes in context->digest.
void MD5_Final(MD5Context* context);
