// Variable ids and names: the user-name table and the name tables of the data file. Ids below 10,000 are
// the built-in variable registry's (runner/core/BuiltinVariables.h), asked directly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/ScriptValue.h"
#include "runner/instance/InstanceState.h"

class CInstance;
struct QZObjectBase;

constexpr int32_t VARIABLE_BUILTIN_LIMIT = 10000;
constexpr int32_t VARIABLE_USER_BASE = 100000;

enum VariableScope : int32_t {
    VARIABLE_SCOPE_INSTANCE = -1,
    VARIABLE_SCOPE_GLOBAL = -5,
    VARIABLE_SCOPE_BUILTIN = -6,
    VARIABLE_SCOPE_LOCAL = -7,
    VARIABLE_SCOPE_LOCAL_CHAIN = -12,
};

int32_t Variable_IdFromName(const char* name);
int32_t Variable_AddUserName(const char* name);
int32_t Variable_FindUserName(const char* name);

// The data file's global and instance name tables (variable chunk; format above 14).
void Variable_InitNameTables(int32_t globalCount, int32_t instanceCount);
int32_t Variable_AddName(const char* name, int32_t scope, int32_t position);
int32_t Variable_FindGlobalSlot(const char* name);
int32_t Variable_FindInstanceSlot(const char* name);
int32_t Variable_FindSlotByName(const QZObjectBase* object, const char* name);
// The format version of the data file, which picks the tables that names come from.
void Variable_SetFormatVersion(int32_t version);

// The names of the instance and global slots (by slot; "" for a slot without one). Without the data
// file's tables (older format, compiled games) both are the user-name table.
const std::vector<std::string>& Variable_InstanceNameTable();
const std::vector<std::string>& Variable_GlobalNameTable();

// The local names of the code entries (the function chunk's), which the load sets; empty without one.
void Variable_SetLocalNames(std::vector<LocalNameRecord> records);
const std::vector<LocalNameRecord>& Variable_LocalNameTable();

// A variable's name for messages: a built-in's below 100,000; else, with the data file's tables (format
// above 14), the global name (scope -5), the local name in the record of the code named (-7, -12), or the
// instance name (-1, -9, -11, an instance id); otherwise the user table's. "<unknown variable>" for an id
// outside its table or another scope.
const char* Variable_NameOfId(const char* codeName, int32_t scope, int32_t id);

// Restart loop: every name table emptied.
void Variable_ResetNames();
