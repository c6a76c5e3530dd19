// script_execute: runs the script its first argument names with at most 15 of the arguments after it.
#include "runner/instance/builtins/ResourceTableBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/Script.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMaxScriptArguments = 15; // the script index and 15 arguments fill the local array of 16

void F_ScriptExecute(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args)
{
    if (argc < 1 || !args) return;
    int32_t index = Arg_GetInt32(args, 0);
    if (!Script_Data(index)) {
        Error_ReportRuntime("Trying to execute non-existing script.", false);
        return;
    }
    ScriptValue copies[kMaxScriptArguments + 1];
    int32_t count = std::clamp(argc - 1, 0, kMaxScriptArguments);
    for (int32_t i = 0; i < count; ++i) Value_CopyInto(&copies[i], &args[i + 1]);
    // Script_Perform sets the running argument count for the call, puts it back and releases the copies.
    ScriptValue value = Value_MakeUndefined();
    if (!Script_Perform(index, self, other, count, &value, copies)) {
        std::string pending = g_Core.errorDisplay.lastError; // the failed run's text
        Error_ReportRuntime(pending.c_str(), false);
    }
    Value_Free(&result);
    result = value;
}

const BuiltinRegistration kFunctions[] = {
    {"script_execute", F_ScriptExecute, -1, 0},
};

} // namespace

void InitScriptExecuteFunction() { Code_Function_AddTable(kFunctions); }
