// Registration of the built-in variable tables: instance rows, global rows, platform rows, and the fill.
#pragma once
#include "runner/core/BuiltinVariables.h"

void Variable_RegisterInstanceBuiltins();
// The global rows, then the platform rows.
void Variable_RegisterGlobalBuiltins();
void Variable_RegisterPlatformBuiltins();
// Zeroes the entries, registers every table and installs the registry as the variable access by id.
void InitBuiltinVariables();
