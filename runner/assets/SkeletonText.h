// The byte-wise scrambling of the skeleton JSON and atlas texts inside the data file (docs/skeleton-text.md).
#pragma once
#include <cstddef>
#include <cstdint>

// Header-only so that the data builder and the data-file writer write with the same code.
// Both directions run the same key sequence: byte i is xored with key i, key 0 = 0x6B,
// key i+1 = key i * 13 + 0x5F (mod 256). Scrambling a scrambled text gives the plain text back.
inline void SkeletonText_Scramble(uint8_t* bytes, size_t size)
{
    uint8_t key = 0x6B;
    for (size_t i = 0; i < size; ++i) {
        bytes[i] ^= key;
        key = uint8_t(key * 13 + 0x5F);
    }
}
inline void SkeletonText_Unscramble(uint8_t* bytes, size_t size) { SkeletonText_Scramble(bytes, size); }
