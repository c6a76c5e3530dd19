// The names of the runner's built-in functions and variables in the kit's order (written by kit_names),
// each list ended by a null name.
#pragma once

namespace kit::detail {
extern const char* const kBuiltinFunctionNames[];
extern const char* const kBuiltinVariableNames[];
} // namespace kit::detail
