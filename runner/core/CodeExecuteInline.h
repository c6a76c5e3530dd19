// Running a code object whose result nobody reads, with the compiled-function case inline for the event walks.
#pragma once
#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/profiler/Profiler.h"

// A code object that runs a compiled function (and no bytecode).
inline bool Code_RunsCompiled(const CCode* code)
{
    return (code->kind == CODE_KIND_CODE || code->kind == CODE_KIND_CODE_FLAGGED) && !code->codeBuffer &&
           code->compiled && code->compiled->function;
}

// The compiled case of Code_Execute: the error flag cleared, the code named for the runtime-error report for
// its duration, one profiler sample when the profiler runs.
inline void Code_RunCompiled(CInstance* self, CInstance* other, const CCode* code)
{
    g_Core.runtimeErrors.occurred = false;
    const char* outerName = g_Core.execution.codeName;
    g_Core.execution.codeName = code->name;
    {
        ProfileScope sample(PROFILE_CODE, uint32_t(code->index));
        code->compiled->function(self, other);
    }
    g_Core.execution.codeName = outerName;
}

// Code_ExecuteOrError with the result dropped; a compiled function makes no result, so none is made.
inline bool Code_ExecuteDiscarding(CInstance* self, CInstance* other, CCode* code)
{
    if (g_Core.codeExecutionEnabled && code && Code_RunsCompiled(code)) {
        Code_RunCompiled(self, other, code);
        return true;
    }
    ScriptValue result = Value_MakeUndefined();
    bool ok = Code_ExecuteOrError(self, other, code, &result);
    Value_Release(&result);
    return ok;
}
