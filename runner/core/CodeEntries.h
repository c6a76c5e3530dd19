// What the loader tells the code objects about the game: its compiled functions and the code chunk's entries.
#pragma once
#include <cstdint>

struct CompiledFunctionEntry;
struct VMBuffer;

// The game's compiled functions (by code index) and whether the data file carries bytecode.
struct CodeGameInfo {
    const CompiledFunctionEntry* functions = nullptr;
    int32_t functionCount = 0;
    bool compiled = false;
    bool hasCodeChunk = false;
};

// One entry of the code chunk, by code index.
struct BytecodeEntry {
    const char* name = nullptr;
    VMBuffer* buffer = nullptr; // owned by the bytecode loader
    int32_t entryOffset = 0;
    int32_t localCount = 0;
    int32_t argumentCount = 0;
    const char* sourceText = nullptr; // from the debug information, when there is one
};
