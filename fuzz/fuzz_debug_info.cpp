// Fuzzes the debug-information file beside a data file: the chunk walk, the code objects' line tables and
// source texts against a program of a few code entries, then line lookups over what was kept.
#include <cstdint>
#include <string>

#include "runner/core/Console.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/DebugLines.h"
#include "runner/gamefile/GameFile.h"
#include "runner/vm/VMState.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (Console_SetListenerTestSeam([](const char*, void*) {}, nullptr), true);
    (void)quiet;
    DebugInfo_Load(data, size);
    const ChunkBody& lines = g_GameFile.loaded.debugInfo.codeObjects;
    if (lines.size) {
        g_VM.program.entries.resize(4);
        if (VM_LoadDebugInfo(lines.file, lines.fileSize, lines.offset, lines.size)) {
            for (const VMCodeEntry& entry : g_VM.program.entries) {
                // A few lookups per table: before the first entry, at each of the first entries, far past.
                int32_t offsets[] = {-1, 0, 7, 1 << 30};
                for (size_t i = 0; i < entry.lines.size() && i < 4; ++i) offsets[i % 4] = entry.lines[i].offset;
                for (int32_t offset : offsets) {
                    const VMLineEntry* found = DebugInfo_FindLineEntry(&entry.lines, offset);
                    std::string name;
                    DebugInfo_GetLineText(found, entry.source.c_str());
                    DebugInfo_GetSourceLine(found, entry.source.c_str(), &name);
                }
            }
        }
    }
    VM_ResetProgram();
    g_GameFile.loaded.debugInfo = DebugInfoTables{};
    return 0;
}
