// Base64 text of a range, Base64 decoding into a buffer, and the MD5 and SHA-1 digests of a range.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "runner/core/Hashing.h"
#include "runner/core/MemoryManager.h"
#include "runner/ds/buffer/BufferRange.h"
#include "runner/ds/buffer/IBuffer.h"

namespace {

// Feeds a range to `update` in pieces: wrapped (count not cut) on a wrap buffer, clamped otherwise.
template <typename Update>
void ForEachPiece(const IBuffer* b, int32_t offset, int32_t count, Update update)
{
    if (b->size <= 0) return;
    if (b->type == BUFFER_WRAP) {
        if (count < 0) count = b->size;
        offset = BufferRange_Wrap(offset, b->size);
    } else {
        BufferRange_Clamp(b->size, &offset, &count);
    }
    while (count > 0) {
        int32_t piece = std::min(count, b->size - offset);
        update(b->data + offset, static_cast<size_t>(piece));
        count -= piece;
        offset = (offset + piece) % b->size;
    }
}

} // namespace

void IBuffer::Base64Encode(ScriptValue* out, int32_t offset, int32_t count)
{
    uint8_t* bytes = nullptr;
    int32_t length = 0;
    CopyRangeOut(&bytes, &length, offset, count);
    size_t textSize = 4 * ((static_cast<size_t>(length) + 2) / 3) + 1;
    auto* text = static_cast<char*>(MEMORY_ALLOC(textSize, true));
    if (text) Base64_Encode(bytes ? bytes : reinterpret_cast<const uint8_t*>(""), static_cast<size_t>(length), text);
    Value_SetString(out, text ? text : "");
    MemoryManager_Free(text);
    MemoryManager_Free(bytes);
}

int32_t IBuffer::Base64Decode(const char* text, int32_t dstOffset, int32_t count)
{
    if (!text) return 0;
    size_t n = strlen(text);
    size_t blockSize = 3 * n / 4 + 4;
    if (blockSize > static_cast<size_t>(INT32_MAX)) return 0;
    auto* block = static_cast<uint8_t*>(MEMORY_ALLOC(blockSize, true));
    if (!block) return 0;
    Base64_Decode(text, blockSize, block, false);
    // The whole block goes in, decoded bytes and the zeros after them.
    CopyIn(block, static_cast<int32_t>(blockSize), 0, count, dstOffset);
    MemoryManager_Free(block);
    return 1;
}

void IBuffer::MD5(ScriptValue* out, int32_t offset, int32_t count)
{
    if (size <= 0) return; // the value stays as it was
    MD5Context context;
    MD5_Init(&context);
    ForEachPiece(this, offset, count, [&](const uint8_t* bytes, size_t n) { MD5_Update(&context, bytes, n); });
    MD5_Final(&context);
    char text[33];
    for (int i = 0; i < 16; ++i) snprintf(text + 2 * i, 3, "%02x", context.digest[i]);
    Value_SetString(out, text);
}

void IBuffer::SHA1(ScriptValue* out, int32_t offset, int32_t count)
{
    SHA1Context context;
    SHA1_Init(&context);
    ForEachPiece(this, offset, count, [&](const uint8_t* bytes, size_t n) { SHA1_Update(&context, bytes, n); });
    SHA1_Final(&context);
    char text[41];
    for (int i = 0; i < 5; ++i) snprintf(text + 8 * i, 9, "%08x", context.digest[i]);
    Value_SetString(out, text);
}
