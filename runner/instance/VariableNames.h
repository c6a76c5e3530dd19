// Variable ids and names: the user-name table, the name tables of the data file, and the seam of the
// built-in variable registry (ids below 10,000) that the registry fills.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

class CInstance;
struct QZObjectBase;

constexpr int32_t VARIABLE_BUILTIN_LIMIT = 10000;
constexpr int32_t VARIABLE_USER_BASE = 100000;

enum VariableScope : int32_t {
    VARIABLE_SCOPE_INSTANCE = -1,
    VARIABLE_SCOPE_GLOBAL = -5,
    VARIABLE_SCOPE_BUILTIN = -6,
};

// The built-in variable registry by id; absent entries answer "nothing to read or write".
struct BuiltinVariableAccess {
    int32_t (*find)(const char* name) = nullptr; // id, or -1
    const char* (*name)(int32_t id) = nullptr;   // null for no such entry
    bool (*canSet)(int32_t id) = nullptr;
    bool (*get)(CInstance* self, int32_t id, int32_t index, ScriptValue* out) = nullptr;
    bool (*set)(CInstance* self, int32_t id, int32_t index, const ScriptValue* value) = nullptr;
};
void Variable_SetBuiltinAccess(const BuiltinVariableAccess& access);
const BuiltinVariableAccess& Variable_BuiltinAccess();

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

const char* Variable_NameOfId(const char* codeName, int32_t scope, int32_t id);

// Restart loop: every name table emptied.
void Variable_ResetNames();
void Variable_FreeNameTables();
