// The variable chunk: the variable counts and name tables, and the ids written into the code.
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessExit.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/OccurrenceChain.h"
#include "runner/instance/ChunkWords.h"
#include "runner/instance/VariableNames.h"
#include "runner/vm/VMState.h"

#include <cstdio>
#include <string>

namespace {

// Slot counts past this are not a game's: each sizes a name table.
constexpr int32_t kMaxSlots = 1 << 20;

// Each word in the chain keeps its bits outside VM_VAR_ID_MASK and takes the resolved id in the
// masked ones, so whatever else the operand carries survives.
bool Patch(size_t first, uint32_t count, int bits, int32_t id, const char* name)
{
    uint32_t resolved = static_cast<uint32_t>(id) & VM_VAR_ID_MASK;
    if (VM_PatchChain(first, count, bits, [&](uint32_t word) { return (word & ~VM_VAR_ID_MASK) | resolved; })) return true;
    Console_Output("Variable chunk: the occurrences of %s lie outside the code\n", name);
    return false;
}

} // namespace

// The format must hold exactly one %s, and text past 1023 characters is cut. This returns when a
// caller game is to be resumed, so a caller must still give up its own load afterwards.
void VM_LoadError(const char* format, const char* name)
{
    char text[1024];
    snprintf(text, sizeof text, format, name);
    Error_Show(text, true);
    if (g_Process.returnToCallerGame) {
        g_Core.pendingRoom = ROOM_END_GAME;
        return;
    }
    Process_Exit(1);
}

// Format 15 and later puts three counts (12 bytes) before 20-byte entries; older chunks have bare
// 12-byte entries. A failure part way leaves earlier entries' code words already patched.
bool VM_LoadVariableChunk(const DataChunk& chunk)
{
    ChunkWords words(chunk);
    size_t at = chunk.bodyOffset, end = chunk.bodyOffset + chunk.bodySize;
    bool newer = chunk.formatVersion >= 15;
    VMProgram& p = g_VM.program;
    if (newer) {
        if (!words.I32(at, &p.globalCount) || !words.I32(at + 4, &p.instanceCount) || !words.I32(at + 8, &p.localCount))
            return false;
        // Done before the tables are sized, so a stored 0 still gives two instance slots.
        if (p.instanceCount == 0) p.instanceCount = 2;
        // The counts are signed words from the file, so both ends are tested before they size
        // anything.
        if (p.globalCount < 0 || p.instanceCount < 0 || p.localCount < 0 || p.globalCount > kMaxSlots ||
            p.instanceCount > kMaxSlots || p.localCount > VM_MAX_LOCALS) {
            Console_Output("Variable chunk: variable counts out of range\n");
            return false;
        }
        Variable_InitNameTables(p.globalCount, p.instanceCount);
        Console_Output("got %d global variables\n", p.globalCount);
        Console_Output("got %d instance variables\n", p.instanceCount);
        Console_Output("got %d local variables\n", p.localCount);
        at += 12;
    }
    size_t entrySize = newer ? 20 : 12;
    for (; at + entrySize <= end; at += entrySize) {
        uint32_t nameOffset = 0, count = 0, first = 0;
        words.U32(at, &nameOffset);
        // Count and first occurrence are the last two words in both layouts: bytes 12 and 16 of a
        // 20-byte entry, 4 and 8 of a 12-byte one.
        words.U32(at + entrySize - 8, &count);
        words.U32(at + entrySize - 4, &first);
        const char* name = words.Text(nameOffset);
        if (!name) return false;
        int32_t id = -1;
        if (newer) {
            int32_t kind = 0, stored = 0;
            words.I32(at + 4, &kind);
            words.I32(at + 8, &stored);
            // A built-in is marked by its stored number whatever its kind says; setting the kind
            // here also exempts it from the slot range test.
            if (stored == VARIABLE_SCOPE_BUILTIN) kind = VARIABLE_SCOPE_BUILTIN;
            // A slot number past what an id can carry is not a variable.
            if (kind != VARIABLE_SCOPE_BUILTIN && (stored < 0 || stored >= int32_t(VM_VAR_ID_MASK) - VARIABLE_USER_BASE))
                return false;
            id = Variable_AddName(name, kind, stored);
        } else {
            id = Variable_IdFromName(name);
        }
        if (id < 0) {
            VM_LoadError("Error on load\nUnable to find variable %s\n", name);
            return false;
        }
        if (!Patch(first, count, newer ? 28 : 29, id, name)) return false;
    }
    return true;
}
