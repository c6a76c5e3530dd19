// UTF-16 forms of script strings (stored as UTF-8) for the String built-ins, and the UTF-8 reader.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/core/ScriptValue.h"

// Decodes by the lead byte's pattern; continuation bytes are taken as they come. Never reads past the end.
struct UTF8Reader {
    const char* start = nullptr;
    const char* position = nullptr;
    size_t length = 0;
    void Init(const char* text);
    // The next code point, 0 at the end.
    uint32_t Next();
};

class C_UTF16String final : public IOwnedObject {
public:
    explicit C_UTF16String(const char* utf8);
    ~C_UTF16String() override;
    C_UTF16String(const C_UTF16String&) = delete;
    C_UTF16String& operator=(const C_UTF16String&) = delete;

    // out becomes a new string of the UTF-8 form of `count` units from `start` (clamped to the string).
    void ToUTF8Value(ScriptValue* out, int32_t start, int32_t count) const;
    int32_t IndexOf(const C_UTF16String& needle, int32_t start) const;

    uint16_t* units = nullptr;
    int32_t length = 0;
};

// The code unit at `index` of the UTF-16 form of a string value; 0 at or past the end.
uint16_t UTF16_CodeUnitAt(const ScriptValue* value, int32_t index);
// Appends the UTF-8 form of a code point (1 to 4 bytes) and returns the end.
char* UTF8_Put(char* out, uint32_t codePoint);
