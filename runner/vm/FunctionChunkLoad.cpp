// The function chunk: function numbers written into the call operands, then the local-name records.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/vm/CodeProgram.h"
#include "runner/instance/VariableNames.h"
#include "runner/vm/OccurrenceChain.h"
#include "runner/instance/ChunkWords.h"
#include "runner/vm/VMState.h"

#include <cstring>

namespace {

// A call of script_execute names the script by its first argument.
bool FindFunction(const char* name, int32_t* number)
{
    // Tested before the registry lookup, so this name gets its special number whatever the
    // registry holds.
    if (strcmp(name, "script_execute") == 0) {
        *number = VM_CALL_SCRIPT_EXECUTE;
        return true;
    }
    return Code_Function_Find(name, number);
}

} // namespace

// Local names: a count, then per record {local count n, code name} and n pairs {word, name}.
bool Code_LoadLocalNames(const DataChunk& chunk, size_t at)
{
    ChunkWords words(chunk);
    size_t end = chunk.bodyOffset + chunk.bodySize;
    uint32_t records = 0;
    std::vector<LocalNameRecord> table;
    // The old names go first, so a chunk that fails below leaves none behind.
    Variable_SetLocalNames({});
    // A body that ends exactly here is fine, but one to three leftover bytes cannot hold the count
    // and fail the load.
    if (at + 4 > end || !words.U32(at, &records)) return at >= end; // no local-name part
    at += 4;
    for (uint32_t r = 0; r < records; ++r) {
        uint32_t n = 0, codeName = 0;
        if (at + 8 > end || !words.U32(at, &n) || !words.U32(at + 4, &codeName)) return false;
        at += 8;
        // Checked before the loop, so the pairs read there without a test lie inside the body.
        if (n > (end - at) / 8) return false;
        LocalNameRecord record;
        const char* text = words.Text(codeName);
        record.codeName = text ? text : "";
        for (uint32_t i = 0; i < n; ++i, at += 8) {
            uint32_t nameOffset = 0;
            // Only the second word of the pair is used; the first is skipped.
            words.U32(at + 4, &nameOffset);
            const char* name = words.Text(nameOffset);
            // An unreadable name is stored as empty text, which keeps later names at their index.
            record.names.push_back(name ? name : "");
        }
        table.push_back(std::move(record));
    }
    // Published only when all records have been read.
    Variable_SetLocalNames(std::move(table));
    return true;
}

bool VM_LoadFunctionChunk(const DataChunk& chunk)
{
    ChunkWords words(chunk);
    size_t at = chunk.bodyOffset, end = chunk.bodyOffset + chunk.bodySize;
    bool newer = chunk.formatVersion >= 15;
    uint32_t count = 0;
    if (newer) {
        if (!words.U32(at, &count) || count > chunk.bodySize / 12) return false;
        at += 4;
    } else {
        // Older chunks carry no count, so it follows from the size: 36 bytes make 3 records.
        count = static_cast<uint32_t>(chunk.bodySize / 12);
    }
    for (uint32_t i = 0; i < count; ++i, at += 12) {
        uint32_t nameOffset = 0, occurrences = 0, first = 0;
        // Still needed after the count test, which ignores the 4 bytes of the count itself: a
        // newer body of 12 bytes passes with a count of 1, but its record would end at byte 16.
        if (at + 12 > end) return false;
        words.U32(at, &nameOffset);
        words.U32(at + 4, &occurrences);
        words.U32(at + 8, &first);
        const char* name = words.Text(nameOffset);
        if (!name) return false;
        int32_t number = -1;
        if (!FindFunction(name, &number)) {
            VM_LoadError("Error on load\nUnable to find function %s\n", name);
            return false;
        }
        // Each occurrence in the chain gets the same number, so the callback ignores its argument.
        if (!VM_PatchChain(first, occurrences, 32, [&](uint32_t) { return static_cast<uint32_t>(number); })) {
            Console_Output("Function chunk: the calls of %s lie outside the code\n", name);
            return false;
        }
    }
    // By now the loop has moved the offset just past the function records, where the local names
    // of newer chunks begin.
    return newer ? Code_LoadLocalNames(chunk, at) : true;
}
