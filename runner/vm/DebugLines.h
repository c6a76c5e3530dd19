// Debug line information: the code offset of an instruction to the line of its source text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct VMLineEntry {
    int32_t offset;   // code offset
    int32_t position; // character position in the source text
};

// The last entry at or below the offset, or null (also for an empty table).
const VMLineEntry* DebugInfo_FindLineEntry(const std::vector<VMLineEntry>* table, int32_t offset);
// The text of the source line that holds the entry's position (at most 254 bytes), or "<unknown source line>".
std::string DebugInfo_GetLineText(const VMLineEntry* entry, const char* source);
// The line number of the entry's position, honouring "#line " directives, or -1; the directive's name goes
// to `name` when one was found.
int32_t DebugInfo_GetSourceLine(const VMLineEntry* entry, const char* source, std::string* name);
