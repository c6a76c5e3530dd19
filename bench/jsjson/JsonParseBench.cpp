// JSON.parse's path over a 1 MB object text (nested objects, numbers, strings, booleans, nulls and arrays)
// against json_tokener_parse_ex alone on the same text. BM_JsonParseRatio runs both in one iteration and
// reports parse path time / tokener time as "ratio" (the goal: 2 or less).
#include <benchmark/benchmark.h>
#include <json-c/json.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runner/builtins/JsonValue.h"
#include "runner/scriptobj/builtins/JsonText.h"

namespace {
std::string MakeText(size_t bytes)
{
    std::string text = "{";
    char member[256];
    for (int i = 0; text.size() < bytes; ++i) {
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
    static const std::string text = MakeText(1 << 20);
    return text;
}

// The members as JSON.parse takes them: scalars into values, objects walked, arrays as 0, nulls left out.
size_t Convert(json_object* object)
{
    size_t n = 0;
    json_object_object_foreach(object, name, member)
    {
        (void)name;
        if (!member) continue;
        if (json_object_is_type(member, json_type_object)) {
            n += Convert(member);
            continue;
        }
        ScriptValue value = Value_MakeReal(0);
        Json_ValueFromJson(member, &value);
        Value_Free(&value);
        ++n;
    }
    return n;
}

size_t ParsePath(const std::string& text)
{
    json_object* object = nullptr;
    int offset = 0;
    if (Json_ParseObjectText(text.data(), text.size(), &object, &offset) != JsonParseStatus::Parsed) std::abort();
    size_t n = Convert(object);
    json_object_put(object);
    return n;
}

size_t TokenerAlone(const std::string& text)
{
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
    Clock::duration tokener{}, parse{};
    for (auto _ : state) {
        Clock::time_point a = Clock::now();
        benchmark::DoNotOptimize(TokenerAlone(text));
        Clock::time_point b = Clock::now();
        benchmark::DoNotOptimize(ParsePath(text));
        Clock::time_point c = Clock::now();
        tokener += b - a;
        parse += c - b;
    }
    state.counters["tokener_ms"] = std::chrono::duration<double, std::milli>(tokener).count() / double(state.iterations());
    state.counters["parse_ms"] = std::chrono::duration<double, std::milli>(parse).count() / double(state.iterations());
    state.counters["ratio"] = double(parse.count()) / double(tokener.count());
}
BENCHMARK(BM_JsonParseRatio)->Unit(benchmark::kMillisecond);
}
