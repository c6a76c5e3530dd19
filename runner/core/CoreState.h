// The script core's reset: one call puts every per-pass table and setting of the core back to its start.
//
// The state stays beside the code that keeps it: the built-in function registry (BuiltinRegistry.h), the
// built-in variable registry (BuiltinVariables.h), the constant table (Constants.h), the code objects
// (CodeObject.h), the execution context and the error flags (ErrorReport.h, RuntimeError.h) and the
// random generator (Random.h). The up-call table (CoreUpCalls.h) is the wiring step's, which fills it
// after the reset; the memory manager, the consoles and the clock belong to the process, not to a pass.
#pragma once

// Empties the registries, the constants and the code objects (the rooms, whose creation codes live there,
// are reset first), clears the execution context and the error flags and seeds the random generator with
// 0 in its current form.
void Core_Reset();
