// Text buffers of the String built-ins: the replace buffer (NUL-terminated) and matches at a position. The
// growing builder is the core's JS_StringBuilder (runner/core/ValueText.h).
#pragma once
#include <cstddef>
#include <cstdint>

// Starts at 32,768 cleared bytes and grows when an append would not fit, so a long replacement result is
// never cut short nor written past the end.
struct JS_ReplaceBuffer {
    static constexpr size_t kInitialSize = 0x8000;
    char* buffer = nullptr;
    size_t capacity = 0;
    size_t used = 0;
    ~JS_ReplaceBuffer();
    void Init();
    void Append(const char* text);
    void AppendChar(char character);

private:
    void Grow(size_t more);
};

struct JS_MatchRecord {
    size_t end;
    int32_t reserved;
};
// A new record {position + pattern length, 0} when the pattern occurs at `position` of the text; null when it
// does not or would run past the end. The caller deletes the record.
JS_MatchRecord* JS_StringMatchAt(const char* text, size_t position, const char* pattern);
