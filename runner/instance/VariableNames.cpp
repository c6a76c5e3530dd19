// Variable ids and names.
#include "runner/instance/VariableNames.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Variables.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

int32_t FindIn(const std::vector<std::string>& table, const char* name)
{
    if (!name) return -1;
    // Unnamed slots hold "", and skipping them keeps a lookup of "" from landing on the first of
    // them. The lowest slot wins when two hold the same name.
    for (size_t i = 0; i < table.size(); ++i)
        if (!table[i].empty() && table[i] == name) return static_cast<int32_t>(i);
    return -1;
}

const char* NameIn(const std::vector<std::string>& table, int32_t slot)
{
    // A slot inside the table that has no name gives "", not the unknown text. The pointer belongs
    // to the table's string, so it holds only until that entry changes.
    if (slot < 0 || slot >= static_cast<int32_t>(table.size())) return "<unknown variable>";
    return table[slot].c_str();
}

void Store(std::vector<std::string>& table, int32_t position, const char* name)
{
    if (position < 0 || position >= static_cast<int32_t>(table.size())) return;
    table[position] = name ? name : "";
}

} // namespace

void Variable_SetFormatVersion(int32_t version) { g_Instance.names.formatVersion = version; }

int32_t Variable_FindUserName(const char* name)
{
    if (!name || !*name) return -1;
    auto found = g_Instance.names.userIndex.find(name);
    return found == g_Instance.names.userIndex.end() ? -1 : VARIABLE_USER_BASE + found->second;
}

// A name already present hands back its existing id. A null or empty name takes a new place on
// every call but stays out of the index, so it can't be found by name.
int32_t Variable_AddUserName(const char* name)
{
    int32_t found = Variable_FindUserName(name);
    if (found >= 0) return found;
    // Indexed before the push, while the table's size is still the new entry's place: with 3 names
    // stored, the new one is indexed as 3 and gets id 100003.
    if (name && *name) g_Instance.names.userIndex.emplace(name, static_cast<int32_t>(g_Instance.names.user.size()));
    g_Instance.names.user.emplace_back(name ? name : "");
    return VARIABLE_USER_BASE + static_cast<int32_t>(g_Instance.names.user.size()) - 1;
}

// The built-in registry is asked first, so a name it knows never enters the user table through
// here.
int32_t Variable_IdFromName(const char* name)
{
    int32_t id = Variable_FindBuiltin(name);
    if (id >= 0) return id;
    return Variable_AddUserName(name);
}

void Variable_InitNameTables(int32_t globalCount, int32_t instanceCount)
{
    g_Instance.names.global.assign(globalCount > 0 ? globalCount : 0, std::string());
    g_Instance.names.instance.assign(instanceCount > 0 ? instanceCount : 0, std::string());
}

int32_t Variable_AddName(const char* name, int32_t scope, int32_t position)
{
    if (scope == VARIABLE_SCOPE_BUILTIN) return Variable_FindBuiltin(name);
    if (scope == VARIABLE_SCOPE_GLOBAL) Store(g_Instance.names.global, position, name);
    else if (scope == VARIABLE_SCOPE_INSTANCE) Store(g_Instance.names.instance, position, name);
    return VARIABLE_USER_BASE + position;
}

int32_t Variable_FindGlobalSlot(const char* name) { return FindIn(g_Instance.names.global, name); }
int32_t Variable_FindInstanceSlot(const char* name) { return FindIn(g_Instance.names.instance, name); }

int32_t Variable_FindSlotByName(const QZObjectBase* object, const char* name)
{
    return object == Variable_GlobalObject() ? Variable_FindGlobalSlot(name) : Variable_FindInstanceSlot(name);
}

namespace {
// One table with entries keeps both lookups on the data file's tables: with 0 globals and 5
// instance slots, the global table is the empty one, not the user table.
bool UsesUserTable() { return g_Instance.names.formatVersion <= 14 || (g_Instance.names.global.empty() && g_Instance.names.instance.empty()); }
} // namespace

const std::vector<std::string>& Variable_InstanceNameTable() { return UsesUserTable() ? g_Instance.names.user : g_Instance.names.instance; }
const std::vector<std::string>& Variable_GlobalNameTable() { return UsesUserTable() ? g_Instance.names.user : g_Instance.names.global; }

void Variable_SetLocalNames(std::vector<LocalNameRecord> records) { g_Instance.names.locals = std::move(records); }
const std::vector<LocalNameRecord>& Variable_LocalNameTable() { return g_Instance.names.locals; }

const char* Variable_NameOfId(const char* codeName, int32_t scope, int32_t id)
{
    if (id < VARIABLE_USER_BASE) {
        return Variable_BuiltinEntry(id) ? Variable_BuiltinName(id) : "<unknown built-in variable>";
    }
    int32_t slot = id - VARIABLE_USER_BASE;
    // Up to format 14 all user ids share one table, so scope and codeName play no part.
    if (g_Instance.names.formatVersion <= 14) return NameIn(g_Instance.names.user, slot);
    // Locals are handled before the test for empty tables, so a code entry's own names are used
    // even when the global and instance tables are empty. A null codeName matches no record.
    if (scope == VARIABLE_SCOPE_LOCAL || scope == VARIABLE_SCOPE_LOCAL_CHAIN) {
        for (const LocalNameRecord& record : g_Instance.names.locals)
            if (codeName && record.codeName == codeName) return NameIn(record.names, slot);
        return "<unknown variable>";
    }
    // Compiled games carry no variable chunk: their names are the user-name table's.
    bool noChunkTables = g_Instance.names.global.empty() && g_Instance.names.instance.empty();
    if (noChunkTables) return NameIn(g_Instance.names.user, slot);
    if (scope == VARIABLE_SCOPE_GLOBAL) return NameIn(g_Instance.names.global, slot);
    if (scope == -1 || scope == -9 || scope == -11 || scope > VARIABLE_USER_BASE) return NameIn(g_Instance.names.instance, slot);
    return "<unknown variable>";
}

// The format version goes back to its default along with the tables, so it has to be set again
// before the next names are looked up.
void Variable_ResetNames()
{
    g_Instance.names = NameTables{};
}
