// Variables reached by name: a global variable, or one of the calling instance (built-in instance variables
// included), as a whole or one element of its array.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"

#include <climits>

namespace {

constexpr int32_t kIndexLimit = ARRAY_ROW_STRIDE; // rows and columns must stay below it

// The variable's id; false for a missing name (nothing is read or written then).
bool NameId(const ScriptValue* args, int32_t* id)
{
    const char* name = Arg_GetString(args, 0);
    if (!name) return false;
    *id = Variable_IdFromName(name);
    return true;
}

bool IndexTooLarge(int64_t row, int64_t column)
{
    if (row < kIndexLimit && column < kIndexLimit) return false;
    Error_ReportRuntime("Array index >= 32000", false);
    return true;
}

// The flat index of (row, column). Negative indices go on to the variable layer, which reports them; one so
// far below zero that it leaves the 32-bit range stays negative instead of wrapping, and never becomes the
// whole-variable marker.
int32_t FlatIndex(int64_t row, int64_t column)
{
    int64_t flat = row * kIndexLimit + column;
    if (flat <= INT32_MIN) return INT32_MIN + 1;
    return static_cast<int32_t>(flat);
}

// Where a variable of the given id is read and written: the global object, or an instance.
struct Scope {
    CInstance* self; // null: the globals
    bool global;
    bool Get(int32_t id, int32_t index, ScriptValue* out) const
    {
        if (global) return Variable_GetGlobal(id, index, out);
        return self && Variable_GetValue(self, id, index, out);
    }
    void Set(int32_t id, int32_t index, const ScriptValue* value) const
    {
        if (global) Variable_SetGlobal(id, index, value);
        else if (self) Variable_SetValue(self, id, index, value);
    }
};

// The arguments after the name: no index, a column, or a row and a column; then the value of a set.
template <int Indices>
bool ReadIndex(const ScriptValue* args, int32_t* index)
{
    if constexpr (Indices == 0) {
        *index = ARRAY_INDEX_NONE;
        return true;
    } else if constexpr (Indices == 1) {
        int64_t column = Arg_GetInt32(args, 1);
        if (IndexTooLarge(0, column)) return false;
        *index = FlatIndex(0, column);
        return true;
    } else {
        int64_t row = Arg_GetInt32(args, 1);
        int64_t column = Arg_GetInt32(args, 2);
        if (IndexTooLarge(row, column)) return false;
        *index = FlatIndex(row, column);
        return true;
    }
}

template <bool Global, int Indices>
void F_Get(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t id, index;
    if (!NameId(args, &id) || !ReadIndex<Indices>(args, &index)) return;
    Scope{self, Global}.Get(id, index, &result);
}

template <bool Global, int Indices>
void F_Set(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t id, index;
    if (!NameId(args, &id) || !ReadIndex<Indices>(args, &index)) return;
    Scope{self, Global}.Set(id, index, &args[1 + Indices]);
}

// A variable exists once it holds a value: every name has a slot, so a slot never assigned reads back as
// unset and does not count.
template <bool Global>
void F_Exists(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t id;
    bool exists = false;
    if (NameId(args, &id)) {
        ScriptValue value = Value_MakeUndefined();
        exists = Scope{self, Global}.Get(id, ARRAY_INDEX_NONE, &value) && value.Kind() != VALUE_UNSET;
        Value_Free(&value);
    }
    Value_SetReal(&result, exists ? 1 : 0);
}

const BuiltinRegistration kVariableBuiltins[] = {
    {"variable_global_get", F_Get<true, 0>, 1, 0},
    {"variable_global_array_get", F_Get<true, 1>, 2, 0},
    {"variable_global_array2_get", F_Get<true, 2>, 3, 0},
    {"variable_global_set", F_Set<true, 0>, 2, 0},
    {"variable_global_array_set", F_Set<true, 1>, 3, 0},
    {"variable_global_array2_set", F_Set<true, 2>, 4, 0},
    {"variable_global_exists", F_Exists<true>, 1, 0},
    {"variable_local_get", F_Get<false, 0>, 1, 0},
    {"variable_local_array_get", F_Get<false, 1>, 2, 0},
    {"variable_local_array2_get", F_Get<false, 2>, 3, 0},
    {"variable_local_set", F_Set<false, 0>, 2, 0},
    {"variable_local_array_set", F_Set<false, 1>, 3, 0},
    {"variable_local_array2_set", F_Set<false, 2>, 4, 0},
    {"variable_local_exists", F_Exists<false>, 1, 0},
};

} // namespace

void Misc_RegisterVariableBuiltins() { Code_Function_AddTable(kVariableBuiltins); }
