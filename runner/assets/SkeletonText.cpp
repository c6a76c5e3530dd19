// The skeleton texts' scrambling: an xor with a key byte that steps through a full-period sequence.
#include "runner/assets/SkeletonText.h"

void SkeletonText_Scramble(uint8_t* bytes, size_t size)
{
    uint8_t key = 0x6B;
    for (size_t i = 0; i < size; ++i) {
        bytes[i] ^= key;
        key = uint8_t(key * 13 + 0x5F);
    }
}
