// Argument fetchers of built-in functions: read argument `index` of the argument array as a native type.
//
// Each fetcher accepts a fixed set of kinds, converts, and reports any other kind as a runtime error that
// names the running built-in and the argument (counted from 1), then answers its fallback. Reals truncate
// toward zero for the integer fetchers; NaN and infinities give 0. Strings (and script objects) given to
// the numeric fetchers go through ToNumber first, so "0x1A" reads as 26.
#pragma once
#include <cstdint>

struct ScriptValue;

double   Arg_GetReal(const ScriptValue* args, int index);     // fallback 0.0
int32_t  Arg_GetInt32(const ScriptValue* args, int index);    // fallback 0
uint32_t Arg_GetUInt32(const ScriptValue* args, int index);   // fallback 0; -1.0 gives 0xFFFFFFFF
int64_t  Arg_GetInt64(const ScriptValue* args, int index);    // fallback 0
float    Arg_GetFloat(const ScriptValue* args, int index);    // fallback 0.0 (no text conversion)
bool     Arg_GetBool(const ScriptValue* args, int index);     // real > 0.5, bool != 0, integers > 0
// A real truncated, an int32 or int64 as its low 32 bits (sign-extended), a pointer value its pointer
// bits; bool is refused. Fallback -1.
intptr_t Arg_GetPtrOrInt(const ScriptValue* args, int index);
// The text of a string (null for a null holder); a script object gives null without an error. Fallback null.
const char* Arg_GetString(const ScriptValue* args, int index);
