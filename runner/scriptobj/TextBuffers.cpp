// Text buffers of the String built-ins.
#include "runner/scriptobj/TextBuffers.h"

#include <cstring>

#include "runner/core/ScriptValue.h"

// Collects replacement text in one growing heap block and tests a pattern at a position. Each
// append calls Grow first, which allocates the block on first use, so Init need not be called
// beforehand.
JS_ReplaceBuffer::~JS_ReplaceBuffer() { Code_Free(buffer); }

void JS_ReplaceBuffer::Init()
{
    Code_Free(buffer);
    buffer = static_cast<char*>(Code_Alloc(kInitialSize, __LINE__));
    std::memset(buffer, 0, kInitialSize);
    capacity = kInitialSize;
    used = 0;
}

// Ensures room for more bytes plus the NUL, doubling until it fits: 32,760 used and 10 more need
// 32,771, so 32,768 becomes 65,536.
void JS_ReplaceBuffer::Grow(size_t more)
{
    if (!buffer) Init();
    if (used + more + 1 <= capacity) return;
    size_t grown = capacity * 2;
    while (grown < used + more + 1) grown *= 2;
    auto* block = static_cast<char*>(Code_Alloc(grown, __LINE__));
    std::memcpy(block, buffer, used + 1);
    Code_Free(buffer);
    buffer = block;
    capacity = grown;
}

void JS_ReplaceBuffer::Append(const char* text)
{
    if (!text) return;
    size_t n = std::strlen(text);
    Grow(n);
    std::memcpy(buffer + used, text, n + 1);
    used += n;
}

void JS_ReplaceBuffer::AppendChar(char character)
{
    Grow(1);
    buffer[used++] = character;
    buffer[used] = 0;
}

JS_MatchRecord* JS_StringMatchAt(const char* text, size_t position, const char* pattern)
{
    if (!text || !pattern) return nullptr;
    size_t length = std::strlen(text), n = std::strlen(pattern);
    // The position is checked first, so the unsigned subtraction cannot wrap.
    if (position > length || n > length - position) return nullptr;
    if (std::memcmp(text + position, pattern, n) != 0) return nullptr;
    return new JS_MatchRecord{position + n, 0};
}
