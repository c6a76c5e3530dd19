// The buffer record: construction, alignment and the typed stream operations (write, read, seek, peek, poke).
#include "runner/ds/buffer/IBuffer.h"

#include <algorithm>
#include <cstring>

#include "runner/core/MemoryManager.h"
#include "runner/ds/buffer/BufferValue.h"

namespace {

// Positions stay below this so that alignment and lengths never overflow 32 bits.
constexpr int64_t kPositionLimit = INT32_MAX - 2048;

int32_t ClampPosition(int64_t p) { return static_cast<int32_t>(std::clamp<int64_t>(p, 0, kPositionLimit)); }

// The doubled size a grow buffer takes so that `needed` bytes fit, or -1 when no 32-bit size holds them.
int64_t GrownSize(int32_t size, int64_t needed)
{
    if (needed > INT32_MAX) return -1;
    // Size 3 with 10 bytes needed goes 3, 6, 12. The sum is 64-bit, so a doubling past INT32_MAX
    // is seen below and replaced by exactly the needed size.
    int64_t grown = std::max<int64_t>(size, 1); // doubling from 0 would never fit
    while (grown < needed) grown *= 2;
    return grown > INT32_MAX ? needed : grown;
}

} // namespace

IBuffer::IBuffer(int32_t size_, int32_t type_, int32_t alignment_)
{
    scratch = Value_MakeUndefined();
    alignment = Buffer_AlignmentFor(alignment_);
    type = type_;
    size_ = std::max(size_, 0);
    // The extra `alignment` bytes pay for moving the start up by at most alignment - 1, so `size_`
    // bytes still follow the aligned address: with alignment 16, a block at an address ending in
    // hex 8 starts 8 bytes in.
    size_t bytes = static_cast<size_t>(size_) + static_cast<size_t>(alignment);
    allocation = static_cast<uint8_t*>(MEMORY_ALLOC(bytes, true));
    if (allocation) {
        allocationSize = static_cast<int32_t>(std::min<size_t>(bytes, INT32_MAX));
        uintptr_t aligned = (reinterpret_cast<uintptr_t>(allocation) + alignment - 1) & ~uintptr_t(alignment - 1);
        data = reinterpret_cast<uint8_t*>(aligned);
        size = size_;
    }
    // All the cleared bytes count as used, so a text read can scan to the end of a new buffer;
    // after a failed allocation both sizes are 0.
    usedSize = size;
}

IBuffer::IBuffer()
{
    scratch = Value_MakeUndefined();
    InitEmpty();
}

IBuffer::~IBuffer()
{
    FreeAllocation();
    Value_Free(&scratch);
}

void IBuffer::FreeAllocation()
{
    // `owns` must still describe the old block here, which is why InitOverMemory calls this before
    // it takes the new flag. The sizes in use and the position are left for the caller to reset.
    if (owns) MemoryManager_Free(allocation);
    allocation = nullptr;
    allocationSize = 0;
    data = nullptr;
}

void IBuffer::InitEmpty()
{
    FreeAllocation();
    size = 0;
    usedSize = 0;
    position = 0;
    alignmentPhase = 0;
    type = BUFFER_GROW;
    alignment = 1;
    owns = true;
}

void IBuffer::InitOverMemory(void* memory, int32_t size_, int32_t type_, int32_t alignment_, bool owns_)
{
    FreeAllocation();
    alignment = Buffer_AlignmentFor(alignment_);
    type = type_;
    owns = owns_;
    allocation = owns_ ? static_cast<uint8_t*>(memory) : nullptr;
    // The caller's memory is used from its first byte whatever the alignment, which then steers
    // only positions.
    data = static_cast<uint8_t*>(memory);
    size = memory ? std::max(size_, 0) : 0;
    usedSize = size;
    position = 0;
    alignmentPhase = 0;
}

void IBuffer::AlignPosition()
{
    int64_t a = alignment;
    // Rounds position plus phase up to a multiple of the alignment, then takes the phase off
    // again. In a wrap buffer of size 10 and alignment 4, position 9 becomes 12, wraps to 2 with
    // phase 2, and aligning again leaves it at 2.
    int64_t p = ((static_cast<int64_t>(position) + a + alignmentPhase - 1) & ~(a - 1)) - alignmentPhase;
    position = ClampPosition(p);
    if (type == BUFFER_WRAP && size > 0 && position >= size) {
        // Each pass over the end shifts the grid by the size; k passes at once.
        int64_t passes = position / size;
        alignmentPhase = static_cast<int32_t>((alignmentPhase + passes % a * (size % a)) % a);
        position -= static_cast<int32_t>(passes * size);
    }
}

// Needs a size above 0 and a position inside the buffer, which Write ensures by aligning first and
// refusing a position at or past the size. With size 4, four bytes from position 3 land at 3, 0, 1
// and 2.
void IBuffer::StoreWrapped(const uint8_t* bytes, int32_t length)
{
    for (int32_t i = 0; i < length; ++i) {
        data[position++] = bytes[i];
        if (position >= size) {
            // The end is noted before the position drops to 0, because the note Write makes
            // afterwards sees only the small wrapped position.
            NoteWritten(size);
            position = 0;
            alignmentPhase = (alignmentPhase + size) % alignment;
        }
    }
}

void IBuffer::LoadWrapped(uint8_t* bytes, int32_t length)
{
    for (int32_t i = 0; i < length; ++i) {
        bytes[i] = data[position++];
        if (position >= size) {
            position = 0;
            alignmentPhase = (alignmentPhase + size) % alignment;
        }
    }
}

void IBuffer::NoteWritten(int64_t end)
{
    // The mark only rises here, and an end past the buffer counts as its end: a wrapped poke of 4
    // bytes at offset 6 of 8 passes 10 and is noted as 8.
    usedSize = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(end, usedSize), size));
}

int32_t IBuffer::Write(int32_t dataType, const ScriptValue* value)
{
    AlignPosition();
    // Tested before the value is converted, so a full buffer gives -2 whatever the value is. After
    // aligning, a wrap buffer fails this test only when its size is 0.
    if (position >= size && type != BUFFER_GROW) return -2;
    BufferBytes made;
    if (!Buffer_MakeBytes(dataType, value, BufferU32Mode::Unsigned, &made)) return -1;
    int64_t end = static_cast<int64_t>(position) + made.length;
    if (end > size) {
        if (type == BUFFER_GROW) {
            int64_t grown = GrownSize(size, end);
            if (grown < 0) return -2;
            Resize(static_cast<int32_t>(grown));
            if (end > size) return -2; // the allocation failed
        } else if (type != BUFFER_WRAP) {
            return -2;
        }
    }
    if (type == BUFFER_WRAP) {
        StoreWrapped(made.bytes, made.length);
        NoteWritten(position);
    } else {
        if (made.length > 0) memcpy(data + position, made.bytes, static_cast<size_t>(made.length));
        position = static_cast<int32_t>(end);
        NoteWritten(end);
    }
    return 0;
}

int32_t IBuffer::Read(int32_t dataType, ScriptValue* out)
{
    Value_SetReal(out, 0.0);
    AlignPosition();
    if (position >= size) {
        Value_SetReal(out, -3.0);
        return -1;
    }
    if (dataType == BUFFER_STRING || dataType == BUFFER_TEXT) {
        // Up to the first zero byte, never past the used size; past the used size the text is empty.
        int32_t limit = std::max(usedSize, position);
        const void* zero = memchr(data + position, 0, static_cast<size_t>(limit - position));
        int32_t length = zero ? static_cast<int32_t>(static_cast<const uint8_t*>(zero) - (data + position))
                              : limit - position;
        Buffer_SetStringBytes(out, data + position, length);
        // The added 1 steps over the zero byte: "hi" at 0 has length 2 and leaves position 3. It
        // is added as well when the text ended at the used size without a zero.
        position = ClampPosition(static_cast<int64_t>(position) + length + 1);
        return 0;
    }
    // An unknown code has 0 bytes: none are taken, the conversion refuses it, and the result is -1
    // with `out` still at the 0 set above.
    int32_t n = Buffer_SizeOfType(dataType);
    uint8_t bytes[8] = {};
    if (type == BUFFER_WRAP) {
        LoadWrapped(bytes, n);
    } else {
        if (static_cast<int64_t>(position) + n > size) {
            Value_SetReal(out, -3.0);
            return -1;
        }
        if (n > 0) memcpy(bytes, data + position, static_cast<size_t>(n));
        position += n;
    }
    return Buffer_ValueFromBytes(dataType, bytes, out) ? 0 : -1;
}

int32_t IBuffer::Seek(int32_t base, int32_t offset)
{
    switch (base) {
    case 0:
        position = ClampPosition(offset);
        alignmentPhase = 0;
        break;
    case 1: {
        int64_t p = static_cast<int64_t>(position) + offset;
        if (type == BUFFER_WRAP && size > 0) {
            int64_t a = alignment;
            int64_t step = size % a;
            if (p < 0) {
                // Rounded up, so that p lands in 0..size-1. With size 10, alignment 4 and phase 0,
                // p = -3 gives back 1, p 7 and phase 2; the extra `+ a` is there because a C++
                // remainder of a negative number is not positive.
                int64_t back = (-p + size - 1) / size; // steps of adding the size
                p += back * size;
                alignmentPhase = static_cast<int32_t>(((alignmentPhase - back % a * step) % a + a) % a);
            } else if (p >= size) {
                int64_t forward = p / size;
                p -= forward * size;
                alignmentPhase = static_cast<int32_t>((alignmentPhase + forward % a * step) % a);
            }
            position = static_cast<int32_t>(p);
        } else {
            position = ClampPosition(p);
        }
        break;
    }
    case 2:
        // The offset is held within 0..size: in a buffer of 10, offset 3 gives 7, -5 gives 10 and
        // 20 gives 0.
        position = size - std::min(size, std::max(offset, 0));
        alignmentPhase = 0;
        break;
    default:
        break;
    }
    return position;
}

void IBuffer::Peek(int32_t offset, int32_t dataType, ScriptValue* out)
{
    Value_SetReal(out, 0.0);
    if (offset < 0 || size <= 0) return;
    if (type == BUFFER_WRAP) offset %= size;
    if (dataType == BUFFER_STRING || dataType == BUFFER_TEXT) {
        // As a read would take it, from the offset up to the first zero within the used size.
        if (offset >= size) return;
        int32_t limit = std::max(usedSize, offset);
        const void* zero = memchr(data + offset, 0, static_cast<size_t>(limit - offset));
        int32_t length =
            zero ? static_cast<int32_t>(static_cast<const uint8_t*>(zero) - (data + offset)) : limit - offset;
        Buffer_SetStringBytes(out, data + offset, length);
        return;
    }
    int32_t n = Buffer_SizeOfType(dataType);
    if (n == 0) return;
    // Subtracting n avoids an overflow in offset + n; a size smaller than n makes the bound
    // negative, which refuses every offset that got this far.
    if (type != BUFFER_WRAP && offset > size - n) return;
    uint8_t bytes[8] = {};
    for (int32_t i = 0; i < n; ++i) bytes[i] = data[(offset + i) % size];
    Buffer_ValueFromBytes(dataType, bytes, out);
}

void IBuffer::Poke(int32_t offset, int32_t dataType, const ScriptValue* value)
{
    if (offset < 0 || size <= 0) return;
    BufferBytes made;
    if (!Buffer_MakeBytes(dataType, value, BufferU32Mode::Signed, &made) || made.length == 0) return;
    if (type == BUFFER_WRAP) {
        offset %= size;
        for (int32_t i = 0; i < made.length; ++i) data[(static_cast<int64_t>(offset) + i) % size] = made.bytes[i];
        NoteWritten(static_cast<int64_t>(offset) + made.length);
        return;
    }
    if (static_cast<int64_t>(offset) + made.length > size) return;
    memcpy(data + offset, made.bytes, static_cast<size_t>(made.length));
    NoteWritten(static_cast<int64_t>(offset) + made.length);
}

// The class adds no fields, so the base destructor does all the freeing.
Buffer_Standard::~Buffer_Standard() = default;
