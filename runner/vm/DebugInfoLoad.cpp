// The code objects' part of the debug-information file: line tables and source texts.
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMState.h"

#include <cstring>

namespace {

// Reads one record per code object, in program order: a source offset, a line count and that many
// pairs of code offset and text position. VM_LoadDebugInfo gathers everything in local vectors and
// moves it into the program entries only after the whole body has passed, so a refused file
// changes nothing. Entries past the end of the body get empty tables.
bool Word(const uint8_t* file, size_t size, size_t at, uint32_t* out)
{
    if (at > size || size - at < 4) return false;
    *out = uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 | uint32_t(file[at + 3]) << 24;
    return true;
}

} // namespace

bool VM_LoadDebugInfo(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize)
{
    // Subtracting after the first test avoids a sum that could wrap around.
    if (!file || bodyOffset > fileSize || bodySize > fileSize - bodyOffset) return false;
    size_t at = bodyOffset, end = bodyOffset + bodySize;
    std::vector<std::vector<VMLineEntry>> lines(g_VM.program.entries.size());
    std::vector<std::string> sources(g_VM.program.entries.size());
    for (size_t i = 0; i < g_VM.program.entries.size() && at < end; ++i) {
        uint32_t source = 0, count = 0;
        // Each line takes 8 bytes, so this bound covers the unchecked reads in the loop below.
        if (!Word(file, end, at, &source) || !Word(file, end, at + 4, &count) || count > (end - at - 8) / 8) return false;
        at += 8;
        for (uint32_t k = 0; k < count; ++k, at += 8) {
            uint32_t offset = 0, position = 0;
            Word(file, end, at, &offset);
            Word(file, end, at + 4, &position);
            VMLineEntry e{static_cast<int32_t>(offset), static_cast<int32_t>(position)};
            // DebugInfo_FindLineEntry stops at the first larger offset and so needs ascending
            // order; equal offsets may repeat.
            if (!lines[i].empty() && e.offset < lines[i].back().offset) return false;
            lines[i].push_back(e);
        }
        if (source != 0) {
            // The offset counts from the start of the file, not the body, and the text must end in
            // a zero byte inside the file.
            if (source >= fileSize || !memchr(file + source, 0, fileSize - source)) return false;
            sources[i] = reinterpret_cast<const char*>(file + source);
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        g_VM.program.entries[i].lines = std::move(lines[i]);
        g_VM.program.entries[i].source = std::move(sources[i]);
    }
    return true;
}
