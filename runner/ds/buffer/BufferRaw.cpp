// Raw byte runs and single texts at the position: what the file layer, networking and saved games use.
#include <algorithm>
#include <cstring>

#include "runner/ds/buffer/IBuffer.h"

namespace {

// count * elementSize as a byte count, or 0 when it is not positive or does not fit 32 bits.
int32_t RawLength(const void* memory, int32_t count, int32_t elementSize)
{
    if (!memory) return 0;
    // The product is taken in 64 bits: 70000 * 70000 is 4900000000, which would overflow 32 bits,
    // and the check below turns it into 0.
    int64_t n = static_cast<int64_t>(count) * elementSize;
    return n > 0 && n <= INT32_MAX ? static_cast<int32_t>(n) : 0;
}

// Brings a position into 0..size-1 (size above 0).
int32_t WrapPosition(int64_t p, int32_t size)
{
    // The remainder keeps the sign of p in C++: with size 10, -3 stays -3 and the next line makes
    // it 7.
    p %= size;
    return static_cast<int32_t>(p < 0 ? p + size : p);
}

} // namespace

int32_t IBuffer::WriteRaw(const void* memory, int32_t count, int32_t elementSize)
{
    int32_t n = RawLength(memory, count, elementSize);
    if (n == 0) return 0;
    const auto* bytes = static_cast<const uint8_t*>(memory);
    if (type == BUFFER_GROW) {
        position = std::max(position, 0);
        int64_t end = static_cast<int64_t>(position) + n;
        // Checked before the cast to 32 bits that Resize needs.
        if (end > INT32_MAX) return 0;
        if (end > size) Resize(static_cast<int32_t>(end));
        // The size is read again because it is the only sign of whether Resize worked. On failure
        // nothing is copied and the position stays where the write would have begun.
        if (end > size) return 0; // the allocation failed
        // data is read only after Resize, which may have moved the block.
        memcpy(data + position, bytes, static_cast<size_t>(n));
        position = static_cast<int32_t>(end);
        NoteWritten(end);
        return n;
    }
    if (size <= 0) return 0;
    if (type == BUFFER_WRAP) {
        position = WrapPosition(position, size);
        // Copies up to the physical end and goes on at 0. With size 10, position 8 and n 5, the
        // pieces are 2 and 3 bytes and the position ends at 3. A run longer than the buffer
        // overwrites its own first bytes.
        for (int32_t done = 0; done < n;) {
            int32_t piece = std::min(n - done, size - position);
            memcpy(data + position, bytes + done, static_cast<size_t>(piece));
            NoteWritten(static_cast<int64_t>(position) + piece);
            done += piece;
            position = (position + piece) % size;
        }
        return n;
    }
    position = std::max(position, 0);
    if (position >= size) return 0;
    // The other types cut the run at the end, so the return value can be less than was asked: 4
    // bytes at position 8 of 10 give 2.
    n = std::min(n, size - position);
    memcpy(data + position, bytes, static_cast<size_t>(n));
    position += n;
    NoteWritten(position);
    return n;
}

int32_t IBuffer::ReadRaw(void* memory, int32_t count, int32_t elementSize)
{
    int32_t n = RawLength(memory, count, elementSize);
    if (n == 0 || size <= 0) return 0;
    auto* bytes = static_cast<uint8_t*>(memory);
    // A wrap buffer gives the full n bytes, repeating its contents when n is above the size.
    if (type == BUFFER_WRAP) {
        position = WrapPosition(position, size);
        for (int32_t done = 0; done < n;) {
            int32_t piece = std::min(n - done, size - position);
            memcpy(bytes + done, data + position, static_cast<size_t>(piece));
            done += piece;
            position = (position + piece) % size;
        }
        return n;
    }
    position = std::max(position, 0);
    if (position >= size) return 0;
    // A grow buffer is cut here too, since reading does not enlarge it.
    n = std::min(n, size - position);
    memcpy(bytes, data + position, static_cast<size_t>(n));
    position += n;
    return n;
}

int32_t IBuffer::WriteString(const char* text)
{
    // A null text is written as the one-character string \x04, which keeps it apart from an empty
    // text.
    Value_SetString(&scratch, text ? text : "\x04");
    int32_t result = Write(BUFFER_STRING, &scratch);
    // The scratch value is released only after Write has used it, so the code is kept in a local
    // first.
    Value_Free(&scratch);
    return result;
}

char* IBuffer::ReadStringCopy()
{
    Read(BUFFER_STRING, &scratch);
    // The copy has to be made before the scratch value, which holds the text, is freed. The caller
    // owns the copy.
    char* copy = String_Duplicate(Value_GetStringText(&scratch));
    Value_Free(&scratch);
    return copy;
}
