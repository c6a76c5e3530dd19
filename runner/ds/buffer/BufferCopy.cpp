// Whole-range copies between memory and buffers, and resizing: the routines behind copy, load and decode.
#include <algorithm>
#include <cstring>
#include <vector>

#include "runner/core/MemoryManager.h"
#include "runner/ds/buffer/BufferRange.h"
#include "runner/ds/buffer/IBuffer.h"

// Moves byte ranges between raw memory and buffer storage, with clamping, wrapping or growth. The
// two copy routines first settle the source range, then the destination, and pass the result to
// CopyPieces, which splits it where a side wraps. They return the destination offset after the
// last byte, or -1 when nothing could be placed. The IBuffer methods derive the grow and wrap
// flags from buffer type and size. Resize swaps the storage block, so pointers into the old data
// do not survive a growing copy.
void BufferRange_Clamp(int32_t size, int32_t* offset, int32_t* count)
{
    // A negative count asks for everything: size 10, offset 8, count -1 becomes count 10 and is
    // then cut to 2. An offset past the end moves to the last byte, so offset 50 yields offset 9,
    // count 1.
    if (*count < 0) *count = size;
    if (size <= 0) {
        *offset = 0;
        *count = 0;
        return;
    }
    *offset = std::clamp(*offset, 0, size - 1);
    *count = std::min(*count, size - *offset);
}

int32_t BufferRange_Wrap(int64_t offset, int32_t size)
{
    // Size must not be 0. The remainder keeps the sign of the offset: with size 10, -3 stays -3
    // and becomes 7, while 23 becomes 3.
    offset %= size;
    return static_cast<int32_t>(offset < 0 ? offset + size : offset);
}

namespace {

// Copies `count` bytes in pieces that stop at each wrapping side's end and continue at its byte 0.
// Sides that do not wrap must already hold the whole range. `written` sees each piece's end offset.
template <typename OnPiece>
int32_t CopyPieces(uint8_t* dst, int32_t dstSize, int32_t dstOffset, bool dstWraps, const uint8_t* src,
                   int32_t srcSize, int32_t srcOffset, bool srcWraps, int32_t count, OnPiece written)
{
    // Five bytes into a wrapping destination of size 10 at offset 8 go as pieces of 2 and 3, and 3
    // is returned. A wrapping side must start below its size, or the piece would not be positive
    // and the loop would not advance.
    int32_t left = count;
    while (left > 0) {
        int32_t piece = left;
        if (dstWraps) piece = std::min(piece, dstSize - dstOffset);
        if (srcWraps) piece = std::min(piece, srcSize - srcOffset);
        // The two ranges may overlap when a buffer is copied onto itself.
        memmove(dst + dstOffset, src + srcOffset, static_cast<size_t>(piece));
        dstOffset += piece;
        srcOffset += piece;
        left -= piece;
        // Called before the offset wraps, so a piece that reaches the end reports the full size
        // and not 0.
        written(dstOffset);
        if (dstWraps && dstOffset >= dstSize) dstOffset = 0;
        if (srcWraps && srcOffset >= srcSize) srcOffset = 0;
    }
    return dstOffset;
}

// The source side of a copy: a wrapped offset (wrapping dropped when the range fits) or a clamped range.
void PrepareSource(int32_t srcLength, int32_t* srcOffset, int32_t* count, bool* srcWraps)
{
    if (*srcWraps) {
        *srcOffset = BufferRange_Wrap(*srcOffset, srcLength);
        // Wrapping stays on when the range runs past the end, so a 4-byte source with count 10 is
        // repeated. The sum is 64-bit because offset plus count can exceed int32_t.
        if (static_cast<int64_t>(*srcOffset) + *count <= srcLength) *srcWraps = false;
    } else {
        BufferRange_Clamp(srcLength, srcOffset, count);
    }
}

} // namespace

int32_t Buffer_CopyMemory(IBuffer* dst, const void* src, int32_t srcLength, int32_t srcOffset, int32_t count,
                          int32_t dstOffset, bool grow, bool dstWraps, bool srcWraps)
{
    if (!dst || !src || srcLength <= 0) return -1;
    if (count < 0) count = srcLength;
    // Comes before the destination is settled, because clamping can shorten the count from which
    // the growth is computed.
    PrepareSource(srcLength, &srcOffset, &count, &srcWraps);
    const auto* source = static_cast<const uint8_t*>(src);
    std::vector<uint8_t> moved; // the source, when it lies in the block a resize frees
    if (!grow) {
        if (dst->size <= 0) return -1;
        if (dstWraps) {
            dstOffset = BufferRange_Wrap(dstOffset, dst->size);
        } else {
            dstOffset = std::max(dstOffset, 0);
            // Unlike a source offset, a destination offset at or past the end is refused and not
            // pulled back.
            if (dstOffset >= dst->size) return -1;
            count = std::min(count, dst->size - dstOffset);
        }
    } else {
        dstOffset = std::max(dstOffset, 0);
        int64_t end = static_cast<int64_t>(dstOffset) + count;
        if (end > INT32_MAX) return -1;
        if (end > dst->size) {
            if (dst->data && source >= dst->data && source < dst->data + dst->size) {
                // The whole source is saved, not just the range, so that srcOffset stays valid
                // against the copy.
                moved.assign(source, source + srcLength);
                source = moved.data();
            }
            dst->Resize(static_cast<int32_t>(end));
            // Resize returns the used size in success and failure alike, so the unchanged size is
            // what reveals a failed allocation.
            if (end > dst->size) return -1; // the allocation failed
        }
        if (dstWraps && dst->size > 0 && dstOffset >= dst->size) dstOffset %= dst->size;
        dstWraps = dstWraps && dst->size > 0 && static_cast<int64_t>(dstOffset) + count > dst->size;
    }
    if (count <= 0) return dstOffset;
    // The callback raises usedSize to the furthest byte written and never lowers it, even when a
    // later piece ends near the start.
    int32_t end = CopyPieces(dst->data, dst->size, dstOffset, dstWraps, source, srcLength, srcOffset, srcWraps,
                             count, [dst](int32_t pieceEnd) {
                                 dst->usedSize = std::min(std::max(pieceEnd, dst->usedSize), dst->size);
                             });
    return dstWraps ? end % dst->size : end;
}

int32_t Buffer_CopyMemoryToRaw(void* memory, int32_t memoryLength, const void* bufferData, int32_t bufferSize,
                               int32_t srcOffset, int32_t count, int32_t memoryOffset, bool memoryWraps,
                               bool bufferWraps)
{
    if (!memory || !bufferData || memoryLength <= 0 || bufferSize <= 0) return -1;
    if (count < 0) count = bufferSize;
    PrepareSource(bufferSize, &srcOffset, &count, &bufferWraps);
    // Raw memory cannot grow, so a range either wraps or is cut at the end. With length 8, offset
    // 6 and count 5, wrapping returns 3.
    if (memoryWraps) {
        memoryOffset = BufferRange_Wrap(memoryOffset, memoryLength);
    } else {
        memoryOffset = std::max(memoryOffset, 0);
        if (memoryOffset >= memoryLength) return -1;
        count = std::min(count, memoryLength - memoryOffset);
    }
    if (count <= 0) return memoryOffset;
    int32_t end = CopyPieces(static_cast<uint8_t*>(memory), memoryLength, memoryOffset, memoryWraps,
                             static_cast<const uint8_t*>(bufferData), bufferSize, srcOffset, bufferWraps, count,
                             [](int32_t) {});
    return memoryWraps ? end % memoryLength : end;
}

int32_t IBuffer::CopyIn(const void* memory, int32_t length, int32_t srcOffset, int32_t count, int32_t dstOffset)
{
    if (!memory) return 0;
    // A buffer of size 0 may grow whatever its type, since the fixed path refuses an empty
    // destination. The copy's own result is not passed on.
    Buffer_CopyMemory(this, memory, length, srcOffset, count, dstOffset, type == BUFFER_GROW || size == 0,
                      type == BUFFER_WRAP, false);
    return 1;
}

int32_t IBuffer::CopyRangeOut(uint8_t** outMemory, int32_t* outLength, int32_t offset, int32_t count)
{
    if (!outMemory || !outLength) return 0;
    // The range is clamped even for a wrapping buffer. An empty range still returns 1, with a null
    // block and length 0, and a non-null block is the caller's to release.
    BufferRange_Clamp(size, &offset, &count);
    *outMemory = count > 0 ? static_cast<uint8_t*>(MEMORY_ALLOC(static_cast<size_t>(count), false)) : nullptr;
    *outLength = *outMemory ? count : 0;
    if (*outMemory) memcpy(*outMemory, data + offset, static_cast<size_t>(count));
    return 1;
}

void IBuffer::Copy(int32_t srcOffset, int32_t count, IBuffer* dst, int32_t dstOffset)
{
    if (!dst) return;
    // Growth depends on the destination alone, while wrapping is decided for each side by its own
    // type.
    Buffer_CopyMemory(dst, data, size, srcOffset, count, dstOffset, dst->type == BUFFER_GROW || dst->size == 0,
                      dst->type == BUFFER_WRAP, type == BUFFER_WRAP);
}

int32_t IBuffer::Resize(int32_t newSize)
{
    // A negative size or a failed allocation leaves the buffer as it was.
    if (newSize < 0) return usedSize;
    size_t bytes = static_cast<size_t>(newSize) + static_cast<size_t>(alignment);
    auto* block = static_cast<uint8_t*>(MEMORY_ALLOC(bytes, true));
    if (!block) return usedSize;
    // Rounds up to the alignment, which must be a power of two; the extra bytes requested above
    // make room for the shift. With alignment 16, a block at 0x1008 gives data at 0x1010.
    uintptr_t aligned = (reinterpret_cast<uintptr_t>(block) + alignment - 1) & ~uintptr_t(alignment - 1);
    auto* newData = reinterpret_cast<uint8_t*>(aligned);
    int32_t kept = std::min(size, newSize);
    // Must precede FreeAllocation, as the old data may lie in the block being released.
    if (kept > 0) memcpy(newData, data, static_cast<size_t>(kept));
    FreeAllocation();
    // Both addresses are kept: the block as it was allocated, and data as the aligned start inside
    // it.
    allocation = block;
    allocationSize = static_cast<int32_t>(std::min<size_t>(bytes, INT32_MAX));
    data = newData;
    size = newSize;
    owns = true;
    // Done before usedSize is recomputed from the position. Shrinking to 40 with position 60 and
    // usedSize 80 rewinds the position to 0 and leaves usedSize 40.
    if (position >= newSize) {
        position = 0;
        alignmentPhase = 0;
    }
    usedSize = std::min(std::max(position, usedSize), newSize);
    return usedSize;
}
