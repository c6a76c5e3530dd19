// The compiled-code hooks: their registration table and the bodies that need no name-keyed objects.
#include "runner/core/CompiledHooks.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/RuntimeError.h"

namespace {
void JS_ReportTestFailure(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    // A runtime error like any other: suppressed during a watch, else the run ends with exit code 1.
    const char* text = argc > 0 ? Arg_GetString(args, 0) : "";
    Code_RuntimeError("%s", text ? text : "");
}

void JS_Hook_TypeOf(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetString(&result, JS_TypeOfName(argc > 0 ? &args[0] : nullptr));
}

// The argument is a bit copy whose references belong to the caller: only the copy is cleared, so the
// caller's value is never released twice.
void JS_Hook_Delete(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc > 0) args[0] = Value_MakeUndefined();
}

void JS_Hook_NewRuxArray(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_Free(&result);
    result.kind = VALUE_ARRAY;
    result.arr = RefArray_Create(&result);
    for (int i = argc - 1; i >= 0; --i) Value_SetIndexed(&result, &args[i], i);
}

void ReportIteratorImbalance()
{
    Code_RuntimeError("For-in loop stack inbalance - expecting the iterator to be on top of the stack at this point");
}
void JS_Hook_ForInIteratorGetNext(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc < 1 || args[0].Kind() != VALUE_ITERATOR) ReportIteratorImbalance();
}
void JS_Hook_ForInIteratorDelete(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (argc < 1 || args[0].Kind() == VALUE_UNDEFINED) return;
    if (args[0].Kind() != VALUE_ITERATOR) ReportIteratorImbalance();
}
// No interpreter call record exists without bytecode: the try hooks have nothing to push or pop.
void DoesNothing(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

const BuiltinRegistration kHooks[] = {
    {"$ERROR", JS_ReportTestFailure, 1, 1},
    {"ERROR", JS_ReportTestFailure, 1, 1},
    {"testFailed", JS_ReportTestFailure, 1, 1},
    {"@@typeof@@", JS_Hook_TypeOf, 1, 1},
    {"@@new@@", DoesNothing, 1, 1},
    {"@@delete@@", JS_Hook_Delete, 1, 1},
    {"@@try_hook@@", DoesNothing, 2, 1},
    {"@@try_unhook@@", DoesNothing, 0, 1},
    {"@@throw@@", DoesNothing, 1, 1},
    {"@@finish_catch@@", DoesNothing, 0, 1},
    {"@@finish_finally@@", DoesNothing, 0, 1},
    {"@@script_ref@@", DoesNothing, 0, 1},
    {"@@instanceof@@", DoesNothing, 2, 1},
    {"@@This@@", DoesNothing, 0, 1},
    {"@@Other@@", DoesNothing, 0, 1},
    {"@@GlobalScope@@", DoesNothing, 0, 1},
    {"@@NewRUXArray@@", JS_Hook_NewRuxArray, 0, 1},
    {"@@NewArray@@", DoesNothing, 0, 1},
    {"@@NewObject@@", DoesNothing, 0, 1},
    {"@@NewProperty@@", DoesNothing, 0, 1},
    {"@@ForInIterator@@", DoesNothing, 0, 1},
    {"@@ForInIteratorGetNext@@", JS_Hook_ForInIteratorGetNext, 0, 1},
    {"@@ForInIteratorDelete@@", JS_Hook_ForInIteratorDelete, 0, 1},
};
}

void JS_RegisterHooks() { Code_Function_AddTable(kHooks); }

const char* JS_TypeOfName(const ScriptValue* value)
{
    switch (value ? value->Kind() : VALUE_UNDEFINED) {
    case VALUE_REAL: case VALUE_INT32: case VALUE_INT64: return "number";
    case VALUE_STRING: return "string";
    case VALUE_UNDEFINED: case VALUE_UNSET: return "undefined";
    case VALUE_OBJECT: case VALUE_NULL: return "object";
    case VALUE_BOOL: return "boolean";
    default: return "[[unknown]]";
    }
}
