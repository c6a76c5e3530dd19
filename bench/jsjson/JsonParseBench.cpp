// JSON.parse over a 1 MB object text (nested objects, numbers, strings, booleans, nulls and arrays) into
// script objects, against json_tokener_parse_ex alone on the same text. BM_JsonParseRatio runs both in one
// iteration and reports JSON.parse time / tokener time as "ratio" (the goal: 2 or less).
#include <benchmark/benchmark.h>
#include <json-c/json.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/GarbageCollector.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"

namespace {
// Appends whole members until the text reaches the requested size, so the result overshoots by up
// to one member plus the closing brace.
std::string MakeText(size_t bytes)
{
    std::string text = "{";
    char member[256];
    for (int i = 0; text.size() < bytes; ++i) {
        // The first member has no leading comma, which keeps the text valid JSON. For i = 1 the
        // member starts with a comma, then has id 1, x 3.25 and on true; i = 0 gives on false.
        snprintf(member, sizeof member,
                 "%s\"item%d\": {\"id\": %d, \"x\": %d.25, \"name\": \"entry number %d\", \"on\": %s, "
                 "\"none\": null, \"list\": [1, 2, 3]}",
                 i ? ", " : "", i, i, i * 3, i, i % 2 ? "true" : "false");
        text += member;
    }
    return text + "}";
}

const std::string& Text()
{
    // Built once, so both parsers read the same bytes and no iteration pays for making them.
    static const std::string text = MakeText(1 << 20);
    return text;
}

// Name-keyed mode with the built-in objects, and JSON.parse taken from the JSON object.
struct ScriptJson {
    ScriptValue parse = Value_MakeUndefined();
    ScriptJson()
    {
        Variable_ResetNames();
        Variable_InitNameTables(4, 4);
        Variable_InitGlobals(4, 4);
        ObjectModel_Start();
        JS_InitBuiltinObjectSet();
        ScriptValue json = Value_MakeUndefined();
        // The lookup goes through the global object, so it has to follow the set-up of the
        // built-ins.
        Builtin_Get(Variable_GlobalObject(), &json, "JSON");
        Builtin_Get(json.obj, &parse, "parse");
    }
};

// The timed path includes making the script string from the text. The result is not freed here: it
// is left for the collection that the benchmark runs after its clock reads.
size_t ParsePath(const ScriptJson& script, const std::string& text)
{
    ScriptValue argument = Value_MakeUndefined();
    Value_InitString(&argument, text.c_str());
    ScriptValue result = Value_MakeUndefined();
    JS_CallFunction(nullptr, &result, script.parse.obj, 1, &argument);
    if (!Value_IsObject(&result)) std::abort();
    Value_Free(&argument);
    return 1;
}

size_t TokenerAlone(const std::string& text)
{
    // The text is one complete object, so a single call finishes it; null would mean a parse error
    // or cut-off input. The tree outlives the tokener and is released by its own put.
    json_tokener* tokener = json_tokener_new();
    json_object* object = json_tokener_parse_ex(tokener, text.data(), static_cast<int>(text.size()));
    json_tokener_free(tokener);
    if (!object) std::abort();
    json_object_put(object);
    return 1;
}

void BM_JsonParseRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& text = Text();
    // Static because the library may call this function several times while it settles the
    // iteration count, and the constructor resets global name tables.
    static ScriptJson script;
    Clock::duration tokener{}, parse{};
    for (auto _ : state) {
        Clock::time_point a = Clock::now();
        benchmark::DoNotOptimize(TokenerAlone(text));
        // One reading ends the tokener's interval and starts the script's.
        Clock::time_point b = Clock::now();
        benchmark::DoNotOptimize(ParsePath(script, text));
        Clock::time_point c = Clock::now();
        state.PauseTiming();
        VM_CollectGarbage(nullptr); // the parsed objects are unreachable
        state.ResumeTiming();
        tokener += b - a;
        parse += c - b;
    }
    state.counters["tokener_ms"] = std::chrono::duration<double, std::milli>(tokener).count() / double(state.iterations());
    state.counters["parse_ms"] = std::chrono::duration<double, std::milli>(parse).count() / double(state.iterations());
    state.counters["ratio"] = double(parse.count()) / double(tokener.count());
}
BENCHMARK(BM_JsonParseRatio)->Unit(benchmark::kMillisecond);
}
