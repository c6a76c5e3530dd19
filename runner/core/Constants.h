// Script constants: names with fixed values (instance keywords, colours, key codes, event numbers...).
//
// The table keeps the constants in the order they were added; lookups run from the last added to the
// first, so a later constant hides an earlier one of the same name. It is filled at start-up, extended by
// the game's options and extensions after load, and emptied at shut-down.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/ScriptValue.h"

// Set from the command line ("-steam"), `g_Core.constantsNoDllCalls` (CoreState.h): the mode without DLL
// calls leaves out the dll_ constants.

// The constants the game's options name (name and value text pairs, in list order); set by the loader.
struct OptionConstant {
    std::string name;
    std::string value;
};
// The loader sets them in `g_Core.optionConstants` (CoreState.h).

void Code_Constant_Init();
void Code_Constant_Add(const char* name, const ScriptValue* value);
void Code_Constant_AddValue(const char* name, double value);
// Not empty; an ASCII letter or '_' first; then letters, digits and '_'.
bool Code_Constant_IsValidName(const char* text);
// Defines the trimmed name with the value 0; an invalid name shows "Constant name %s  is not valid." and
// answers false.
bool Code_Constant_Define(const char* text);
// Defines every constant of the options list in order; the first invalid name answers false.
bool Code_Constant_Prepare();
// Case-insensitive, last added first; null when absent.
const ScriptValue* Code_Constant_Find(const char* name);
int32_t Code_Constant_Count();
const char* Code_Constant_Name(int32_t index); // null outside the table
void Code_Constant_Free();

// The constant of exactly that name, last added first, copied into `out`; false with `out` the real -1 when
// none. Asset names come before constants in game code's look-up (shell/builtins/AssetNames.h).
bool Code_Constant_Resolve(const char* name, ScriptValue* out);
