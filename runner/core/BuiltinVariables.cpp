// Built-in variable registry: one fixed array of entries and the count in use.
#include "runner/core/BuiltinVariables.h"

#include "runner/core/CoreState.h"
#include "runner/core/ErrorReport.h"

#include <cstring>


// Maps variable names to ids and routes reads and writes by id to the registered callbacks.
// Registration appends at the current count, and a lookup turns a name into the index used as id.
// Access by id first passes through Variable_BuiltinEntry, so the -1 of a failed lookup is refused
// there. All of it works on g_Core.variables, and no lock is taken here.
void Variable_RegisterBuiltin(const char* name, BuiltinGetter getter, BuiltinSetter setter)
{
    if (g_Core.variables.count >= BUILTIN_VARIABLE_CAPACITY) {
        Error_MessageBox("INTERNAL ERROR: Adding too many variables");
        return;
    }
    BuiltinVariableEntry& entry = g_Core.variables.entries[g_Core.variables.count];
    entry.name = OwnedText_Copy(name);
    entry.getter = getter;
    entry.setter = setter;
    entry.canSet = setter != nullptr;
    // Raised last, so the new entry stays out of reach of lookups until its fields are set.
    ++g_Core.variables.count;
}

void Variable_RegisterBuiltinTable(const BuiltinVariableRow* rows, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) Variable_RegisterBuiltin(rows[i].name, rows[i].getter, rows[i].setter);
}

int32_t Variable_FindBuiltin(const char* name)
{
    if (!name) return -1;
    // Scans upwards, so a name registered at 3 and again at 7 resolves to 3.
    for (int32_t i = 0; i < g_Core.variables.count; ++i)
        if (g_Core.variables.entries[i].name && strcmp(g_Core.variables.entries[i].name.get(), name) == 0) return i;
    return -1;
}

const BuiltinVariableEntry* Variable_BuiltinEntry(int32_t id)
{
    // The bound is the count, not the capacity: with 3 entries in use, id 2 resolves and id 3
    // gives null.
    return id >= 0 && id < g_Core.variables.count ? &g_Core.variables.entries[id] : nullptr;
}

const char* Variable_BuiltinName(int32_t id)
{
    const BuiltinVariableEntry* entry = Variable_BuiltinEntry(id);
    return entry && entry->name ? entry->name.get() : "<unknown built-in variable>";
}

int32_t Variable_BuiltinCount() { return g_Core.variables.count; }

bool Variable_BuiltinCanSet(int32_t id)
{
    const BuiltinVariableEntry* entry = Variable_BuiltinEntry(id);
    return entry && entry->canSet;
}

bool Variable_GetBuiltin(CInstance* self, int32_t id, int32_t index, ScriptValue* out)
{
    const BuiltinVariableEntry* entry = Variable_BuiltinEntry(id);
    return entry && entry->getter && entry->getter(self, index, out);
}

bool Variable_SetBuiltin(CInstance* self, int32_t id, int32_t index, const ScriptValue* value)
{
    const BuiltinVariableEntry* entry = Variable_BuiltinEntry(id);
    if (!entry || !entry->canSet || !entry->setter) return false;
    return entry->setter(self, index, value);
}

// Ids below the unchanged count still resolve afterwards, but to blank entries, which is why the
// accessors also test the name and callbacks.
void Variable_ClearBuiltinEntries()
{
    // Names still held (a fill without a free in between) go with their entries, so nothing leaks.
    for (BuiltinVariableEntry& entry : g_Core.variables.entries) entry = BuiltinVariableEntry{};
}

void Variable_FreeBuiltinTable() { g_Core.variables = BuiltinVariableTable{}; }
