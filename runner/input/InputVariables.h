// The keyboard and mouse built-in variables, as rows the instance library's table reaches in this order.
#pragma once

#include "runner/core/BuiltinVariables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

// INPUT_ROW_COUNT rows, in the order of InputVariableRow (the wiring step hands them to the instance library).
const BuiltinVariableRow* Input_VariableRows();
