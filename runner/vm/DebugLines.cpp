// Line lookups over a code object's line table and source text.
#include "runner/vm/DebugLines.h"

#include <cstring>

// Takes a code offset to its entry in a table sorted by offset, and that entry's position to a
// line of source text or a line number. Of entries with equal offsets the last one wins.
const VMLineEntry* DebugInfo_FindLineEntry(const std::vector<VMLineEntry>* table, int32_t offset)
{
    if (!table) return nullptr;
    const VMLineEntry* found = nullptr;
    for (const VMLineEntry& e : *table) {
        if (e.offset > offset) break;
        found = &e;
    }
    return found;
}

std::string DebugInfo_GetLineText(const VMLineEntry* entry, const char* source)
{
    if (!entry || !source) return "<unknown source line>";
    size_t length = strlen(source);
    size_t position = entry->position < 0 ? 0 : static_cast<size_t>(entry->position);
    if (length == 0) return "";
    // A position past the end is taken as the last character; the empty text was handled above, so
    // length - 1 cannot wrap.
    if (position > length - 1) position = length - 1;
    size_t start = 0;
    for (size_t i = 0; i < position; ++i)
        if (source[i] == '\n') start = i + 1;
    std::string line;
    for (size_t i = start; i < length && source[i] != '\r' && line.size() < 254; ++i) line += source[i];
    return line;
}

int32_t DebugInfo_GetSourceLine(const VMLineEntry* entry, const char* source, std::string* name)
{
    if (!entry || !source || entry->position < 0) return -1;
    int64_t length = static_cast<int64_t>(strlen(source));
    int64_t i = entry->position;
    if (i > length - 1) i = length - 1;
    if (i < 0) return -1;
    int32_t newlines = 0;
    while (i > 0) {
        // Steps back before looking, so a position on a newline belongs to the line it ends. Bytes
        // of the form 10xxxxxx are passed over together with the UTF-8 character they continue.
        do --i;
        while (i > 0 && (static_cast<uint8_t>(source[i]) & 0xC0) == 0x80);
        if (source[i] != '\n') continue;
        if (strncmp(source + i + 1, "#line ", 6) != 0) {
            ++newlines;
            continue;
        }
        // Skips the newline and the six characters of "#line ".
        const char* p = source + i + 7;
        const char* nameStart = p;
        while (*p && *p != ' ' && *p != '\n') ++p;
        if (name) name->assign(nameStart, static_cast<size_t>(p - nameStart));
        while (*p == ' ') ++p;
        int32_t n = 0;
        while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
        // The directive numbers the line after it, and its own newline was counted too, hence the
        // - 1: right below "#line foo 10" the result is 10 + 1 - 1 = 10.
        return n + newlines - 1;
    }
    return newlines + 1;
}
