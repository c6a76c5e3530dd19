// external_define, external_call and external_free over the definition table.
#include "runner/services/extensions/DllBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/services/extensions/DllFunctions.h"

namespace {

// Reduces a script's kind argument to the two values the definition table knows: 1 for a string, 0
// for a real. Any number other than 1 becomes 0.
int32_t KindOf(const ScriptValue* args, int index) { return Arg_GetInt32(args, index) == 1 ? 1 : 0; }

// Shared tail of the external_define built-ins. The callers differ only in where the result kind
// sits in their argument list, so they pass its index. A refused definition is reported, and its
// negative id still becomes the script's result, so game code can test for it.
void Define(ScriptValue& result, const ScriptValue* args, int32_t argCount, const int32_t* kinds, int resultIndex)
{
    int32_t id = DLL_Define(Arg_GetString(args, 0), Arg_GetString(args, 1), 0, argCount, kinds,
                            KindOf(args, resultIndex) == 1);
    if (id < 0) Error_ReportRuntime("Error defining an external function.", false);
    Value_SetReal(&result, id);
}

// external_define(library, name, calltype, restype, n, kinds...)
void F_ExternalDefine(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // Set first so that the early returns below leave -1, the same answer a refused definition
    // gives.
    Value_SetReal(&result, -1.0);
    int32_t n = argc > 4 ? Arg_GetInt32(args, 4) : 0;
    // The five fixed arguments are followed by n kinds, so a function with two arguments needs
    // argc == 7. The exact match also rules out a negative n, because argc is at least 5 once the
    // first test has passed.
    if (argc <= 4 || argc != n + 5) {
        Error_ReportRuntime("Wrong number of arguments to external_define()", false);
        return;
    }
    // Must come before the loop, which writes n entries into an array of kDllMaxArguments.
    if (n > kDllMaxArguments) {
        Error_ReportRuntime("DLL functions can have at most 16 arguments", false);
        return;
    }
    int32_t kinds[kDllMaxArguments] = {};
    bool anyString = false;
    for (int32_t i = 0; i < n; ++i) {
        // Two readings of the same number: anything but 0 counts as a string for the limit below,
        // while only 1 is stored as one.
        int32_t kind = Arg_GetInt32(args, 5 + i);
        anyString = anyString || kind != 0;
        kinds[i] = kind == 1 ? 1 : 0;
    }
    if (n > 4 && anyString) {
        Error_ReportRuntime("DLL functions with more than 4 arguments cannot have string arguments", false);
        return;
    }
    Define(result, args, n, kinds, 3);
}

// external_defineN for N = 0..4: library, name, N kinds, result kind.
template <int N>
void F_ExternalDefineMixed(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    // The whole array is zeroed, so the entries past N read as reals.
    int32_t kinds[kDllMaxArguments] = {};
    for (int i = 0; i < N; ++i) kinds[i] = KindOf(args, 2 + i);
    Define(result, args, N, kinds, 2 + N);
}

// external_defineN for N = 5..8: library, name, result kind; every argument a real.
template <int N>
void F_ExternalDefineReals(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t kinds[kDllMaxArguments] = {};
    Define(result, args, N, kinds, 2);
}

// Unlike the numbered forms, this one answers a missing or negative id with -1. Other ids go on to
// DLL_Call, which leaves 0 when it refuses them.
void F_ExternalCall(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    int32_t id = argc > 0 ? Arg_GetInt32(args, 0) : -1;
    if (id < 0) {
        Value_SetReal(&result, -1.0);
        return;
    }
    // More than 16 arguments cannot match any definition: the count test refuses the call.
    int32_t count = argc - 1;
    // Must hold a valid value before the call, since DLL_Call and the form behind it overwrite an
    // existing value and, for a text result, release it first.
    ScriptValue value = Value_MakeReal(0.0);
    DLL_Call(id, count > kDllMaxArguments ? kDllMaxArguments + 1 : count, args + 1, &value);
    result = value;
}

// No test of the id here: a negative one finds no entry in DLL_Call, and the result is 0.
template <int N>
void F_ExternalCallN(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    ScriptValue value = Value_MakeReal(0.0);
    DLL_Call(Arg_GetInt32(args, 0), N, args + 1, &value);
    result = value;
}

void F_ExternalFree(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    // The result is 0 whether or not a library was unloaded; an undefined argument is left alone
    // before its text is asked for.
    Value_SetReal(&result, 0.0);
    if (args[0].Kind() == VALUE_UNDEFINED) return;
    DLL_Free(Arg_GetString(args, 0));
}

// The third column is the argument count. The numbered functions ignore argc, so it must cover
// every index they read: F_ExternalDefineMixed<4> reads up to args[6] and needs 7,
// F_ExternalDefineReals reads up to args[2] and needs 3, and F_ExternalCallN<N> needs N + 1 for
// the id and its arguments.
const BuiltinRegistration kDllBuiltins[] = {
    {"external_call", F_ExternalCall, BUILTIN_VARIABLE_ARGS, 0},
    {"external_define", F_ExternalDefine, BUILTIN_VARIABLE_ARGS, 0},
    {"external_free", F_ExternalFree, 1, 0},
    {"external_define0", F_ExternalDefineMixed<0>, 3, 0},
    {"external_call0", F_ExternalCallN<0>, 1, 0},
    {"external_define1", F_ExternalDefineMixed<1>, 4, 0},
    {"external_call1", F_ExternalCallN<1>, 2, 0},
    {"external_define2", F_ExternalDefineMixed<2>, 5, 0},
    {"external_call2", F_ExternalCallN<2>, 3, 0},
    {"external_define3", F_ExternalDefineMixed<3>, 6, 0},
    {"external_call3", F_ExternalCallN<3>, 4, 0},
    {"external_define4", F_ExternalDefineMixed<4>, 7, 0},
    {"external_call4", F_ExternalCallN<4>, 5, 0},
    {"external_define5", F_ExternalDefineReals<5>, 3, 0},
    {"external_call5", F_ExternalCallN<5>, 6, 0},
    {"external_define6", F_ExternalDefineReals<6>, 3, 0},
    {"external_call6", F_ExternalCallN<6>, 7, 0},
    {"external_define7", F_ExternalDefineReals<7>, 3, 0},
    {"external_call7", F_ExternalCallN<7>, 8, 0},
    {"external_define8", F_ExternalDefineReals<8>, 3, 0},
    {"external_call8", F_ExternalCallN<8>, 9, 0},
};

} // namespace

void DllBuiltins_Register() { Code_Function_AddTable(kDllBuiltins); }
