// Shared steps of the data-structure built-ins: index checks, value results and the optional legacy flag.
#pragma once
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSHandles.h"

// The container that argument i names, or none after the missing-structure report.
template <typename T> T* DS_FetchChecked(DSHandleTable<T>& table, const ScriptValue* args, int i)
{
    T* item = table.Get(Arg_GetInt32(args, i));
    if (!item) DS_ReportMissing();
    return item;
}

// The result becomes a copy of the value (a missing value leaves it as it is).
inline void DS_ResultCopy(ScriptValue& result, const ScriptValue* value)
{
    if (value) Value_Assign(&result, value);
}

// A lookup's copy: the nesting marks are cleared in the result.
inline void DS_ResultLookup(ScriptValue& result, const ScriptValue* value)
{
    if (!value) return;
    Value_Assign(&result, value);
    if (result.kind & 0xFF000000u) result.flags &= 0xFFu; // the mark's structure tag goes with the mark
    result.kind &= 0x00FFFFFFu;
}

inline void DS_ResultReal(ScriptValue& result, double real) { Value_SetReal(&result, real); }

inline void DS_ResultText(ScriptValue& result, const std::string& text) { Value_SetString(&result, text.c_str()); }

// The text of a _read form: none for an undefined argument, else the string fetch (with its type error).
inline const char* DS_ReadText(const ScriptValue* args)
{
    return args[1].Kind() == VALUE_UNDEFINED ? nullptr : Arg_GetString(args, 1);
}

// The legacy flag of the _read forms exists only with exactly three arguments: an int32 above 0.
inline bool DS_LegacyFlag(int argc, const ScriptValue* args) { return argc == 3 && Arg_GetInt32(args, 2) > 0; }
