// The loaded bytecode of a game: the code image (an owned copy of the code chunk that the loaders patch),
// the code buffers and entries by code index, the string table and the variable counts (the local names are
// instance's name tables', VariableNames.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/vm/DebugLines.h"
#include "runner/vm/VMCode.h"
#include "runner/instance/ObjectLoad.h"

// More local variables than this are not a game's: the count sizes every run's and call's locals.
constexpr int32_t VM_MAX_LOCALS = 1 << 14;

struct VMCodeEntry {
    std::string name;
    VMBuffer* buffer = nullptr;
    int32_t entryOffset = 0;
    int32_t localCount = 0;
    int32_t argumentCount = 0;
    std::vector<VMLineEntry> lines; // from the debug information, in rising code offset
    std::string source;
};

struct VMProgram {
    std::vector<uint32_t> image;  // the code chunk's body, word for word
    size_t imageFileOffset = 0;   // where the body starts in the data file
    std::vector<std::unique_ptr<VMBuffer>> buffers;
    std::vector<VMCodeEntry> entries; // by code index
    std::vector<std::string> strings; // the string table (STRG)
    int32_t globalCount = 0, instanceCount = 0, localCount = 0;
    bool loaded = false;
};

// The code chunk: entries, their code copied into the image; the older format's slots rewritten. False
// (with a console line) for an entry or code outside the chunk.
bool VM_LoadCodeChunk(const DataChunk& chunk);
// The variable chunk: counts and name tables, then every occurrence chain patched with the resolved id.
// An unknown name shows "Error on load\nUnable to find variable %s\n" and ends the process with code 1.
bool VM_LoadVariableChunk(const DataChunk& chunk);
// The function chunk: occurrence chains patched with function numbers, then the local names.
bool VM_LoadFunctionChunk(const DataChunk& chunk);
// The local-name part of the function chunk from the file offset `at` (none when it is the chunk's end), into
// the name tables (Variable_SetLocalNames).
bool Code_LoadLocalNames(const DataChunk& chunk, size_t at);
// The string table: a count and offsets to {length, text, 0}.
bool VM_LoadStrings(const DataChunk& chunk);
// The DBGI chunk of the debug-information file (its body past the count word): one record per code entry,
// {source text offset in the file, line count n, n entries {code offset, source position}}. False, keeping
// nothing, when a record lies outside the file or its offsets do not rise.
bool VM_LoadDebugInfo(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize);
// Verifies every buffer and hands the entries to the code objects; false when any buffer is refused.
bool VM_FinishLoad();
// The image word that holds the file offset, or null when the offset is not a word of the image.
uint32_t* VM_ImageWordAt(size_t fileOffset);
// The older format's slot numbering, as the code-chunk loader rewrites it.
uint32_t VM_RewriteOlderWord(uint32_t word);
// Shows a load error with abort and ends the process with code 1 (or the game, when started by another).
void VM_LoadError(const char* format, const char* name);

// Restart loop: the program is forgotten.
void VM_ResetProgram();
