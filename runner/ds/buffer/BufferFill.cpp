// Fill: repeated copies of one value over a range, on the alignment grid or at a fixed stride.
#include <algorithm>
#include <cstring>

#include "runner/ds/buffer/BufferRange.h"
#include "runner/ds/buffer/BufferValue.h"
#include "runner/ds/buffer/IBuffer.h"

namespace {

// Writes `length` bytes (or zeros when `bytes` is null) at a physical offset, wrapping at the end.
void PutRun(IBuffer* b, int32_t at, const uint8_t* bytes, int32_t length)
{
    for (int32_t done = 0; done < length;) {
        int32_t piece = std::min(length - done, b->size - at);
        if (bytes)
            memcpy(b->data + at, bytes + done, static_cast<size_t>(piece));
        else
            memset(b->data + at, 0, static_cast<size_t>(piece));
        b->usedSize = std::min(std::max(at + piece, b->usedSize), b->size);
        done += piece;
        at = (at + piece) % b->size;
    }
}

} // namespace

void IBuffer::Fill(int32_t offset, int32_t count, int32_t dataType, const ScriptValue* value, int32_t stride,
                   bool zeroGaps)
{
    if (size <= 0) return;
    BufferBytes made;
    if (!Buffer_MakeBytes(dataType, value, BufferU32Mode::Signed, &made) || made.length == 0) return;
    if (count < 0) count = size;
    bool wraps = type == BUFFER_WRAP;
    if (wraps) {
        offset = BufferRange_Wrap(offset, size);
    } else {
        if (offset < 0 || offset >= size) return;
        count = std::min(count, size - offset);
    }
    bool strideMode = stride > 0;
    int32_t length = strideMode ? std::min(made.length, stride) : made.length;

    // `covered` counts bytes from the offset; every pass covers at least one byte.
    for (int64_t covered = 0; covered < count;) {
        int32_t at = static_cast<int32_t>((offset + covered) % size);
        bool copyHere = strideMode ? covered % stride == 0 : at % alignment == 0;
        if (copyHere && covered + length <= count) {
            PutRun(this, at, made.bytes, length);
            covered += length;
            continue;
        }
        // A gap up to the next copy position; when no copy fits any more, the rest of the range.
        int64_t gap;
        if (copyHere)
            gap = count - covered;
        else if (strideMode)
            gap = stride - covered % stride;
        else
            gap = std::min<int64_t>(alignment - at % alignment, size - at); // byte 0 starts the grid again
        gap = std::min<int64_t>(gap, count - covered);
        if (zeroGaps) PutRun(this, at, nullptr, static_cast<int32_t>(gap));
        covered += gap;
    }
}
