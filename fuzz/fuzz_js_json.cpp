// Fuzzes the script JSON object: any text through JSON.parse (an object at the top, nesting bounded, a
// syntax error thrown otherwise), then what it made through JSON.stringify, whose text must parse again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runner/core/GameState.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/GarbageCollector.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"

namespace {
struct ScriptJson {
    ScriptValue parse = Value_MakeUndefined(), stringify = Value_MakeUndefined();
    ScriptJson()
    {
        g_Process.returnToCallerGame = true; // an uncaught syntax error is reported, not the end of the process
        Variable_ResetNames();
        Variable_InitNameTables(4, 4);
        Variable_InitGlobals(4, 4);
        ObjectModel_Start();
        JS_InitBuiltinObjectSet();
        ScriptValue json = Value_MakeUndefined();
        Builtin_Get(Variable_GlobalObject(), &json, "JSON");
        Builtin_Get(json.obj, &parse, "parse");
        Builtin_Get(json.obj, &stringify, "stringify");
        // At exit the script objects are freed (before the leak check, which runs after this handler).
        std::atexit([] {
            ObjectModel_Reset();
            JS_ResetBuiltinObjectSet();
        });
    }
};

// JSON.parse of the text: the object, or undefined after a thrown error.
ScriptValue Parse(const ScriptJson& script, const std::string& text)
{
    ScriptValue argument = Value_MakeUndefined();
    Value_InitString(&argument, text.c_str());
    ScriptValue result = Value_MakeUndefined();
    JS_CallFunction(nullptr, &result, script.parse.obj, 1, &argument);
    Value_Free(&argument);
    return result;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScriptJson script;
    std::string text(reinterpret_cast<const char*>(data), size);
    ScriptValue parsed = Parse(script, text);
    JS_FinishCatch(); // the syntax error of a bad text, if any
    if (Value_IsObject(&parsed)) {
        ScriptValue written = Value_MakeUndefined();
        JS_CallFunction(nullptr, &written, script.stringify.obj, 1, &parsed);
        if (written.Kind() != VALUE_STRING) std::abort(); // every parsed object is written
        ScriptValue again = Parse(script, Value_GetStringText(&written));
        if (!Value_IsObject(&again)) std::abort(); // and what is written reads back
        Value_Free(&written);
    }
    VM_CollectGarbage(nullptr);
    return 0;
}
