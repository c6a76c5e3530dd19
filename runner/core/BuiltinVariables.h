// Built-in variable registry: the table of runner-defined variable names, their accessors and ids.
//
// An id is the entry's position; ids are handed out without gaps from 0 in registration order, so a pass
// of the restart loop that fills the table in the same order gets the same ids. Game code never calls an
// accessor directly: it holds an id resolved at load and goes through the variable access by id.
#pragma once
#include <cstdint>

#include "runner/core/OwnedText.h"
#include "runner/core/ScriptValue.h"

class CInstance;

// Getter: true when `out` now holds the value; false leaves `out` as it was. Setter: false when refused.
using BuiltinGetter = bool (*)(CInstance* self, int32_t index, ScriptValue* out);
using BuiltinSetter = bool (*)(CInstance* self, int32_t index, const ScriptValue* value);

struct BuiltinVariableEntry {
    OwnedText name;
    BuiltinGetter getter = nullptr; // always present
    BuiltinSetter setter = nullptr; // null for a read-only variable
    bool canSet = false;            // exactly when a setter was registered
};

constexpr int32_t BUILTIN_VARIABLE_CAPACITY = 500;

// One row of a variable table; a null setter makes the variable read-only.
struct BuiltinVariableRow {
    const char* name;
    BuiltinGetter getter;
    BuiltinSetter setter;
};

// Appends an entry. The 501st shows "INTERNAL ERROR: Adding too many variables" and adds nothing.
void Variable_RegisterBuiltin(const char* name, BuiltinGetter getter, BuiltinSetter setter);
void Variable_RegisterBuiltinTable(const BuiltinVariableRow* rows, int32_t count);
template <int32_t N>
void Variable_RegisterBuiltinTable(const BuiltinVariableRow (&rows)[N]) { Variable_RegisterBuiltinTable(rows, N); }

// Lowest id with exactly that name (case-sensitive), or -1.
int32_t Variable_FindBuiltin(const char* name);
// The entry's name; "<unknown built-in variable>" outside 0 .. count-1.
const char* Variable_BuiltinName(int32_t id);
int32_t Variable_BuiltinCount();
const BuiltinVariableEntry* Variable_BuiltinEntry(int32_t id); // null outside 0 .. count-1
bool Variable_BuiltinCanSet(int32_t id);

// Access by id: an id outside the table reads and writes nothing; a read-only entry refuses writes.
bool Variable_GetBuiltin(CInstance* self, int32_t id, int32_t index, ScriptValue* out);
bool Variable_SetBuiltin(CInstance* self, int32_t id, int32_t index, const ScriptValue* value);

// Zeroes every entry without touching the count (the first step of a fill).
void Variable_ClearBuiltinEntries();
// Frees every name, zeroes every entry and sets the count to 0.
void Variable_FreeBuiltinTable();
