// Range rules the range operations share: clamped ranges (fixed, grow, fast) and wrapped offsets (wrap).
#pragma once
#include <cstdint>

// A count below 0 means the size. The offset is brought into 0..size-1 and the count cut to end at the size;
// an empty buffer gives the empty range at 0.
void BufferRange_Clamp(int32_t size, int32_t* offset, int32_t* count);
// The offset brought into 0..size-1 by adding or subtracting the size (size above 0).
int32_t BufferRange_Wrap(int64_t offset, int32_t size);
