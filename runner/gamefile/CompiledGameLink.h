// The compiled game's link record: its embedded data file, slot counts, name tables and function table,
// and the binding of its variable names to ids and its built-in names to table indices after the walk.
//
// The compiled game hands itself to the runner as a fill function, which the program gives the runner's entry
// (Runner_Main) and the start-up hands down to RunnerLoadGame, which calls it once per pass.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/gamefile/CompiledGameFill.h"

struct DenseForm;
struct StackTraceFrame;

// One line of the variable-name or built-in-name table; the loader writes `id` (ended by a null name).
struct CompiledNameRecord {
    const char* name;
    int32_t id;
};

// One compiled function (scripts, object events, timeline moments, room code), in address order.
using CompiledFunction = void (*)();
struct CompiledFunctionRecord {
    const char* name;
    CompiledFunction function; // cast back to its own signature by whoever calls it
    CompiledFunction loop = nullptr; // an event handler's loop form (CompiledLoop), or null
    const DenseForm* dense = nullptr; // a step handler's dense form, or null
};

struct CompiledGameLink {
    const uint8_t* data = nullptr;        // the embedded data file ("FORM" header), or null
    uint32_t dataSize = 0;
    int32_t globalSlotCount = 0;
    int32_t instanceSlotCount = 0;
    int32_t functionCount = 0;
    CompiledNameRecord* variableNames = nullptr;
    CompiledNameRecord* builtinNames = nullptr;
    const CompiledFunctionRecord* functions = nullptr; // functionCount entries
    StackTraceFrame** callStackHead = nullptr;
};

// Allocates this pass's link record and has `fill` fill it (an empty one without a fill function).
void CompiledGame_LinkLoad(CompiledGameLinkFill fill);
// The pass's link record (an empty one when none was loaded).
const CompiledGameLink* CompiledGame_Link();
// Frees the link record (Runner_FreeGameData).
void CompiledGame_LinkFree();

// Built-in names bind through the registry (a name it lacks gets a number the call gate reports by name).
// Tests only: a lookup installed here takes its place (table index, or -1 and false).
using BuiltinIndexLookup = bool (*)(const char* name, int32_t* index);
void CompiledGame_SetBuiltinLookupTestSeam(BuiltinIndexLookup lookup);

// Writes every variable name's id (built-in or user) and every built-in name's table index (-1 when the
// registry has no such name or is not installed).
void CompiledGame_BindNames();

// The compiled function of that name, or null (a linear search over the table).
const CompiledFunctionRecord* CompiledGame_FindFunction(const char* name);
