// Text of a value (for strings, messages and error reports) and the growable text buffers it writes into.
#pragma once
#include <cstddef>
#include <cstdint>

struct ScriptValue;

// A caller-owned text buffer: start of the block, write position (at the terminator), capacity in bytes.
// A zero-filled TextBuffer is empty and valid; TextBuffer_Free returns its block.
struct TextBuffer {
    char* start;
    char* write;
    size_t capacity;
};
// Appends the text and a terminator, growing the block to the larger of twice its capacity and what is
// needed plus one. A null text appends nothing.
void TextBuffer_Append(TextBuffer* buffer, const char* text);
void TextBuffer_Free(TextBuffer* buffer);

// Appends the value's text: reals as integers when whole (else two decimals, "NaN" for NaN), strings as
// they are, arrays as "{ { a,b }, ... }" (an array met again inside its own text gives "{ " and " }"),
// pointers by "%p", "undefined", int32 and int64 in decimal, bools as "0" or "1", objects through their
// toString. An unset value is a runtime error and appends nothing.
void Value_ToText(TextBuffer* buffer, ScriptValue* value);

// A growable byte string; always terminated after an append. Zero-filled is empty.
struct JS_StringBuilder {
    char* buffer;
    size_t capacity;
    size_t used;

    // Room for n more bytes (text plus terminator); returns the free space.
    char* Reserve(size_t n);
    void Append(const char* text);
    // Appends Value_ToText of the value, made in a 256-byte start buffer.
    JS_StringBuilder& AppendValueText(ScriptValue* value);
    void Free();
};
