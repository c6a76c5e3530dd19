// Binds the compiled game's function table to the code objects (events, room and instance creation code)
// and to the scripts: each takes an entry by code index and calls it with its own signature.
#pragma once
#include <cstdint>

struct DenseForm;

struct LinkedFunction {
    const char* name;
    void (*function)(); // the function's own signature, cast back by whoever calls it
    void (*loop)() = nullptr; // an event handler's loop form, or null
    const DenseForm* dense = nullptr; // a step handler's dense form, or null
};

// Copies the table (the caller's may go away); compiled is false for a game without a compiled-code table.
void Code_BindCompiledTable(const LinkedFunction* table, int32_t count, bool compiled, bool hasCodeChunk);
